import { test, afterEach } from 'node:test';
import assert from 'node:assert/strict';
import {
  canPlace, placeBuilding, beginBuild, shelterAction, nextType,
} from '../src/sim/shelters.js';
import { placementRefusal } from '../src/sim/placement.js';
import { ageFood } from '../src/sim/food.js';
import { worldNow } from '../src/sim/clock.js';
import { state, recorder, resetPort, run } from './tick-fixture.mjs';

afterEach(resetPort);

const AT = { x: 1300, y: 700 };
const CAMP = { x: 1008, y: 954 };

function scene(patch = {}) {
  const G = state({ p: { ...AT }, ...patch });
  G.entities = patch.entities || [];
  G.shelters = patch.shelters || [];
  for (const k of Object.keys(G.bag)) G.bag[k] = 0;
  return G;
}

const shelter = (type, extra = {}) => ({
  id: `s-1-${type}`, type, area: 'home', x: AT.x + 20, y: AT.y, hp: 100, fuel: 0, stock: {}, dry: null, ...extra,
});

test('placement: every rule with its edge, and the reason with the thing in the way', () => {
  const tree = (id, dx, dy, amount = 3) => ({ id, type: 'tree', x: AT.x + dx, y: AT.y + dy, amount });
  const cases = [
    // [what, hero, point, state patch, null when allowed or [reason, what it names]]
    ['open grass', AT, { x: AT.x + 60, y: AT.y }, {}, null],
    ['179 from the hero', AT, { x: AT.x + 179, y: AT.y }, {}, null],
    ['180 from the hero', AT, { x: AT.x + 180, y: AT.y }, {}, ['far', 180]],
    ['a footprint corner in the sea', { x: 1850, y: 700 }, { x: 1880, y: 700 }, {}, ['water', [[1914, 674], [1914, 726]]]],
    ['one corner on water', { x: 1700, y: 850 }, { x: 1838, y: 850 }, {}, ['water', [[1872, 824]]]],
    ['water before reach', AT, { x: 1880, y: 700 }, {}, ['water', [[1914, 674], [1914, 726]]]],
    ['north gate corridor', { x: 1008, y: 900 }, { x: 1008, y: 860 }, {}, ['camp', 'gate']],
    ['by the fence line', { x: 900, y: 1190 }, { x: 900, y: 1130 }, {}, ['camp', 'fence']],
    ['the camp fire', { x: 1008, y: 1060 }, { x: 1000, y: 960 }, {}, ['camp', 'fire']],
    ['south of the camp', { x: 1008, y: 1100 }, { x: 1008, y: 1180 }, {}, null],
    ['within 90 of the beacon', { x: 900, y: 1380 }, { x: 900, y: 1365 }, {}, ['landmark', 'beacon']],
    ['exactly 90 from the wreck', { x: 600, y: 887 }, { x: 515, y: 887 }, {}, ['landmark', 'wreck']],
    ['91 from the wreck', { x: 600, y: 887 }, { x: 516, y: 887 }, {}, null],
    ['a shelter 94 away', AT, { x: AT.x + 60, y: AT.y }, { shelters: [{ ...shelter('tent'), x: AT.x + 154, hp: 0 }] }, ['shelter', 's-1-tent']],
    ['a shelter 95 away', AT, { x: AT.x + 60, y: AT.y }, { shelters: [{ ...shelter('tent'), x: AT.x + 155 }] }, null],
    ['the nearer of two shelters', AT, { x: AT.x + 60, y: AT.y }, {
      shelters: [{ ...shelter('tent'), id: 'far', x: AT.x + 140 }, { ...shelter('hearth'), id: 'near', x: AT.x - 10 }],
    }, ['shelter', 'near']],
    ['a shelter on another island', AT, { x: AT.x + 60, y: AT.y }, { shelters: [{ ...shelter('tent'), x: AT.x + 60, area: 'pine' }] }, null],
    ['a live tree 39 away', AT, { x: AT.x + 60, y: AT.y }, { entities: [tree('t', 99, 0)] }, ['thing', 't']],
    ['a spent tree 10 away', AT, { x: AT.x + 60, y: AT.y }, { entities: [tree('t', 70, 0, 0)] }, null],
    ['the nearest live thing, spent ones passed over', AT, { x: AT.x + 60, y: AT.y }, {
      entities: [tree('a', 90, 0), tree('spent', 62, 0, 0), tree('b', 60, 25), tree('c', 30, 0)],
    }, ['thing', 'b']],
    ['a shelter before a thing', AT, { x: AT.x + 60, y: AT.y }, {
      entities: [tree('t', 65, 0)], shelters: [{ ...shelter('tent'), x: AT.x + 140 }],
    }, ['shelter', 's-1-tent']],
    ['at sea', { x: 1000, y: 800 }, { x: 1020, y: 800 }, { area: 'sea' }, ['island']],
  ];
  // What a refusal names: the reach, the corners on water, the camp's part,
  // or the id of the thing in the way.
  const named = (why) => {
    if (why.reason === 'far') return why.reach;
    if (why.reason === 'water') return why.corners.map((c) => [c.x, c.y]);
    if (why.reason === 'camp') return why.zone.kind === 'facility' ? why.zone.id : why.zone.kind;
    return why.thing?.id;
  };
  for (const [what, hero, point, patch, expected] of cases) {
    const G = scene({ ...patch, p: { ...hero } });
    assert.equal(canPlace(G, point), expected === null, what);
    const why = placementRefusal(G, point);
    assert.deepEqual(why && [why.reason, named(why)].slice(0, expected?.length), expected, what);
  }
});

