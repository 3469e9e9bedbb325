import { test, afterEach } from 'node:test';
import assert from 'node:assert/strict';
import { spawnWildlife, nightRaid, raisePhantom } from '../src/sim/spawns.js';
import { updateWild } from '../src/sim/wild.js';
import { isLand, generateTerrain } from '../src/sim/terrain.js';
import { state, recorder, resetPort, DT, NOON, NIGHT } from './tick-fixture.mjs';

afterEach(resetPort);

const HERO = { x: 1300, y: 1100 };
const CAMP = { x: 1008, y: 954 };
const RAID_TEXT = '兽群循着营地气味靠近！备好武器或守住庇护所';
const PHANTOM_TEXT = '精神过低，雾魇开始实体化。靠近火光、休息或采花恢复精神';

const spawned = (G) => G.enemies.filter((c) => !c.id);

// A generator that answers from a list, then repeats its last value.
const answers = (...v) => () => (v.length > 1 ? v.shift() : v[0]);

test('night wolves: 230 from the hero at 0.1 a second, at night on home and Pinewind, on land away from the camp', () => {
  const cases = [
    // [what, patch, generator, spawned at]
    ['night, chance met, due east', { time: NIGHT }, answers(0.004, 0), { x: HERO.x + 230, y: HERO.y }],
    ['night, chance missed', { time: NIGHT }, answers(0.006, 0), null],
    ['by day', { time: NOON }, answers(0, 0), null],
    ['on Pinewind', { time: NIGHT, area: 'pine', p: { x: 1008, y: 800 } }, answers(0, 0.5), { x: 1008 - 230, y: 800 }],
    ['on Tidal island', { time: NIGHT, area: 'tide', p: { x: 1008, y: 800 } }, answers(0, 0.5), null],
    ['too near the camp', { time: NIGHT, p: { x: CAMP.x - 200, y: CAMP.y } }, answers(0, 0), null],
  ];
  for (const [what, patch, random, want] of cases) {
    const G = state({ p: { ...HERO }, ...patch });
    const before = G.enemies.length;
    spawnWildlife(G, DT, random);
    const added = G.enemies.slice(before);
    if (!want) {
      assert.deepEqual(added, [], what);
      continue;
    }
    assert.equal(added.length, 1, what);
    assert.equal(added[0].type, 'wolf', what);
    assert.ok(Math.abs(added[0].x - want.x) < 1e-9 && Math.abs(added[0].y - want.y) < 1e-9, what);
  }
  // Out at sea the point would be water.
  const G = state({ time: NIGHT, p: { x: 1008, y: 1500 } });
  generateTerrain('home');
  assert.equal(isLand(1008, 1500 + 230), false);
  spawnWildlife(G, DT, answers(0, 0.25));
  assert.equal(spawned(G).length, 0);
});

test('quarry boars: from day 2, once every 20 world seconds, while fewer than 2', () => {
  const cases = [
    // [what, day, world time, boars already, spawned]
    ['day 1', 1, 400, 0, false],
    ['day 2 on the beat', 2, 400.01, 0, true],
    ['day 2 off the beat', 2, 401, 0, false],
    ['one already', 2, 420.02, 1, true],
    ['two already', 2, 420.02, 2, false],
  ];
  for (const [what, d, now, boars, want] of cases) {
    const G = state({ time: (d - 1) * 240 + 100, p: { ...HERO } });
    G.worldTime = now;
    for (let i = 0; i < boars; i++) G.enemies.push({ type: 'boar', x: 0, y: 0, hp: 82 });
    spawnWildlife(G, DT, () => 1);
    const added = G.enemies.slice(4 + boars);
    assert.deepEqual(added.map((c) => [c.type, c.x, c.y]), want ? [['boar', 1445, 845]] : [], what);
  }
  const P = state({ time: 300, area: 'pine', p: { x: 1008, y: 800 } });
  P.worldTime = 400;
  const before = P.enemies.length;
  spawnWildlife(P, DT, () => 1);
  assert.equal(P.enemies.length, before, 'only by the home quarry');
});

