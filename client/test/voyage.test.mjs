import { test, afterEach } from 'node:test';
import assert from 'node:assert/strict';
import * as X from '../src/expedition.js';
import { switchArea, sail, landAt, expeditionInteract } from '../src/sim/voyage.js';
import { interact } from '../src/sim/gather.js';
import { killEnemy, updateWildlife } from '../src/sim/creatures.js';
import { update } from '../src/sim/tick.js';
import { initExpedition, readyForPlay } from '../src/sim/state.js';
import { capacity, weight } from '../src/sim/stores.js';
import { isLand, generateTerrain } from '../src/sim/terrain.js';
import { installPort } from '../src/sim/port.js';
import { state, input, recorder, resetPort, DT } from './tick-fixture.mjs';

afterEach(resetPort);

const DOCK = { x: 1008, y: 1370 };
const ARRIVAL = { x: 1008, y: 1320 };
const portOf = (id) => X.ports.find((p) => p.id === id);

// The interaction key reaches docks, ports and doors through the page's place
// handlers; here they go straight to the expedition rules.
function recording(G) {
  const calls = recorder();
  installPort({ openPlace: (kind, target) => expeditionInteract(G, target) });
  return calls;
}

const at = (G) => [G.area, G.p.x, G.p.y];
const ENTRANCE = { x: 1530, y: 810 }; // just below the cave entrance at the old quarry
const portal = (G) => G.entities.find((e) => e.type === 'portal');

test('sailing through every port: boat beside the port, arrival beside the dock, 3 s safe, flags and a toast', () => {
  const G = state({ p: { ...DOCK, y: DOCK.y - 60 }, build: { boat: true } });
  const calls = recording(G);
  const legs = [
    // [what, move, where the hero ends up, toast]
    ['out from home', () => sail(G), ['sea', 450, 1372], '抵达 螺海 · 驾驶帆船 · 靠近码头按 E 登岸'],
    ['to Pinewind', () => { G.p.x = 1470; G.p.y = 1250 + 85; return landAt(G, 'pine'); }, ['pine', 1008, 1320], '抵达 松风岛 · 林间猎场 · 皮革与蜂蜜'],
    ['out from Pinewind', () => sail(G), ['sea', 1470, 1322], null],
    ['to Tidal island', () => { G.p.x = 360; G.p.y = 580 - 80; return landAt(G, 'tide'); }, ['tide', 1008, 1320], null],
    ['out from Tidal island', () => sail(G), ['sea', 360, 652], null],
    ['home again', () => { G.p.x = 450; G.p.y = 1300; return landAt(G, 'home'); }, ['home', ...Object.values(ARRIVAL)], '抵达 螺湾 · 南岸营地 · 冒险的起点'],
  ];
  let voyages = 0;
  for (const [what, move, where, text] of legs) {
    G.p.invuln = 0;
    const n = calls.length;
    assert.equal(move(), true, what);
    assert.deepEqual(at(G), where, what);
    assert.equal(G.p.invuln, 3, what);
    assert.equal(G.cool.gather, 1, what);
    assert.equal(G.progress[where[0]], true, what);
    const now = calls.slice(n);
    assert.deepEqual(now.filter((c) => c[0] === 'areaChanged'), [['areaChanged', where[0]]], what);
    assert.ok(now.some((c) => c[0] === 'save'), what);
    if (text) assert.equal(now.filter((c) => c[0] === 'toast').at(-1)[1], text, what);
    if (where[0] === 'sea') voyages++;
    assert.equal(G.stats.voyages, voyages, what);
    assert.ok(where[0] === 'sea' ? !isLand(G.p.x, G.p.y) : isLand(G.p.x, G.p.y), `${what}: the terrain is the new area's`);
  }
  assert.deepEqual(Object.keys(G.worlds).sort(), ['home', 'pine', 'sea', 'tide']);
});