test('placing: refusals take nothing; a built shelter is paid and recorded', () => {
  const calls = recorder();
  const G = scene();
  G.bag.wood = 12;
  G.bag.fiber = 7;
  assert.equal(placeBuilding(G, 'tent', { x: AT.x + 300, y: AT.y }), false);
  assert.equal(calls.toasts().at(-1), '选择180米内的平坦空地，避开资源、地标与已有建筑');
  assert.equal(placeBuilding(G, 'tent', { x: AT.x + 60, y: AT.y }), false);
  assert.equal(calls.toasts().at(-1), '材料不足，未消耗任何物资');
  assert.deepEqual([G.bag.wood, G.bag.fiber, G.shelters.length], [12, 7, 0]);

  G.bag.fiber = 8;
  assert.equal(placeBuilding(G, 'tent', { x: AT.x + 60.4, y: AT.y - 0.6 }, 1700000000000), true);
  assert.deepEqual(G.shelters[0], {
    id: 's-1700000000000-0', type: 'tent', area: 'home', x: AT.x + 60, y: AT.y - 1, hp: 180, fuel: 0, stock: {}, dry: null,
  });
  assert.deepEqual([G.bag.wood, G.bag.fiber, G.stats.built], [0, 0, 1]);
  assert.equal(calls.toasts().at(-1), '帆布棚搭建完成，靠近按 E 管理');

  G.bag.wood = 5;
  G.bag.stone = 4;
  placeBuilding(G, 'hearth', { x: AT.x - 60, y: AT.y });
  assert.equal(G.shelters[1].fuel, 100, 'a new hearth starts burning');

  // Entering placement: islands only, dwellings upgrade rather than place,
  // the icebox and rack need the workbench, and the saved list has a ceiling.
  assert.equal(beginBuild(scene({ area: 'cave', p: { x: 1000, y: 700 } }), 'tent'), false);
  assert.equal(calls.toasts().at(-1), '请在岛屿上搭建营地');
  assert.equal(beginBuild(G, 'hut'), false);
  assert.equal(beginBuild(G, 'icebox'), false);
  assert.equal(calls.toasts().at(-1), '先建工作台，解锁进阶设施');
  G.build.bench = true;
  assert.equal(beginBuild(G, 'icebox'), true);
  assert.equal(calls.toasts().at(-1), '选择空地搭建保鲜箱 · 点击放置 / Esc 取消');
  G.shelters = Array.from({ length: 100 }, (_, i) => ({ ...shelter('tent'), id: `s-${i}`, area: 'pine' }));
  assert.equal(beginBuild(G, 'tent'), false);
});

