import { test, afterEach } from 'node:test';
import assert from 'node:assert/strict';
import { attack, fireArrow, dash, nearestCreature } from '../src/sim/combat.js';
import { update } from '../src/sim/tick.js';
import { animalRow } from '../src/sim/creatures.js';
import { state, input, recorder, resetPort, run, close, DT } from './tick-fixture.mjs';

afterEach(resetPort);

const HERO = { x: 1300, y: 1100 };
const NO_ARROWS = '没有箭矢：制作栏「狩猎」可制作';

function beast(type, dx, dy = 0, extra = {}) {
  return { type, x: HERO.x + dx, y: HERO.y + dy, hp: animalRow(type).hp, hit: 0, attack: 0, wander: 0, ...extra };
}

function arena(patch = {}, ...creatures) {
  const G = state({ p: { ...HERO }, ...patch });
  // Open ground: no standing rock in the hero's way.
  const keep = G.entities.filter((e) => e.type !== 'rock' || Math.hypot(e.x - HERO.x, e.y - HERO.y) > 300);
  G.entities.splice(0, G.entities.length, ...keep);
  G.enemies.length = 0;
  G.enemies.push(...creatures);
  return G;
}

test('the swing hits every creature in reach: spear 64 for 34, bare hands 34 for 12', () => {
  const cases = [
    // [what, tools, creatures (type, dx), hp after, sound, spear left]
    ['spear, wolves at 50 and 60', { spear: true }, [['wolf', 50], ['wolf', -60]], [30, 30], 'hurt', 98],
    ['spear, wolf at 64 and 65', { spear: true }, [['wolf', 64], ['wolf', 65]], [30, 64], 'hurt', 98],
    ['spear, nothing in reach', { spear: true }, [['wolf', 70]], [64], 'swing', 100],
    ['bare, rabbit at 34', {}, [['rabbit', 34]], [10], 'hurt', undefined],
    ['bare, deer at 40', {}, [['deer', 40]], [46], 'swing', undefined],
  ];
  for (const [what, tools, list, hps, sound, spearLeft] of cases) {
    const calls = recorder();
    const G = arena({ tools }, ...list.map(([type, dx]) => beast(type, dx)));
    assert.equal(attack(G), true, what);
    assert.deepEqual(G.enemies.map((c) => c.hp), hps, what);
    assert.deepEqual(calls.of('sound').map((c) => c[0]), [sound], what);
    assert.equal(G.durability.spear ?? (tools.spear ? 100 : undefined), spearLeft, `${what}: the spear wears once however many are hit`);
    close(G.cool.attack, tools.spear ? 0.42 : 0.65, 1e-12, what);
    assert.equal(G.attackAnim, 0.18);
    assert.equal(calls.of('heroAction')[0][0], tools.spear ? 'attack' : 'punch');
    for (const c of G.enemies.filter((c) => c.hp < animalRow(c.type).hp)) assert.equal(c.hit, 0.15, what);
  }
  // Pushed 12 straight away; floating damage and a burst for each.
  const calls = recorder();
  const wolf = beast('wolf', 30, 40);
  const G = arena({ tools: { spear: true } }, wolf);
  attack(G);
  close(wolf.x, HERO.x + 30 + 12 * 0.6, 1e-9);
  close(wolf.y, HERO.y + 40 + 12 * 0.8, 1e-9);
  assert.deepEqual(calls.of('float')[0], ['-34', { x: wolf.x, y: wolf.y - 15 }, '#f0bf9b']);
  assert.deepEqual(calls.of('burst')[0].slice(1), ['#c7a882', 5]);
  assert.equal(attack(G), false, 'the cooldown holds the next swing');
});

test('a killing swing drops the loot once; the dead are not hit again', () => {
  const deer = beast('deer', 20, 0, { hp: 30 });
  const G = arena({ tools: { spear: true } }, deer);
  attack(G);
  assert.equal(deer.looted, true);
  G.cool.attack = 0;
  attack(G);
  assert.equal(deer.hp, -4);
  assert.equal(G.entities.filter((e) => e.type === 'loot').length, 1);
  assert.deepEqual([G.stats.kills, G.stats.hunted], [1, 1]);
});