test('refused moves change nothing', () => {
  const cases = [
    // [what, patch, move, toasts, journal group]
    ['no boat', { p: { ...DOCK } }, (G) => sail(G), ['先在营地制作木帆船；制作中选择「航海」'], '航海'],
    ['66 from the dock', { p: { x: DOCK.x, y: DOCK.y - 66 }, build: { boat: true } }, (G) => sail(G), [], null],
    ['landing from an island', { p: { ...DOCK }, build: { boat: true } }, (G) => landAt(G, 'pine'), [], null],
    ['86 from the port', { area: 'sea', p: { x: 1470, y: 1250 + 86 } }, (G) => landAt(G, 'pine'), [], null],
    ['an unknown port', { area: 'sea', p: { x: 1470, y: 1300 } }, (G) => landAt(G, 'atlantis'), [], null],
    ['the ruins without the sail', { area: 'sea', p: { x: 1400, y: 560 } }, (G) => landAt(G, 'ruins'), ['风浪太大：先回营地制作「加固远航帆」'], null],
    ['an unknown area', { p: { ...DOCK } }, (G) => switchArea(G, 'atlantis', { x: 1, y: 1 }), [], null],
    ['the cave without the lantern', { p: { ...ENTRANCE } }, (G) => expeditionInteract(G, portal(G)) && G.area === 'cave', ['矿洞漆黑：先用露天煤炭、铜矿和纤维制作长明矿灯'], '探索'],
  ];
  for (const [what, patch, move, toasts, group] of cases) {
    const calls = recorder();
    const G = state(patch);
    const before = JSON.stringify(G);
    assert.equal(move(G), false, what);
    assert.equal(JSON.stringify(G), before, what);
    assert.deepEqual(calls.toasts(), toasts, what);
    assert.deepEqual(calls.of('openCraft'), group ? [[group]] : [], what);
  }
  // The ruins refuse every time, then take the reinforced sail.
  const G = state({ area: 'sea', p: { x: 1400, y: 560 } });
  assert.equal(landAt(G, 'ruins'), false);
  assert.equal(landAt(G, 'ruins'), false);
  G.build.sail = true;
  assert.equal(landAt(G, 'ruins'), true);
  assert.deepEqual(at(G), ['ruins', 1008, 1320]);
});

test('the cave: in with the lantern, out by the ladder south of the entrance', () => {
  const G = state({ p: { ...ENTRANCE }, tools: { lantern: true } });
  const calls = recording(G);
  interact(G);
  assert.deepEqual(at(G), ['cave', 360, 1190]);
  G.p.y = 1250;
  G.cool.gather = 0;
  interact(G);
  assert.deepEqual(at(G), ['home', 1530, 900]);
  assert.deepEqual(calls.of('areaChanged'), [['cave'], ['home']]);
  assert.equal(G.progress.cave, true);
});

test('a rock standing on the arrival point does not hold the hero: he comes ashore where he can walk', () => {
  // Seed 1012 scatters a rock 4 px from the home landing: set down there,
  // every step ended within the rock's reach and was refused.
  const G = state({ p: { x: 450, y: 1300 + 60 }, area: 'sea', build: { boat: true } });
  recording(G);
  G.worlds.home.entities.push({ id: 'landing-rock', type: 'rock', x: 1012, y: 1318, amount: 6, max: 6, ready: 0 });
  assert.equal(landAt(G, 'home'), true);
  const ashore = { x: G.p.x, y: G.p.y };
  assert.ok(Math.hypot(ashore.x - 1008, ashore.y - 1320) < 40, 'beside the landing');
  for (const [x, y] of [[0, -1], [1, 0], [0, 1], [-1, 0]]) {
    G.p.x = ashore.x;
    G.p.y = ashore.y;
    const inp = input({ joy: { x, y } });
    for (let i = 0; i < 10; i++) update(G, 1 / 60, inp);
    assert.ok(Math.hypot(G.p.x - ashore.x, G.p.y - ashore.y) > 5, `a step toward ${x},${y}`);
  }
});

test('the prism needs the iron pick and 3 free units; the relic waits for the guardian, not for room', () => {
  const calls = recorder();
  const C = state({ p: { x: 400, y: 1190 }, tools: { lantern: true } });
  switchArea(C, 'cave', { x: 1560, y: 440 });
  const prism = C.entities.find((e) => e.type === 'prism');
  expeditionInteract(C, prism);
  assert.equal(calls.toasts().at(-1), '坚硬岩壳需要铁镐，先回营地炼铁');
  assert.equal(C.cool.gather, 1);
  C.tools.ironpick = true;
  C.bag.stone += capacity(C) - weight(C) - 2;
  expeditionInteract(C, prism);
  assert.equal(calls.toasts().at(-1), '需要 3 格空间，先整理背包；物资会留在原处');
  assert.deepEqual([prism.amount, C.bag.prism ?? 0, C.progress.prism], [1, 0, undefined]);
  C.bag.stone -= 1;
  expeditionInteract(C, prism);
  assert.deepEqual([prism.amount, C.bag.prism, C.bag.crystal, C.progress.prism], [0, 1, 3, true]);
  assert.equal(calls.toasts().at(-1), '取出矿心棱晶！信标的能源核心找到了。');

  const R = state({ area: 'sea', p: { x: 1400, y: 560 }, build: { sail: true } });
  landAt(R, 'ruins');
  const relic = R.entities.find((e) => e.type === 'relic');
  const guardian = R.enemies.find((c) => c.type === 'guardian');
  guardian.x = 300; // wherever it stands on the island
  R.bag.stone += capacity(R) - weight(R);
  expeditionInteract(R, relic);
  assert.equal(calls.toasts().at(-1), '遗址守卫还在守护镜片，先用长矛或弓箭击败它');
  assert.equal(relic.amount, 1);
  guardian.hp = 0;
  killEnemy(R, guardian);
  expeditionInteract(R, relic);
  assert.deepEqual([relic.amount, R.bag.lens, R.progress.lens, R.progress.guardian], [0, 1, true, true]);
  assert.equal(calls.toasts().at(-1), '获得聚光镜片！可以回螺湾修复信标了。');
});

