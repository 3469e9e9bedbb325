import { test, afterEach } from 'node:test';
import assert from 'node:assert/strict';
import { update, fuelFire } from '../src/sim/tick.js';
import { canStand } from '../src/sim/footing.js';
import { isLand } from '../src/sim/terrain.js';
import {
  state, input, recorder, resetPort, run, close, DT, NOON, NIGHT, RAIN_DAY, RAIN_NIGHT,
} from './tick-fixture.mjs';

afterEach(resetPort);

const CAMP = { x: 1008, y: 954 };
const START = { x: 1038, y: 989 };
// Open water of the sea chart, away from every port island.
const OPEN_SEA = { x: 1000, y: 800 };

test('speed: diagonal, hunger, dash, stick tilt and the boat', () => {
  const cases = [
    // [what, keys, joy, state patch, pixels per second]
    ['right', { d: true }, null, {}, 88],
    ['right and down together', { d: true, s: true }, null, {}, 88],
    ['arrow keys', { ArrowLeft: true, ArrowUp: true }, null, {}, 88],
    ['hungry at 9.99', { d: true }, null, { p: { hunger: 9.99 } }, 53],
    ['hunger 10 walks', { d: true }, null, { p: { hunger: 10 } }, 88],
    ['dash ignores hunger', { d: true }, null, { dash: 0.22, p: { hunger: 5 } }, 190],
    ['half tilt of the stick', {}, { x: 0.5, y: 0 }, {}, 44],
    ['full stick and key do not add up', { d: true }, { x: 1, y: 0 }, {}, 88],
    ['sea without the sail', { a: true }, null, { area: 'sea', p: OPEN_SEA }, 115],
    ['sea with the reinforced sail', { w: true }, null, { area: 'sea', build: { sail: true }, p: OPEN_SEA }, 155],
    ['sea ignores a dash', { d: true }, null, { area: 'sea', dash: 0.2, p: OPEN_SEA }, 115],
  ];
  for (const [what, keys, joy, patch, expected] of cases) {
    const G = state({ p: START, ...patch });
    const x0 = G.p.x;
    const y0 = G.p.y;
    update(G, DT, input({ keys, joy: joy || { x: 0, y: 0 } }));
    close(Math.hypot(G.p.x - x0, G.p.y - y0) / DT, expected, 1e-6, what);
    assert.equal(G.moving, true, what);
  }
});

test('a tiny stick tilt is no movement, and heading sets direction and facing', () => {
  const G = state({ p: START });
  update(G, DT, input({ joy: { x: 0.05, y: 0.02 } }));
  assert.deepEqual([G.p.x, G.p.y, G.moving], [START.x, START.y, false]);
  for (const [keys, dir, facing] of [[{ w: true }, 'back', 1], [{ s: true }, 'front', 1], [{ a: true }, 'side', -1], [{ d: true, w: true }, 'side', 1]]) {
    const H = state({ p: START });
    update(H, DT, input({ keys }));
    assert.deepEqual([H.p.dir, H.p.facing], [dir, facing], JSON.stringify(keys));
  }
});

test('walk target: steers at walking speed, is dropped on arrival and by keys', () => {
  const G = state({ p: START });
  const inp = input({ pointerMove: { x: START.x + 30, y: START.y + 40 } });
  update(G, DT, inp);
  close(G.p.x - START.x, 88 * DT * 0.6);
  close(G.p.y - START.y, 88 * DT * 0.8);
  run(G, 1, inp);
  assert.equal(inp.pointerMove, null, 'reached within 8');
  close(Math.hypot(G.p.x - START.x - 30, G.p.y - START.y - 40), 0, 8);

  const H = state({ p: START });
  const keyed = input({ keys: { a: true }, pointerMove: { x: START.x + 100, y: START.y } });
  update(H, DT, keyed);
  assert.equal(keyed.pointerMove, null);
  assert.ok(H.p.x < START.x, 'the keys win');
});

