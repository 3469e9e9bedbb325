import { test, afterEach } from 'node:test';
import assert from 'node:assert/strict';
import { steer, updateWildlife, killEnemy, spawnEnemy, animalRow, layTrap } from '../src/sim/creatures.js';
import { isLand } from '../src/sim/terrain.js';
import { craft } from '../src/sim/craft.js';
import { animal } from '../src/data/animals.js';
import { state, recorder, resetPort, close, DT, NIGHT } from './tick-fixture.mjs';

afterEach(resetPort);

const CAMP = { x: 1008, y: 954 };
const HERO = { x: 1300, y: 1100 }; // open ground east of the camp

function beast(type, at, extra = {}) {
  return { type, x: at.x, y: at.y, hp: animalRow(type).hp, hit: 0, attack: 0, wander: 0, ready: 0, ...extra };
}

// A home-island state with only the given creatures.
function field(patch = {}, ...creatures) {
  const G = state({ p: { ...HERO }, ...patch });
  G.enemies.length = 0;
  G.enemies.push(...creatures);
  return G;
}

function frames(G, seconds) {
  for (let i = 0; i < Math.round(seconds / DT); i++) updateWildlife(G, DT);
}

const at = (dx, dy, from = HERO) => ({ x: from.x + dx, y: from.y + dy });

test('steering: prey flee within 135, predators chase within their range, else wander or head home', () => {
  const cases = [
    // [what, type, position, extra, expected direction or 'wander']
    ['deer flees at 100', 'deer', at(100, 0), {}, [1, 0]],
    ['rabbit flees at 134', 'rabbit', at(0, -134), {}, [0, -1]],
    ['deer at 136 grazes', 'deer', at(136, 0), {}, 'wander'],
    ['wolf chases at 259', 'wolf', at(259, 0), {}, [-1, 0]],
    ['wolf at 261 wanders', 'wolf', at(261, 0), {}, 'wander'],
    ['crab chases at 71', 'crab', at(0, 71), {}, [0, -1]],
    ['crab at 73 wanders', 'crab', at(0, 73), {}, 'wander'],
    ['boar chases at 119', 'boar', at(-119, 0), {}, [1, 0]],
    ['guardian chases at 209', 'guardian', at(0, -209), {}, [0, 1]],
    ['phantom chases at 199', 'shadow', at(199, 0), {}, [-1, 0]],
    ['a resident 250 from home heads home', 'deer', at(400, 0), { homeX: HERO.x + 400, homeY: HERO.y + 250 }, [0, 0.45]],
    ['a resident 150 from home wanders', 'deer', at(400, 0), { homeX: HERO.x + 400, homeY: HERO.y + 150 }, 'wander'],
  ];
  for (const [what, type, pos, extra, want] of cases) {
    const G = field();
    const c = beast(type, pos, { wander: 1, ...extra });
    const out = { x: NaN, y: NaN };
    steer(G, c, animalRow(type), Math.hypot(c.x - HERO.x, c.y - HERO.y), DT, out, false);
    if (want === 'wander') {
      close(c.wander, 1 + 0.45 * DT, 1e-12, `${what}: heading turns`);
      close(out.x, 0.22 * Math.cos(c.wander), 1e-12, what);
      close(out.y, 0.22 * Math.sin(c.wander), 1e-12, what);
    } else {
      close(out.x, want[0], 1e-9, `${what} x`);
      close(out.y, want[1], 1e-9, `${what} y`);
    }
  }
  // The burning camp fire comes before everything, the chase included.
  const G = field({ p: at(-50, 0, CAMP) });
  const wolf = beast('wolf', at(120, 0, CAMP));
  const out = {};
  steer(G, wolf, animal.wolf, 170, DT, out, true);
  assert.deepEqual([out.x, out.y], [1, 0]);
  steer(G, wolf, animal.wolf, 170, DT, out, false);
  assert.deepEqual([out.x, out.y], [-1, 0]);
});

test('speeds from the rule table: a fleeing rabbit 92, a deer 72, a chasing wolf 49, slowed by the built fence', () => {
  for (const [type, from, speed] of [['rabbit', at(40, 0), 92], ['deer', at(40, 0), 72], ['wolf', at(200, 0), 49]]) {
    const c = beast(type, from);
    const G = field({}, c);
    frames(G, 0.5);
    close(Math.abs(c.x - from.x), speed * 0.5, 1e-6, type);
    assert.equal(c.y, from.y);
  }
  // The fence's east side runs down x = 1198; a wolf on it chasing east.
  const hero = { x: 1198 + 150, y: 950 };
  for (const [wall, pace, x] of [[false, 1, 1198 - 5], [true, 0.35, 1198 - 5], [true, 0.35, 1198 + 12], [true, 1, 1198 - 40]]) {
    const c = beast('wolf', { x, y: 950 });
    const G = field({ p: hero, build: { wall } }, c);
    frames(G, 0.2);
    close(c.x - x, 49 * pace * 0.2, 1e-6, `fence built: ${wall}, at ${x}`);
  }
});