test('shelter actions: costs, refusals and what each changes', () => {
  const cases = [
    // [what, shelter, bag, action, key, result, check]
    ['repair at full still costs', shelter('tent', { hp: 180 }), { wood: 3, stone: 2 }, 'repair', null, 'done',
      (G, s) => assert.deepEqual([s.hp, G.bag.wood, G.bag.stone], [180, 0, 0])],
    ['repair short', shelter('tent', { hp: 0 }), { wood: 3, stone: 1 }, 'repair', null, 'refused', (G, s) => assert.equal(s.hp, 0)],
    ['a broken tent cannot upgrade', shelter('tent', { hp: 0 }), {}, 'upgrade', null, 'refused', (G, s) => assert.equal(s.type, 'tent')],
    ['upgrade needs the workbench', shelter('tent'), { plank: 6, rope: 2, hide: 3 }, 'upgrade', null, 'refused',
      (G, s) => assert.equal(G.bag.plank, 6)],
    ['a damaged tent becomes a whole hut', shelter('tent', { hp: 20, fuel: 30, stock: { wood: 2 } }), { plank: 6, rope: 2, hide: 3 }, 'upgrade', null, 'done',
      (G, s) => assert.deepEqual([s.type, s.hp, s.fuel, s.stock.wood, s.id], ['hut', 360, 30, 2, 's-1-tent']), { bench: true }],
    ['a lodge has nothing above it', shelter('lodge'), {}, 'upgrade', null, 'none', () => {}, { bench: true }],
    ['fuel caps at 600', shelter('hearth', { fuel: 550 }), { wood: 2 }, 'fuel', null, 'done', (G, s) => assert.equal(s.fuel, 600)],
    ['fuel short', shelter('lodge'), { wood: 1 }, 'fuel', null, 'refused', (G, s) => assert.equal(s.fuel, 0)],
    ['cook on a cold hearth', shelter('hearth'), { meat: 1 }, 'cook', null, 'refused', (G) => assert.equal(G.bag.meat, 1)],
    ['cook', shelter('hearth', { fuel: 50 }), { meat: 2 }, 'cook', null, 'done', (G) => assert.deepEqual([G.bag.meat, G.bag.venison], [1, 1])],
    ['hang meat', shelter('dryer'), { meat: 3 }, 'dry', null, 'done', (G, s) => assert.deepEqual([G.bag.meat, s.dry], [1, worldNow(G)])],
    ['hang without meat', shelter('dryer'), { meat: 1 }, 'dry', null, 'refused', (G, s) => assert.equal(s.dry, null)],
    ['rest when hungry', shelter('tent'), {}, 'rest', null, 'refused', () => {}, { hunger: 19 }],
    ['store keeps food in the bag', shelter('hut'), { wood: 4, part: 1, berry: 2, salt: 1 }, 'store', null, 'done',
      (G, s) => assert.deepEqual([s.stock, G.bag.berry, G.bag.wood], [{ wood: 4, part: 1, salt: 1 }, 2, 0])],
    ['take stops at the free room, quest items too', shelter('tent', { stock: { part: 1, wood: 9 } }), { stone: 100 }, 'take', 'part', 'done',
      (G, s) => assert.deepEqual([s.stock.part, G.bag.part], [1, 0])],
    ['take', shelter('tent', { stock: { wood: 9 } }), { stone: 95 }, 'take', 'wood', 'done',
      (G, s) => assert.deepEqual([s.stock.wood, G.bag.wood, G.stats.gathered], [4, 5, 0])],
    ['broken box', shelter('tent', { hp: 0, stock: { wood: 9 } }), {}, 'take', 'wood', 'refused', (G, s) => assert.equal(s.stock.wood, 9)],
  ];
  for (const [what, s, items, action, key, result, check, extra = {}] of cases) {
    const calls = recorder();
    const G = scene({ shelters: [structuredClone(s)] });
    Object.assign(G.bag, items);
    G.stats.gathered = 0;
    if (extra.bench) G.build.bench = true;
    if (extra.hunger !== undefined) G.p.hunger = extra.hunger;
    assert.equal(shelterAction(G, s.id, action, key), result, what);
    check(G, G.shelters[0]);
    if (result === 'refused') assert.equal(calls.of('save').length, 0, what);
  }
  const far = scene({ shelters: [{ ...shelter('tent'), x: AT.x + 66 }] });
  assert.equal(shelterAction(far, 's-1-tent', 'repair'), false, 'more than 65 away');
  assert.equal(nextType('hut'), 'lodge');
});

test('resting, drying and the icebox over time', () => {
  const G = scene({ shelters: [shelter('tent'), shelter('dryer', { id: 'rack', x: AT.x - 20 }), shelter('hearth', { id: 'h', fuel: 40, area: 'pine' })] });
  G.fuel = 100;
  G.p.hunger = 50;
  G.p.sanity = 10;
  G.bag.meat = 2;
  const t0 = worldNow(G);
  assert.equal(shelterAction(G, 's-1-tent', 'rest'), 'done');
  assert.deepEqual([G.p.hunger, G.p.sanity, worldNow(G) - t0, G.fuel, G.shelters[2].fuel], [38, 38, 60, 40, 0]);
  assert.equal(G.freshness.bag.meat, 60, 'food aged through the rest');

  G.p.hunger = 90;
  G.bag.meat = 2;
  shelterAction(G, 'rack', 'dry');
  G.worldTime += 179;
  assert.equal(shelterAction(G, 'rack', 'dry'), 'none', 'still drying');
  G.worldTime += 1;
  G.bag.stone = 99;
  assert.equal(shelterAction(G, 'rack', 'dry'), 'refused');
  G.bag.stone = 98;
  assert.equal(shelterAction(G, 'rack', 'dry'), 'done');
  assert.deepEqual([G.bag.jerky, G.shelters[1].dry], [2, null]);

  // Food in an intact icebox ages at a fifth; the box keeps the older age.
  const I = scene({ shelters: [shelter('icebox', { stock: {}, ages: { fish: 300 } })] });
  I.bag.fish = 3;
  I.freshness.bag.fish = 100;
  assert.equal(shelterAction(I, 's-1-icebox', 'food'), 'done');
  assert.deepEqual([I.shelters[0].stock.fish, I.shelters[0].ages.fish, I.bag.fish], [3, 100, 0]);
  ageFood(I, 50);
  assert.equal(I.shelters[0].ages.fish, 110);
});

test('a full day of tent rain and hearth fuel in the tick', () => {
  const G = scene({ time: 2 * 240 + 100, shelters: [shelter('tent', { hp: 180 }), shelter('hearth', { id: 'h', x: AT.x - 30, fuel: 5 })] });
  G.p.hunger = 100;
  run(G, 10);
  assert.ok(Math.abs(G.shelters[0].hp - (180 - 0.35)) < 1e-6, 'a tent wears 0.035 a second in the rain');
  assert.equal(G.shelters[1].fuel, 0);
});