test('collision: footing on land, x before y, rocks block, trees and spent rocks do not', () => {
  // The east shore on the hero's row: the first x whose 5-pixel footing touches water.
  let edge = START.x;
  while (isLand(edge + 5, START.y)) edge++;
  const G = state({ p: { x: edge - 1, y: START.y } });
  assert.equal(canStand(G, edge - 1, START.y), true);
  assert.equal(canStand(G, edge, START.y), false);
  const y0 = G.p.y;
  update(G, DT, input({ keys: { d: true, w: true } }));
  assert.equal(G.p.x, edge - 1, 'the x move into the sea is refused');
  close(y0 - G.p.y, 88 * DT / Math.SQRT2, 1e-9, 'the y move still happens');

  const blockers = [
    // [entity, blocks]
    [{ type: 'rock', amount: 6 }, true],
    [{ type: 'rock', amount: 0, ready: 1e9 }, false], // spent, not due to regrow
    [{ type: 'tree', amount: 8 }, false],
    [{ type: 'ore', amount: 6 }, false],
  ];
  for (const [e, blocks] of blockers) {
    const H = state({ p: START });
    H.entities.push({ id: 'test', x: START.x + 20, y: START.y, max: 6, ready: 0, ...e });
    assert.equal(H.entities.filter((o) => o.type === 'rock' && Math.abs(o.y - START.y) < 20 && o.x > START.x && o.x < START.x + 60).length, e.type === 'rock' ? 1 : 0);
    run(H, 0.5, input({ keys: { d: true } }));
    if (blocks) {
      assert.ok(H.p.x < START.x + 20 - 11 + 1e-9 && H.p.x > START.x + 20 - 11 - 88 * DT, `${e.type} stops the hero`);
    } else {
      assert.ok(H.p.x > START.x + 40, `${e.type} ${e.amount} lets the hero through`);
    }
  }
});

test('the boat keeps 24 pixels off the world edge and off land', () => {
  const G = state({ area: 'sea', p: { x: 40, y: 800 } });
  assert.equal(isLand(40, 800), false);
  run(G, 1, input({ keys: { a: true } }));
  assert.ok(G.p.x > 24 && G.p.x <= 24 + 115 * DT, `stopped at ${G.p.x}`);
  assert.equal(canStand(G, 24, 800), false);
  assert.equal(canStand(G, 24.01, 800), true);
  assert.equal(canStand(G, 1000, 1559.9), true);
  assert.equal(canStand(G, 1000, 1560), false);
  // A port island's land stops the boat.
  const port = { x: 1470, y: 1100 };
  assert.equal(isLand(port.x, port.y), true);
  assert.equal(canStand(G, port.x, port.y), false);
});

test('hunger: 0.05 at rest, 0.079 when moving was asked for, even against a wall', () => {
  const rest = run(state({ p: START }), 10);
  close(rest.p.hunger, 100 - 0.5, 1e-9);
  const walk = run(state({ p: START }), 1, input({ keys: { w: true } }));
  close(walk.p.hunger, 100 - 0.079, 1e-9);
  // Pressed into the shore: no step is taken, but the effort still costs.
  let edge = START.x;
  while (isLand(edge + 5, START.y)) edge++;
  const stuck = state({ p: { x: edge - 1, y: START.y } });
  run(stuck, 1, input({ keys: { d: true } }));
  close(stuck.p.hunger, 100 - 0.079, 1e-9);
  assert.equal(stuck.moving, false, 'between steps it tells whether the hero moved');
});

