import { test, afterEach } from 'node:test';
import assert from 'node:assert/strict';
import { repair, finishRescue, stayOnIsland, secretStep, canChoose } from '../src/sim/beacon.js';
import { state, recorder, resetPort } from './tick-fixture.mjs';

afterEach(resetPort);

const BEACON = { x: 900, y: 1452 };
const DAY = 240;
const COST = { wood: 18, stone: 12, ore: 6, part: 3, prism: 1, lens: 1 };

function atBeacon(bag = COST, patch = {}) {
  const G = state({ p: { ...BEACON, y: BEACON.y - 30 }, ...patch });
  for (const k of Object.keys(G.bag)) G.bag[k] = 0;
  Object.assign(G.bag, bag);
  G.build.bench = true;
  return G;
}

test('the repair refuses with the first shortfall and takes nothing', () => {
  const cases = [
    ['no workbench', (G) => { G.build.bench = false; }, '先在营地建造工作台，再修复信标'],
    ...Object.keys(COST).map((k) => [`one ${k} short`, (G) => { G.bag[k] -= 1; }, '维修材料不足，可以先把材料存进营地']),
    ['a part in the cellar does not count', (G) => { G.bag.part = 2; G.cellar.part = 1; }, '维修材料不足，可以先把材料存进营地'],
  ];
  for (const [what, spoil, message] of cases) {
    const calls = recorder();
    const G = atBeacon();
    spoil(G);
    const bag = { ...G.bag };
    assert.equal(repair(G), false, what);
    assert.deepEqual(calls.toasts(), [message], what);
    assert.deepEqual(G.bag, bag, what);
    assert.equal(G.repaired, false, what);
  }
  const far = atBeacon();
  far.p.y -= 80;
  assert.equal(repair(far), false, 'away from the beacon');
});

test('the repair pays from the bag first, then the camp storage from afar', () => {
  const calls = recorder();
  const G = atBeacon({ ...COST, wood: 10 }, { time: 2 * DAY });
  G.storage.wood = 8;
  G.storage.stone = 5;
  assert.equal(repair(G), true);
  assert.equal(G.bag.wood, 0);
  assert.equal(G.storage.wood, 0);
  assert.equal(G.bag.stone, 0);
  assert.equal(G.storage.stone, 5);
  assert.equal(G.bag.lens + G.bag.prism + G.bag.part + G.bag.ore, 0);
  assert.equal(G.repaired, true);
  assert.deepEqual(calls.toasts(), ['信标修复！第五天救援船将驶入这片海域']);
  recorder();
  const late = atBeacon(COST, { time: 4 * DAY });
  const lateCalls = recorder();
  repair(late);
  assert.deepEqual(lateCalls.toasts(), ['信标亮了！按 E 呼叫救援']);
});

test('the choice opens on day 5, not day 4; staying then a beacon rescue', () => {
  const day4 = atBeacon(COST, { repaired: true, time: 4 * DAY - 1 });
  assert.equal(canChoose(day4), false);
  assert.equal(stayOnIsland(day4), false);
  const G = atBeacon(COST, { repaired: true, time: 4 * DAY });
  assert.equal(stayOnIsland(G), true);
  assert.equal(G.staying, true);
  assert.equal(finishRescue(G, 'beacon', 1_700_000_000_000), true);
  assert.deepEqual([G.won, G.rescued, G.staying, G.homecoming.source], [true, true, false, 'beacon']);
  assert.equal(finishRescue(G, 'beacon'), false, 'no second rescue');
  const dead = atBeacon(COST, { dead: true });
  assert.equal(finishRescue(dead, 'passing-ship'), false);
});

test('the key sequence: a table of typed keys and times', () => {
  const play = (keys, gaps = []) => {
    const memo = { keys: '', at: 0 };
    let t = 10_000;
    return [...keys].map((k, i) => {
      t += gaps[i] ?? 100;
      return secretStep(memo, k, t);
    });
  };
  const F = false;
  const T = true;
  const cases = [
    ['the whole sequence', 'lunghorn', [], [F, T, T, T, T, T, T, 'ship']],
    ['the first letter twice', 'llunghorn', [], [F, F, T, T, T, T, T, T, 'ship']],
    ['a 2.5 s pause restarts', 'lunghorn', [0, 0, 0, 2500], [F, T, T, F, F, F, F, F]],
    ['a breaking letter acts normally', 'luxung', [], [F, T, F, F, F, F]],
    ['the ending of a broken try that begins the sequence', 'lulunghorn', [], [F, T, F, T, T, T, T, T, T, 'ship']],
  ];
  for (const [what, keys, gaps, expected] of cases) assert.deepEqual(play(keys, gaps), expected, what);
  const memo = { keys: '', at: 0 };
  secretStep(memo, 'l', 1);
  secretStep(memo, 'u', 2);
  assert.equal(secretStep(memo, 'Enter', 3), false, 'a non-letter clears the match');
  assert.equal(memo.keys, '');
});