test('the bow hits the nearest living creature closer than 245 at once', () => {
  const G = arena({ tools: { bow: true }, bag: { arrow: 5 } },
    beast('wolf', 0, -150), beast('deer', 120, 0, { hp: 0 }), beast('rabbit', -140, 0), beast('boar', 244, 0));
  assert.equal(nearestCreature(G, 245).type, 'rabbit', 'the dead deer does not count');
  const calls = recorder();
  assert.equal(fireArrow(G), true);
  const rabbit = G.enemies[2];
  assert.deepEqual([rabbit.hp, rabbit.hit, rabbit.looted], [-8, 0.22, true]);
  assert.equal(G.bag.arrow, 4);
  assert.equal(G.weapon, 'bow');
  assert.equal(G.cool.attack, 0.58);
  assert.deepEqual(G.projectiles, [{ x: HERO.x, y: HERO.y - 18, tx: rabbit.x, ty: rabbit.y - 10, life: 0.22 }]);
  assert.deepEqual(calls.of('float')[0], ['-30', { x: rabbit.x, y: rabbit.y - 25 }, '#e2c18d']);
  assert.deepEqual(calls.of('heroAction')[0].slice(0, 2), ['attack', 0.48]);
  assert.deepEqual(calls.of('sound').map((c) => c[0]), ['arrow']);

  const far = arena({ tools: { bow: true }, bag: { arrow: 5 } }, beast('deer', 245, 0));
  const c2 = recorder();
  assert.equal(fireArrow(far), false);
  assert.deepEqual(c2.toasts(), ['射程内没有猎物，靠近后再按 F']);
  assert.deepEqual([far.bag.arrow, far.cool.attack], [5, 0.4], 'no arrow spent, a short wait');
});

test('shot refusals and Space with the bow', () => {
  const cases = [
    // [what, patch, toast]
    ['no bow', { tools: {}, bag: { arrow: 3 } }, '先制作猎弓，再按 F 射箭'],
    ['no arrows', { tools: { bow: true }, bag: { arrow: 0 } }, NO_ARROWS],
  ];
  for (const [what, patch, text] of cases) {
    const calls = recorder();
    const G = arena(patch, beast('deer', 50));
    assert.equal(fireArrow(G), false, what);
    assert.deepEqual(calls.toasts(), [text], what);
    assert.equal(G.enemies[0].hp, 46);
  }
  const calls = recorder();
  const G = arena({ weapon: 'bow', tools: { bow: true, spear: true }, bag: { arrow: 0 } }, beast('wolf', 30));
  attack(G);
  assert.deepEqual(calls.toasts(), [NO_ARROWS], 'no melee swing instead');
  assert.equal(G.enemies[0].hp, 64);
  assert.equal(G.attackAnim || 0, 0);
});

test('held F at a deer 200 away shoots every 0.58 s; the second arrow fells it', () => {
  const deer = beast('deer', 200, 0);
  const G = arena({ tools: { bow: true }, bag: { arrow: 3 } }, deer);
  const shots = [];
  run(G, 1.3, input({ keys: { f: true } }), (i) => {
    if (G.bag.arrow < 3 - shots.length) shots.push(i * DT);
  });
  assert.equal(shots.length, 2, JSON.stringify(shots));
  close(shots[1] - shots[0], 0.6, 0.051); // 0.58 s, in whole steps
  assert.equal(deer.looted, true);
  assert.equal(G.entities.filter((e) => e.type === 'loot').length, 1);
});

test('the dash: 0.22 s at 190, every 2.4 s, 1.2 hunger, not below 3 hunger', () => {
  const calls = recorder();
  const G = arena({ p: { ...HERO, hunger: 50 } });
  assert.equal(dash(G), true);
  assert.deepEqual([G.dash, G.cool.dash, G.p.hunger], [0.22, 2.4, 48.8]);
  assert.deepEqual(calls.of('sound'), [['swing', { gain: 0.4 }]]);
  assert.equal(dash(G), false);
  const x0 = G.p.x;
  run(G, 0.2, input({ keys: { d: true } }));
  close(G.p.x - x0, 190 * 0.2, 1e-6);
  const hungry = arena({ p: { ...HERO, hunger: 2.9 } });
  assert.equal(dash(hungry), false);
  assert.equal(hungry.p.hunger, 2.9);
  // Held Shift in the step.
  const H = arena();
  update(H, DT, input({ keys: { Shift: true } }));
  assert.ok(H.dash > 0);
});

test('no swing, shot or dash at sea, nor once the hero has fallen', () => {
  const boat = { x: 450, y: 1372 };
  for (const patch of [{ area: 'sea', p: boat }, { dead: true, p: { ...HERO } }]) {
    const calls = recorder();
    const G = state({ tools: { spear: true, bow: true }, bag: { arrow: 5 }, ...patch });
    G.enemies.push({ type: 'wolf', x: G.p.x + 20, y: G.p.y, hp: 64 });
    assert.equal(attack(G), false);
    assert.equal(fireArrow(G), false);
    assert.equal(dash(G), false);
    G.weapon = 'bow';
    assert.equal(attack(G), false);
    assert.deepEqual([G.bag.arrow, G.dash, G.enemies.at(-1).hp], [5, 0, 64]);
    assert.equal(calls.length, 0);
  }
  const S = state({ area: 'sea', p: boat });
  update(S, DT, input({ keys: { Shift: true, ' ': true, f: true } }));
  assert.equal(S.dash, 0);
});
