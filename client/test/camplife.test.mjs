import { test, afterEach } from 'node:test';
import assert from 'node:assert/strict';
import { useTorch, farmAction, plotState, sleep } from '../src/sim/camplife.js';
import { worldNow } from '../src/sim/clock.js';
import { day } from '../src/sim/time.js';
import { state, recorder, resetPort } from './tick-fixture.mjs';

afterEach(resetPort);

const CAMP = { x: 1008, y: 954 };
const FARM = { x: 1117, y: 986 };
const NIGHT_OF_DAY_2 = 240 + 200;

function camp(patch = {}) {
  const G = state({ p: { ...CAMP }, ...patch });
  for (const k of Object.keys(G.bag)) G.bag[k] = 0;
  G.build.fire = true;
  G.build.farm = true;
  G.fuel = 100;
  return G;
}

test('torch: one from the bag adds 150 s up to 480 s', () => {
  const calls = recorder();
  const G = camp();
  assert.equal(useTorch(G), false);
  assert.equal(calls.toasts()[0], '先在制作→探索制作火把');
  G.bag.torch = 2;
  G.torch = 0;
  useTorch(G);
  assert.equal(G.torch, 150);
  G.torch = 400;
  useTorch(G);
  assert.deepEqual([G.torch, G.bag.torch], [480, 0]);
});

test('farm: sowing from bag or storage, growth on world time, all-or-nothing harvest', () => {
  const calls = recorder();
  const G = camp({ p: { ...FARM } });
  assert.equal(farmAction(G, 0), false);
  assert.equal(calls.toasts().at(-1), '需要一份种子，可采摘浆果或蜂巢获得');
  G.storage.seed = 1;
  assert.equal(farmAction(G, 0), true, 'the seed comes from the storage');
  assert.equal(G.storage.seed, 0);
  assert.equal(G.farms[0].at, worldNow(G));

  G.worldTime += 239;
  assert.equal(plotState(G, G.farms[0]).state, 'growing');
  assert.equal(farmAction(G, 0), false);
  assert.equal(calls.toasts().at(-1), '还需 00:01 成熟');
  G.worldTime += 1;
  assert.equal(plotState(G, G.farms[0]).state, 'ripe');

  G.bag.stone = 91; // 9 free units: the 10 of a harvest do not fit
  assert.equal(farmAction(G, 0), false);
  assert.equal(plotState(G, G.farms[0]).state, 'ripe', 'the plot stays ripe');
  G.bag.stone = 90;
  assert.equal(farmAction(G, 0), true);
  assert.deepEqual([G.bag.berry, G.bag.mushroom, G.bag.seed, plotState(G, G.farms[0]).state], [5, 3, 2, 'empty']);

  const away = camp({ p: { x: 1300, y: 700 } });
  away.bag.seed = 1;
  assert.equal(farmAction(away, 1), false, 'too far from the camp and the farm');
  assert.equal(away.bag.seed, 1);
});

test('sleep: every condition, then dawn, fuel and the new day', () => {
  const refusals = [
    ['by day', { time: 240 + 100 }, '夜晚在燃烧的篝火旁才能休息'],
    ['fire out', { time: NIGHT_OF_DAY_2, fuel: 0 }, '夜晚在燃烧的篝火旁才能休息'],
    ['away from the fire', { time: NIGHT_OF_DAY_2, p: { x: CAMP.x + 110, y: CAMP.y } }, '夜晚在燃烧的篝火旁才能休息'],
    ['hungry', { time: NIGHT_OF_DAY_2, p: { ...CAMP, hunger: 27.9 } }, '先吃点东西，至少需要 28 饱腹才能休息'],
  ];
  for (const [what, patch, toast] of refusals) {
    const calls = recorder();
    const { fuel, ...rest } = patch;
    const G = camp(rest);
    if (fuel !== undefined) G.fuel = fuel;
    const before = JSON.stringify(G);
    assert.equal(sleep(G), false, what);
    assert.equal(calls.toasts()[0], toast, what);
    assert.equal(JSON.stringify(G), before, what);
  }

  for (const [fuel, after] of [[20, 15], [100, 65]]) {
    const calls = recorder();
    const G = camp({ time: NIGHT_OF_DAY_2, p: { ...CAMP, hunger: 60, hp: 90, temp: 30 } });
    G.fuel = fuel;
    G.bag.meat = 1;
    G.enemies = [{ type: 'wolf', hp: 10 }, { type: 'deer', hp: 10, homeX: 5, homeY: 5 }];
    const t0 = worldNow(G);
    assert.equal(sleep(G), true);
    assert.deepEqual([G.fuel, G.p.hunger, G.p.hp, G.p.temp], [after, 36, 100, 100]);
    assert.deepEqual([day(G), G.time % 240, worldNow(G) - t0, G.freshness.bag.meat], [3, 0, 40, 40]);
    assert.deepEqual(G.enemies.map((c) => c.type), ['deer'], 'strays leave, residents stay');
    assert.equal(calls.toasts().at(-1), '第 3 天：午后有雨，准备好燃料或雨披', 'the day-3 announcement');
  }
});