test('warmth and healing: fire, night, rain, cave and raincoat', () => {
  const fire = { build: { fire: true }, fuel: 200 };
  const cases = [
    // [what, patch, temp per second]
    ['by the fire at night in the rain', { time: RAIN_NIGHT, ...fire, p: START }, 2],
    ['away from the fire at night in the rain', { time: RAIN_NIGHT, ...fire, p: { x: 1300, y: 1100 } }, -0.26],
    ['the same with the raincoat', { time: RAIN_NIGHT, tools: { coat: true }, p: { x: 1300, y: 1100 } }, -0.078],
    ['in the cave at night', { time: NIGHT, area: 'cave', p: { x: 400, y: 1150 } }, -0.23],
    ['rain by day', { time: RAIN_DAY, p: START }, -0.13],
    ['night without rain', { time: NIGHT, p: { x: 1300, y: 1100 } }, -0.13],
    ['a dry day recovers', { time: NOON, p: START }, 0.22],
    ['the fire out', { time: NIGHT, build: { fire: true }, fuel: 0, p: START }, -0.13],
  ];
  for (const [what, patch, rate] of cases) {
    const G = state({ ...patch, p: { temp: 50, ...patch.p } });
    run(G, 1);
    close(G.p.temp, 50 + rate, 1e-9, what);
  }
  const fed = run(state({ ...fire, p: { ...START, hp: 50, hunger: 60 } }), 1);
  close(fed.p.hp, 50.35, 1e-9, 'heals when fed');
  const hungry = run(state({ ...fire, p: { ...START, hp: 50, hunger: 55 } }), 1);
  assert.equal(hungry.p.hp, 50, 'no healing at hunger 55');
  const warm = run(state({ ...fire, p: { ...START, temp: 99.5 } }), 1);
  assert.equal(warm.p.temp, 100);
});

test('the camp fire burns 1 per second, 1.3 in the rain, 1 with the raincoat, anywhere', () => {
  const cases = [
    [{ time: NOON }, 1],
    [{ time: RAIN_DAY }, 1.3],
    [{ time: RAIN_DAY, tools: { coat: true } }, 1],
    [{ time: RAIN_DAY, area: 'cave', p: { x: 400, y: 1150 } }, 1],
  ];
  for (const [patch, rate] of cases) {
    const G = run(state({ build: { fire: true }, fuel: 100, ...patch }), 2);
    close(G.fuel, 100 - 2 * rate, 1e-9, JSON.stringify(patch));
  }
  const out = run(state({ build: { fire: true }, fuel: 0.5 }), 1);
  assert.equal(out.fuel, 0);
  // Warmth is taken before the fire burns: the step that burns the last
  // fuel still warms, the next one does not.
  const last = state({ time: NIGHT, build: { fire: true }, fuel: 0.03, torch: 9, p: { ...START, temp: 50 } });
  update(last, DT, input());
  close(last.p.temp, 50 + 2 * DT, 1e-9);
  assert.equal(last.fuel, 0);
  update(last, DT, input());
  close(last.p.temp, 50 + 2 * DT - 0.13 * DT, 1e-9);
});

test('starvation: 0.8 health a second, a full hero lasts 125 seconds, then falls', (t) => {
  // These runs reach the night: no wolf may come to bite meanwhile.
  t.mock.method(Math, 'random', () => 0.999);
  const calls = recorder();
  const G = state({ p: { ...START, hunger: 0 } });
  let fellAt = null;
  run(G, 126, input(), (i) => {
    if (G.dead && fellAt === null) fellAt = i * DT;
  });
  assert.ok(fellAt > 124.9 && fellAt <= 125.05, `fell at ${fellAt}`);
  assert.equal(G.p.hp, 0);
  assert.deepEqual(calls.of('heroAction').at(-1), ['death', 1]);
  assert.equal(calls.of('save').length >= 1, true);
  assert.equal(calls.of('clearInput').length, 1);
  // Frozen while defeated: only the delay runs.
  const at = { x: G.p.x, y: G.p.y, time: G.time };
  const delay = G.deathDelay;
  update(G, DT, input({ keys: { a: true } }));
  assert.deepEqual({ x: G.p.x, y: G.p.y, time: G.time }, at);
  close(G.deathDelay, delay - DT, 1e-12);

  // No warmth hurts the same; a torch keeps the darkness away meanwhile.
  const cold = run(state({ time: NIGHT, torch: 100, p: { ...START, temp: 0 } }), 5);
  close(cold.p.hp, 96, 1e-9, 'cold');
  // On a dry day warmth comes back before the check, so 0 warmth costs nothing.
  const thawing = run(state({ p: { ...START, temp: 0 } }), 5);
  assert.equal(thawing.p.hp, 100);
});

test('nothing runs before a run, while paused or after the rescue', () => {
  for (const [patch, inp] of [[{}, { started: false }], [{}, { paused: true }], [{ won: true }, {}]]) {
    const G = state({ p: START, ...patch });
    const before = JSON.stringify(G);
    update(G, DT, input({ keys: { d: true }, ...inp }));
    assert.equal(JSON.stringify(G), before);
  }
});