test('raids: three wolves right of and below the hero on every third night, once, never at sea or underground', () => {
  const RAID_NIGHT = 2 * 240 + 200; // day 3
  const calls = recorder();
  const G = state({ time: RAID_NIGHT, p: { ...HERO } });
  assert.equal(nightRaid(G), true);
  assert.deepEqual(spawned(G).map((c) => [c.type, c.x, c.y]), [
    ['wolf', HERO.x + 140, HERO.y + 70], ['wolf', HERO.x + 164, HERO.y + 70], ['wolf', HERO.x + 188, HERO.y + 70],
  ]);
  assert.equal(G.raidDay, 3);
  assert.equal(nightRaid(G), false, 'once a night');
  assert.deepEqual(calls.toasts(), [RAID_TEXT]);

  for (const [what, time] of [['day 3 by day', 2 * 240 + 100], ['night of day 2', 240 + 200], ['night of day 4', 3 * 240 + 200]]) {
    assert.equal(nightRaid(state({ time, p: { ...HERO } })), false, what);
  }
  const S = state({ time: RAID_NIGHT, area: 'sea', p: { x: 450, y: 1372 } });
  assert.equal(nightRaid(S), false, 'at sea');
  assert.equal(nightRaid(state({ time: RAID_NIGHT, area: 'cave', p: { x: 360, y: 1190 } })), false, 'in the cave');
  S.area = 'pine';
  generateTerrain('pine');
  assert.equal(nightRaid(S), true, 'a raid missed at sea comes on reaching an island the same night');

  // By the water the wolves that would stand in it stay away; the warning comes all the same.
  const calls2 = recorder();
  generateTerrain('home');
  let shore = 1300;
  while (isLand(shore + 1, 800 + 70)) shore++; // the last land pixel eastward
  const from = { x: shore - 150, y: 800 };
  const W = state({ time: 5 * 240 + 200, p: from });
  const points = [0, 1, 2].map((i) => ({ x: from.x + 140 + 24 * i, y: from.y + 70 }));
  nightRaid(W);
  assert.equal(spawned(W).length, points.filter((q) => isLand(q.x, q.y)).length);
  assert.deepEqual(calls2.toasts(), [RAID_TEXT]);
  assert.ok(points.some((q) => !isLand(q.x, q.y)), 'the fixture reaches the water');
});

test('the phantom: spirit below 22 and the clock past 24 seconds raise it beside the hero; fading above 45', () => {
  const calls = recorder();
  const G = state({ time: NIGHT, p: { ...HERO, sanity: 21 } });
  G.shadowClock = 24;
  assert.equal(raisePhantom(G), null, 'the clock must pass 24');
  G.shadowClock = 24.01;
  const c = raisePhantom(G);
  assert.deepEqual([c.type, c.x, c.y, c.hp], ['shadow', HERO.x + 95, HERO.y + 30, 90]);
  assert.equal(G.shadowClock, 0);
  assert.deepEqual(calls.toasts(), [PHANTOM_TEXT]);
  G.shadowClock = 30;
  G.p.sanity = 22;
  assert.equal(raisePhantom(G), null, 'spirit at 22 is enough');
  const S = state({ area: 'sea', p: { x: 450, y: 1372, sanity: 5 } });
  S.shadowClock = 99;
  assert.equal(raisePhantom(S), null, 'never at sea');
  // In the upkeep: clock, then the phantom, then fading once spirit is back.
  const U = state({ p: { ...HERO, sanity: 10 } });
  U.shadowClock = 24;
  updateWild(U, DT);
  assert.equal(U.enemies.filter((e) => e.type === 'shadow').length, 1);
  U.p.sanity = 46;
  updateWild(U, DT);
  assert.equal(U.enemies.filter((e) => e.type === 'shadow').length, 0);
});