test('same seed, same worlds, whatever order the areas are visited in', () => {
  const tour = (order) => {
    const G = state({ p: { ...DOCK } });
    for (const id of order) switchArea(G, id, { x: 1008, y: 1320 });
    return G.worlds;
  };
  const a = tour(['pine', 'tide', 'ruins', 'cave']);
  const b = tour(['cave', 'ruins', 'tide', 'pine']);
  for (const id of ['pine', 'tide', 'ruins', 'cave']) {
    assert.deepEqual(a[id], b[id], id);
    assert.deepEqual(a[id], X.makeWorld(id, state().seed), id);
  }
  assert.notDeepEqual(X.makeWorld('pine', 1).entities, X.makeWorld('pine', 2).entities);
});

test('an island keeps its state while the hero is away, over a reload, and loot is never doubled', () => {
  const G = state({ area: 'sea', p: { x: 1470, y: 1300 }, build: { boat: true }, tools: { spear: true } });
  landAt(G, 'pine');
  const tree = G.entities.find((e) => e.type === 'tree');
  G.p.x = tree.x - 20;
  G.p.y = tree.y + 2;
  G.cool.gather = 0;
  interact(G);
  const left = tree.amount;
  assert.ok(left < tree.max);
  const deer = G.enemies.find((c) => c.type === 'deer');
  deer.hp = 0;
  killEnemy(G, deer);
  const killedAt = G.worldTime;
  G.traps.push({ x: 500, y: 500, hits: 2 });

  G.p.x = 1008;
  G.p.y = 1340;
  sail(G);
  assert.equal(G.enemies.length, 0, 'the sea has no creatures');
  const saved = JSON.parse(JSON.stringify(G));
  const L = initExpedition(saved);
  assert.equal(L.area, 'sea');
  L.p.x = 1470;
  L.p.y = 1300;
  landAt(L, 'pine');
  const again = L.entities.find((e) => e.id === tree.id);
  assert.equal(again.amount, left);
  assert.equal(L.entities.filter((e) => e.type === 'loot').length, 1);
  assert.deepEqual(L.traps, [{ x: 500, y: 500, hits: 2 }]);
  assert.equal(L.enemies, L.worlds.pine.enemies, 'the lists are the world\'s own');
  const back = L.enemies.find((c) => c.id === deer.id);
  assert.equal(back.hp, 0, 'dead until its time');
  L.worldTime = killedAt + 180;
  updateWildlife(L, DT);
  assert.deepEqual([back.hp, back.x, back.y], [46, back.homeX, back.homeY]);
});

test('a save made anywhere loads into that area, on its own terrain', () => {
  for (const id of ['sea', 'pine', 'tide', 'cave', 'ruins']) {
    const G = state({ p: { ...DOCK } });
    const area = X.areas.find((a) => a.id === id);
    const point = area.spawn || { x: 450, y: 1372 };
    switchArea(G, id, point);
    generateTerrain('home'); // as a fresh page would have it
    const L = readyForPlay(initExpedition(JSON.parse(JSON.stringify(G))));
    assert.equal(L.area, id);
    assert.equal(L.entities, L.worlds[id].entities, id);
    assert.equal(L.entities.length, G.entities.length, id);
    assert.equal(isLand(point.x, point.y), id !== 'sea', id);
    update(L, DT, input());
    assert.deepEqual([L.area, L.p.x, L.p.y], [id, point.x, point.y], id);
  }
});
