import { test } from 'node:test';
import assert from 'node:assert/strict';
import { quest } from '../src/sim/quest.js';
import { state } from './tick-fixture.mjs';

const DAY = 240;

// Each later row starts from everything the earlier rows ask for.
const ROAD = [
  (G) => { G.build.fire = true; },
  (G) => { G.tools.axe = true; G.tools.pick = true; },
  (G) => { G.build.bench = true; },
  (G) => { G.tools.spear = true; },
  (G) => { G.tools.lantern = true; },
  (G) => { G.progress.cave = true; G.tools.ironpick = true; },
  (G) => { G.progress.prism = true; },
  (G) => { G.build.boat = true; },
  (G) => { G.build.sail = true; },
  (G) => { G.progress.lens = true; },
  (G) => { G.repaired = true; },
];

function at(row, patch = {}, bag = {}, storage = {}) {
  const G = state(typeof patch === 'function' ? {} : { time: patch.time });
  for (const k of Object.keys(G.bag)) G.bag[k] = 0;
  Object.assign(G.bag, bag);
  Object.assign(G.storage, storage);
  for (let i = 0; i < row - 1; i++) ROAD[i](G);
  if (typeof patch === 'function') patch(G);
  else Object.assign(G, patch);
  return G;
}

test('the objective is the first missing step, with its detail and progress', () => {
  const cases = [
    ['new run', at(1), 1, '木材 0/8 · 石头 0/5', 0],
    ['8 wood in the bag, 5 stone in the storage', at(1, {}, { wood: 8 }, { stone: 5 }), 1, '木材 8/8 · 石头 5/5', 1],
    ['each material counts up to its need', at(1, {}, { wood: 10, stone: 2 }), 1, '木材 10/8 · 石头 2/5', 10 / 13],
    ['the cellar does not count', at(1, { cellar: { berry: 0, wood: 8 } }), 1, '木材 0/8 · 石头 0/5', 0],
    ['axe made, pickaxe not', at(2, { tools: { axe: true } }), 2, '石斧 ✓ · 石镐 待制作', 0.5],
    ['an axe worn to 0% still counts', at(2, { tools: { axe: false }, durability: { axe: 0 } }), 2, '石斧 ✓ · 石镐 待制作', 0.5],
    ['no workbench', at(3), 3, '木材10 · 石头6 · 返回南岸营地', 0],
    ['a bow without a spear passes row 4', at(4, (G) => { G.tools.bow = true; }), 5, '长明矿灯：铜矿4 · 煤炭2 · 纤维3', 0],
    ['cave entered without an iron pickaxe', at(6, (G) => { G.progress.cave = true; }), 6, '东部矿坑 E 入洞 · 铁镐需要铁锭6', 0],
    ['a prism held in the storage passes row 7', at(7, {}, {}, { prism: 1 }), 8, '木板12 · 绳索6 · 木材10', 0],
    ['a boat built before the lantern: the lantern first', at(5, (G) => { G.build.boat = true; }), 5, '长明矿灯：铜矿4 · 煤炭2 · 纤维3', 0],
    ['lens taken but left in a shelter box', at(11, {}, { part: 3, prism: 1 }), 11, '零件 3/3 · 棱晶 1/1 · 镜片 0/1', 0.8],
    ['day 3, repaired', at(12, { time: 2 * DAY + 10 }), 12, '第 3 天 · 南岸海边信标', 0.5],
    ['day 5, repaired', at(12, { time: 4 * DAY + 10 }), 12, '第 5 天 · 南岸海边信标', 1],
    ['day 9, repaired', at(12, { time: 8 * DAY + 10 }), 12, '第 9 天 · 南岸海边信标', 1],
    ['an undone early step wins again', at(12, (G) => { G.tools.axe = false; G.durability = {}; }), 2, '石斧 待制作 · 石镐 ✓', 0.5],
  ];
  for (const [what, G, index, detail, fraction] of cases) {
    const o = quest(G);
    assert.equal(o.index, index, what);
    assert.equal(o.detail, detail, what);
    assert.ok(Math.abs(o.fraction - fraction) < 1e-9, `${what}: ${o.fraction}`);
  }
});

test('row 12 says wait before day 5 and go home from then on', () => {
  assert.equal(quest(at(12, { time: 2 * DAY })).title, '守住火光，等海风');
  assert.equal(quest(at(12, { time: 4 * DAY })).title, '是时候回家了');
});

test('end states stand before the road: won, staying, rescued', () => {
  const won = quest(at(1, { won: true, rescued: true }));
  assert.deepEqual([won.index, won.title, won.fraction], [12, '你已平安归家', 1]);
  assert.equal(quest(at(3, { staying: true })).title, '按自己的节奏，继续生活');
  const free = quest(at(1, { rescued: true, progress: { home: true, sea: true, pine: true, prism: true, lens: true } }));
  assert.equal(free.title, '群岛，属于你的下一次冒险');
  assert.equal(free.detail, '自由生存 · 已探索 3/6 个区域');
});