test('the step crosses midnight and announces the day; cooldowns count down not below 0', () => {
  const calls = recorder();
  const G = state({ time: 239.99, dayAnnounced: 1, cool: { gather: 0.03, attack: 1, dash: 0, fish: 0.2 }, dash: 0.01, attackAnim: 0.3 });
  G.p.invuln = 3;
  update(G, DT, input());
  assert.equal(G.dayAnnounced, 2);
  assert.equal(calls.toasts()[0], '第 2 天：你又撑过了一夜。');
  const left = [G.cool.gather, G.cool.attack, G.cool.dash, G.cool.fish, G.dash, G.attackAnim, G.p.invuln];
  [0, 0.95, 0, 0.15, 0, 0.25, 2.95].forEach((v, i) => close(left[i], v, 1e-12, `counter ${i}`));
});

test('regrowth and exploration', () => {
  const G = state({ time: NOON, p: START });
  const now = G.worldTime;
  const bush = { id: 'b', type: 'bush', x: 500, y: 500, amount: 0, max: 4, ready: now };
  const later = { id: 'l', type: 'bush', x: 500, y: 500, amount: 0, max: 4, ready: now + 60 };
  const chest = { id: 'c', type: 'chest', x: 500, y: 500, amount: 0, max: 1, ready: 0 };
  G.entities.push(bush, later, chest);
  update(G, DT, input());
  assert.deepEqual([bush.amount, later.amount, chest.amount], [4, 0, 0]);

  const marked = (H) => H.seen.reduce((n, v) => n + (v === 1 ? 1 : 0), 0);
  const mid = state({ p: { x: 40 * 24 + 12, y: 30 * 24 + 12 }, seen: [] });
  update(mid, DT, input());
  assert.equal(marked(mid), 69);
  const left = state({ p: { x: 5, y: 30 * 24 + 12 }, seen: [] });
  update(left, DT, input());
  assert.equal(marked(left), 39, 'only the columns inside the map');
  for (let r = 0; r < 66; r++) assert.notEqual(left.seen[r * 84 + 83], 1, 'no wrap to the far edge');
});

test('feeding the camp fire', () => {
  const cases = [
    // [what, patch, toast, fuel after, wood left in bag, storage wood left]
    ['away from camp', { build: { fire: true }, fuel: 10, p: { x: 1300, y: 1100 } }, '靠近营地再添加木材', 10],
    ['no fire built', { fuel: 0, p: START }, '先在制作栏建造篝火', 0],
    ['not enough wood', { build: { fire: true }, fuel: 10, p: START, bag: { wood: 1 }, storage: { wood: 0 } }, '需要 2 木材', 10, 1],
    ['bag first', { build: { fire: true }, fuel: 10, p: START, bag: { wood: 3 }, storage: { wood: 5 } }, '添加 2 木材，燃烧时间 +75 秒', 85, 1, 5],
    ['then the camp store', { build: { fire: true }, fuel: 300, p: START, bag: { wood: 1 }, storage: { wood: 5 } }, '添加 2 木材，燃烧时间 +75 秒', 360, 0, 4],
  ];
  for (const [what, patch, text, fuel, bagWood, storeWood] of cases) {
    const calls = recorder();
    const G = state(patch);
    const fed = fuelFire(G);
    assert.deepEqual(calls.toasts(), [text], what);
    assert.equal(G.fuel, fuel, what);
    if (bagWood !== undefined) assert.equal(G.bag.wood, bagWood, what);
    if (storeWood !== undefined) assert.equal(G.storage.wood, storeWood, what);
    assert.equal(fed, text.startsWith('添加'), what);
    if (fed) assert.deepEqual(calls.of('sound'), [['build', { world: false, gain: 0.45 }]]);
  }
  const far = state({ build: { fire: true }, fuel: 10, p: { x: CAMP.x + 111, y: CAMP.y }, bag: { wood: 9 } });
  recorder();
  assert.equal(fuelFire(far), false, 'the camp store is out of reach past 110');
  assert.equal(far.bag.wood, 9);
});