test('the burning camp fire holds a chasing wolf at 125, which still bites a hero beside it', () => {
  const calls = recorder();
  const wolf = beast('wolf', at(220, 0, CAMP));
  const G = field({ p: at(100, 0, CAMP), build: { fire: true }, fuel: 300 }, wolf);
  let closest = Infinity;
  for (let i = 0; i < 100; i++) {
    updateWildlife(G, DT);
    closest = Math.min(closest, wolf.x - CAMP.x);
  }
  assert.ok(closest < 125 && closest > 125 - 49 * DT - 1e-9, `closest ${closest}`);
  assert.equal(G.p.hp, 100, 'held off beyond biting reach');
  G.p.x = wolf.x - 12;
  updateWildlife(G, DT);
  assert.equal(G.p.hp, 88);
  assert.equal(wolf.attack, 1.3);
  assert.deepEqual(calls.of('sound').map((c) => c[0]), ['hurt']);
  // Without fuel the wolf walks on in.
  const W = field({ p: at(100, 0, CAMP), build: { fire: true }, fuel: 0 }, beast('wolf', at(150, 0, CAMP)));
  frames(W, 0.5);
  assert.ok(W.enemies[0].x - CAMP.x < 130);
});

test('bites: only predators within 22, every 1.3 seconds, through the armour', () => {
  const wolf = beast('wolf', at(15, 0));
  const deer = beast('deer', at(-10, 0));
  const G = field({ tools: { armor: true } }, wolf, deer);
  updateWildlife(G, DT);
  close(G.p.hp, 100 - 7.2, 1e-9);
  G.p.invuln = 0;
  frames(G, 1.2);
  close(G.p.hp, 100 - 7.2, 1e-9, 'no second bite before 1.3 s');
  frames(G, 0.15);
  close(G.p.hp, 100 - 14.4, 1e-9);
  const far = beast('wolf', at(23, 0));
  const F = field({}, far);
  far.x += 49 * DT; // it closes to 22.55 after the step; the bite uses the distance before moving
  updateWildlife(F, DT);
  assert.equal(F.p.hp, 100);
});

// The first tile centre going east (or south) from a point whose next tile is water.
function shoreFrom(p, dx, dy) {
  const q = { ...p };
  while (isLand(q.x + dx * 24, q.y + dy * 24)) {
    q.x += dx * 24;
    q.y += dy * 24;
  }
  return q;
}

test('creatures keep their footing: no step onto water, no push into it', () => {
  field();
  const shore = at(0, -8, shoreFrom(HERO, 0, 1)); // footing to spare, water just south
  const deer = beast('deer', shore);
  const G = field({ p: at(0, -60, shore) }, deer);
  for (let i = 0; i < 200; i++) {
    updateWildlife(G, DT);
    for (const [x, y] of [[0, 0], [-6, 0], [6, 0], [0, -6], [0, 6]]) {
      assert.ok(isLand(deer.x + x, deer.y + y), `frame ${i}: ${deer.x},${deer.y}`);
    }
  }
  const east = shoreFrom(HERO, 1, 0);
  const edge = { x: east.x + 12 - 1, y: east.y }; // 1 pixel inside the last land tile
  const boar = beast('boar', edge);
  const T = field({ p: at(-600, 0) }, boar);
  T.traps.push({ x: edge.x, y: edge.y, hits: 2 });
  updateWildlife(T, DT);
  assert.equal(boar.hp, 82 - 48);
  assert.ok(isLand(boar.x, boar.y));
  assert.ok(boar.x - edge.x < 12, 'not pushed into the water');
});

test('traps: 48 a strike while within 20, two strikes, then gone', () => {
  const cases = [
    // [type, hp after the trap, dead]
    ['deer', 46 - 48, true],
    ['boar', 82 - 96, true],
    ['guardian', 180 - 96, false],
  ];
  for (const [type, hp, dead] of cases) {
    const calls = recorder();
    const c = beast(type, at(-700, 0));
    const G = field({}, c);
    G.traps.push({ x: c.x, y: c.y, hits: 2 });
    frames(G, 0.1);
    assert.equal(c.hp, hp, type);
    assert.equal(c.looted === true, dead, type);
    assert.equal(G.entities.filter((e) => e.type === 'loot').length, dead ? 1 : 0, type);
    assert.equal(G.traps.length, type === 'deer' ? 1 : 0, `${type}: spent traps go`);
    const bursts = calls.of('burst');
    assert.ok(bursts.every(([, color, n]) => color === '#d5cb91' && n === 7));
  }
  const G = field();
  assert.equal(layTrap(G), true);
  assert.deepEqual(G.traps, [{ x: HERO.x, y: HERO.y, hits: 2 }]);
  const calls = recorder();
  for (let i = G.traps.length; i < 499; i++) G.traps.push({ x: 0, y: 0, hits: 2 });
  assert.equal(layTrap(G), false, 'a world never grows past what a save may hold');
  assert.equal(G.traps.length, 499);
  assert.equal(calls.toasts().length, 1);
  // Crafting one more is refused before anything is paid.
  Object.assign(G.build, { fire: true, bench: true });
  Object.assign(G.bag, { wood: 4, stone: 2, fiber: 2 });
  assert.equal(craft(G, 'trap'), false);
  assert.deepEqual([G.bag.wood, G.bag.stone, G.bag.fiber, G.traps.length], [4, 2, 2, 499]);
  assert.equal(calls.toasts().at(-1), '这里的陷阱已经够多了，先让野兽踩掉一些');
  G.traps.pop();
  assert.equal(craft(G, 'trap'), true);
  assert.deepEqual(G.traps.at(-1), { x: HERO.x, y: HERO.y, hits: 2 });
});

test('death: loot once, counts, the guardian flag; residents return at home after 180 s, strays go', () => {
  const calls = recorder();
  const G = field({ time: NIGHT });
  G.worldTime = 1000;
  const deer = beast('deer', at(30, 0), { id: 'pine-animal-0', homeX: 500, homeY: 600, looted: false });
  const wolf = beast('wolf', at(-30, 0));
  G.enemies.push(deer, wolf);
  deer.hp = -3;
  assert.equal(killEnemy(G, deer), true);
  assert.equal(killEnemy(G, deer), false, 'a second kill in the same frame changes nothing');
  wolf.hp = 0;
  killEnemy(G, wolf);
  const loot = G.entities.filter((e) => e.type === 'loot');
  assert.deepEqual(loot.map((e) => [e.id, e.x, e.y, e.amount, e.max, e.expiresAt, e.loot]), [
    [`drop-${NIGHT}-pine-animal-0`, deer.x, deer.y, 1, 1, 1432, { meat: 3, hide: 2 }],
    [`drop-${NIGHT}-undefined`, wolf.x, wolf.y, 1, 1, 1432, { meat: 2, hide: 1 }],
  ]);
  assert.notEqual(loot[0].loot, animal.deer.loot, 'a copy of the row');
  assert.deepEqual([G.stats.kills, G.stats.hunted], [2, 1]);
  assert.deepEqual(calls.of('float')[0], ['E 拾取战利品', { x: deer.x, y: deer.y - 20 }]);

  updateWildlife(G, DT);
  assert.deepEqual(G.enemies, [deer], 'the dead stray is gone, the resident stays');
  G.worldTime = 1179.9;
  updateWildlife(G, DT);
  assert.equal(deer.hp, -3);
  G.worldTime = 1180;
  updateWildlife(G, DT);
  assert.deepEqual([deer.hp, deer.x, deer.y, deer.looted], [46, 500, 600, undefined]);

  const guardian = beast('guardian', at(0, -500), { id: 'ruins-guardian', homeX: 1512, homeY: 450 });
  const R = field({}, guardian);
  guardian.hp = 0;
  killEnemy(R, guardian);
  killEnemy(R, guardian);
  assert.equal(R.progress.guardian, true);
  assert.equal(R.entities.filter((e) => e.type === 'loot').length, 1);
  R.worldTime += 10000;
  frames(R, 0.2);
  assert.equal(guardian.hp, 0, 'the guardian never returns');

  const near = beast('wolf', at(799, 0));
  const away = beast('wolf', at(0, 800));
  const home = beast('deer', at(2000, 0), { homeX: 0, homeY: 0 });
  const S = field({}, near, away, home);
  updateWildlife(S, 0);
  assert.deepEqual(S.enemies, [near, home]);
});

test('spawning stops at 10 living creatures, residents included', () => {
  const G = state({ p: { ...HERO } });
  assert.equal(G.enemies.length, 4, 'the home residents');
  let added = 0;
  for (let i = 0; i < 12; i++) if (spawnEnemy(G, 'wolf', HERO.x, HERO.y)) added++;
  assert.equal(added, 6);
  const spawned = G.enemies.at(-1);
  assert.deepEqual([spawned.type, spawned.hp, spawned.hit, spawned.attack, 'id' in spawned, 'homeX' in spawned], ['wolf', 64, 0, 0, false, false]);
  assert.ok(spawned.wander >= 0 && spawned.wander < 6.28);
  G.enemies[0].hp = 0;
  assert.ok(spawnEnemy(G, 'shadow', HERO.x, HERO.y), 'a dead one frees a place');
  assert.equal(G.enemies.at(-1).hp, 90);
  assert.equal(spawnEnemy(G, 'wolf', HERO.x, HERO.y), null);
});
