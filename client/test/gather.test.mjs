import { test, afterEach } from 'node:test';
import assert from 'node:assert/strict';
import { nearest, interact, interactionTarget, collectBatch } from '../src/sim/gather.js';
import { cleanLoot } from '../src/sim/loot.js';
import { worldNow } from '../src/sim/clock.js';
import { weight } from '../src/sim/stores.js';
import { installPort } from '../src/sim/port.js';
import { expeditionInteract } from '../src/sim/voyage.js';
import { shelterTypes } from '../src/data/shelters.js';
import { state, input, recorder, resetPort, run } from './tick-fixture.mjs';

afterEach(resetPort);

const CAMP = { x: 1008, y: 954 };
const AT = { x: 1300, y: 700 };

function node(type, dx, dy = 0, extra = {}) {
  return { id: `${type}-${dx}-${dy}`, type, x: AT.x + dx, y: AT.y + dy, amount: 8, max: 8, ready: 0, ...extra };
}

// A hero at AT with only the given things around and an empty bag.
function scene(entities, patch = {}) {
  const G = state({ p: { ...AT }, ...patch });
  G.entities = entities;
  for (const k of Object.keys(G.bag)) G.bag[k] = 0;
  G.shelters = patch.shelters || [];
  return G;
}

test('the target: nearest thing in reach, and the places that override it', () => {
  const tree = node('tree', 30);
  const rock = node('rock', -20);
  assert.equal(nearest(scene([tree, rock])), rock);
  assert.equal(nearest(scene([tree, { ...rock, amount: 0 }])), tree, 'spent nodes are skipped');
  assert.equal(nearest(scene([node('tree', 43)])), null, 'reach is strict');
  assert.equal(nearest(scene([node('tree', 42.9)])).type, 'tree');

  // 40 from a tree and 41 from the camp point: the camp wins.
  const hero = { x: CAMP.x, y: CAMP.y - 41 };
  const G = state({ p: hero });
  G.entities = [{ type: 'tree', x: hero.x + 40, y: hero.y, amount: 5 }];
  assert.equal(nearest(G).type, 'campSite');

  // E at the camp site builds the fire from its recipe.
  G.build.fire = false;
  for (const k of Object.keys(G.bag)) G.bag[k] = 0;
  Object.assign(G.bag, { wood: 8, stone: 5 });
  interact(G);
  assert.equal(G.build.fire, true);
  assert.deepEqual([G.bag.wood, G.bag.stone, G.cool.gather], [0, 0, 0.7]);
  assert.equal(nearest(G).type, 'camp');

  // The storage chest within 36 and closer than the camp point replaces it.
  G.p = { ...G.p, x: 946 + 10, y: 994 };
  assert.equal(nearest(G).type, 'campStorage');

  // A shelter in reach beats everything; the last one in the list wins.
  const S = scene([node('tree', 5)], {
    shelters: [
      { id: 'near', type: 'tent', area: 'home', x: AT.x + 10, y: AT.y, hp: 1 },
      { id: 'last', type: 'tent', area: 'home', x: AT.x + 30, y: AT.y, hp: 1 },
      { id: 'other-island', type: 'tent', area: 'pine', x: AT.x, y: AT.y, hp: 1 },
    ],
  });
  assert.equal(nearest(S).id, 'last');
});

test('a drop in reach is taken before a shelter or the camp beside it; one that does not fit leaves the place', () => {
  const places = [
    ...Object.keys(shelterTypes).map((type) => [type, AT, (G) => {
      G.shelters = [{ id: `s-1-${type}`, type, area: 'home', x: AT.x, y: AT.y, hp: shelterTypes[type].hp, stock: {} }];
    }]),
    ['camp fire', CAMP, (G) => { G.build.fire = true; }],
  ];
  // Where the drop lies against the place, and where the hero stands.
  const spots = [
    ['on the foot point', { x: 0, y: 0 }, { x: 0, y: 20 }],
    ['beside it, hero nearer the place', { x: 30, y: 0 }, { x: 5, y: 0 }],
    ['beside it, hero on the drop', { x: -30, y: 10 }, { x: -30, y: 10 }],
  ];
  for (const [place, at, build] of places) {
    for (const [where, dropAt, heroAt] of spots) {
      const what = `${place}, ${where}`;
      const opened = [];
      recorder();
      installPort({ openPlace: (kind) => opened.push(kind) });
      const drop = { id: 'drop-1-w', type: 'loot', x: at.x + dropAt.x, y: at.y + dropAt.y, amount: 1, max: 1, loot: { meat: 2, hide: 1 }, expiresAt: 1e9 };
      const G = scene([drop], { p: { x: at.x + heroAt.x, y: at.y + heroAt.y } });
      build(G);
      const placeType = place === 'camp fire' ? 'camp' : 'shelter';
      assert.equal(nearest(G), drop, what);
      interact(G);
      assert.deepEqual([G.bag.meat, G.bag.hide, drop.amount, opened], [2, 1, 0, []], what);
      G.cool.gather = 0;
      interact(G);
      assert.deepEqual(opened, [placeType], `${what}: once taken, E opens the place again`);

      // A full bag: the place stays the target, so room can be made there.
      const full = scene([{ ...drop, amount: 1 }], { p: G.p });
      build(full);
      full.bag.wood = 98;
      assert.equal(nearest(full).type, placeType, `${what}, full bag`);
    }
  }
  // Away from any place the nearest thing still wins, drop or not.
  const tree = node('tree', 5);
  assert.equal(nearest(scene([tree, { id: 'd', type: 'loot', x: AT.x + 20, y: AT.y, amount: 1, loot: { meat: 1 } }])), tree);
});

test('basic yields by tool, capped by the node, with regrowth and cooldowns', () => {
  const cases = [
    // [type, tools, amount, item, added, cooldown, sound]
    ['tree', {}, 8, 'wood', 1, 0.7, 'chop'],
    ['tree', { axe: true }, 8, 'wood', 3, 0.34, 'chop'],
    ['tree', { axe: true, ironaxe: true }, 8, 'wood', 5, 0.34, 'chop'],
    ['tree', { ironaxe: true }, 2, 'wood', 2, 0.34, 'chop'],
    ['rock', {}, 8, 'stone', 1, 0.55, 'mine'],
    ['rock', { pick: true }, 8, 'stone', 3, 0.55, 'mine'],
    ['rock', { ironpick: true }, 8, 'stone', 5, 0.55, 'mine'],
    ['ore', { pick: true }, 8, 'ore', 2, 0.55, 'mine'],
    ['bush', {}, 8, 'berry', 2, 0.55, 'pickup'],
    ['fiber', {}, 1, 'fiber', 1, 0.55, 'pickup'],
    ['herb', {}, 8, 'herb', 2, 0.6, 'pickup'],
    ['shell', {}, 8, 'pearl', 1, 0.6, 'pickup'],
    ['coal', { pick: true }, 8, 'coal', 2, 0.6, 'mine'],
    ['crystal', { ironpick: true }, 8, 'crystal', 4, 0.6, 'mine'],
    ['reed', {}, 8, 'fiber', 2, 0.6, 'pickup'],
  ];
  for (const [type, tools, amount, item, added, cool, sound] of cases) {
    const calls = recorder();
    const e = node(type, 10, 0, { amount });
    const G = scene([e], { tools: { ...tools } });
    interact(G);
    assert.equal(G.bag[item], added, type);
    assert.equal(e.amount, amount - added, type);
    assert.equal(G.cool.gather, cool, type);
    assert.deepEqual(calls.of('sound')[0]?.[0], sound, type);
  }

  // Two wood left with the iron axe: both taken, regrown to max 360 s later.
  const e = node('tree', 10, 0, { amount: 2 });
  const G = scene([e], { tools: { ironaxe: true } });
  interact(G);
  assert.equal(e.amount, 0);
  assert.equal(e.ready, worldNow(G) + 360);
  G.worldTime = e.ready - 0.1;
  run(G, 0.05);
  assert.equal(e.amount, 0);
  run(G, 0.05);
  assert.equal(e.amount, 8);
});

test('refusals change nothing but the cooldown', () => {
  const cases = [
    // [what, entities, tools, bag, toast, cooldown]
    ['nothing near', [], {}, {}, '靠近树木、石头或浆果，再按 E 采集', 0.6],
    ['ore bare-handed', [node('ore', 10)], {}, {}, '铜矿需要石镐：按 C 打开制作', 1],
    ['coal bare-handed', [node('coal', 10)], {}, {}, '矿脉需要石镐或铁镐', 1],
    ['fish without a spear', [node('fish', 10, 0, { amount: 99 })], {}, {}, '先制作长矛，才能在浅滩捕鱼', 1],
    ['full bag at a rock', [node('rock', 10)], { pick: true }, { wood: 100 }, '背包满了：回营地存放，或点击背包整理', 0.55],
    ['chest with 3 free', [node('chest', 10, 0, { amount: 1 })], {}, { wood: 97 }, '物资箱需要 5 格背包空间（任务物不占负重），先存放或整理物资', 1],
  ];
  for (const [what, entities, tools, items, toast, cool] of cases) {
    const calls = recorder();
    const G = scene(structuredClone(entities), { tools: { ...tools } });
    Object.assign(G.bag, items);
    G.durability = { pick: 50 };
    const before = JSON.stringify([G.bag, G.entities, G.durability]);
    interact(G);
    assert.equal(calls.toasts()[0], toast, what);
    assert.equal(G.cool.gather, cool, what);
    assert.equal(JSON.stringify([G.bag, G.entities, G.durability]), before, what);
  }
  // The cooldown holds further presses off.
  const G = scene([node('tree', 10)]);
  interact(G);
  interact(G);
  assert.equal(G.bag.wood, 1);
});

test('stone tools wear per successful use and break with a message', () => {
  const calls = recorder();
  const G = scene([node('rock', 10)], { tools: { pick: true } });
  G.durability = { pick: 1 };
  interact(G);
  assert.equal(G.bag.stone, 3, 'the last use still yields in full');
  assert.equal(G.tools.pick, false);
  assert.equal(G.durability.pick, 0);
  assert.ok(calls.toasts().includes('石镐耐久已耗尽，需要重新制作。'));
  assert.equal(calls.of('save').length, 1);

  const both = scene([node('tree', 10, 0, { amount: 100 })], { tools: { axe: true, ironaxe: true } });
  both.durability = { axe: 40 };
  for (let i = 0; i < 5; i++) {
    both.cool.gather = 0;
    interact(both);
  }
  assert.equal(both.durability.axe, 40, 'the iron axe spares the stone one');

  const mining = scene([node('iron', 10)], { tools: { pick: true } });
  mining.durability = { pick: 30 };
  interact(mining);
  assert.deepEqual([mining.bag.iron, mining.durability.pick], [2, 29]);
});

test('fishing: two fish at most every 12 seconds, one when one unit is free', () => {
  const calls = recorder();
  const spot = node('fish', 10, 0, { amount: 99 });
  const G = scene([spot], { tools: { spear: true } });
  G.durability = { spear: 100 };
  interact(G);
  assert.deepEqual([G.bag.fish, spot.amount, G.cool.fish, G.cool.gather, G.durability.spear], [2, 99, 12, 0.8, 98]);
  G.cool.gather = 0;
  interact(G);
  assert.equal(calls.toasts().at(-1), '鱼群还没聚拢，稍等一下');
  G.cool.gather = 0;
  G.cool.fish = 0;
  G.bag.wood = 97;
  interact(G);
  assert.equal(G.bag.fish, 3);
  assert.equal(calls.toasts().at(-1), '捕到 2 条鲜鱼！回篝火旁烤熟更划算');
});

test('chests and batches are all or nothing', () => {
  const calls = recorder();
  const chest = node('chest', 10, 0, { amount: 1, id: 'landmark-wreck' });
  const G = scene([chest]);
  G.bag.wood = 95;
  G.bag.part = 2;
  const w = weight(G);
  interact(G);
  assert.equal(weight(G), w + 5);
  assert.deepEqual([G.bag.part, G.bag.meal, G.bag.fiber, chest.amount], [3, 2, 3, 0]);
  assert.deepEqual(G.visited, ['landmark-wreck']);
  assert.equal(calls.toasts().at(-1), '找到信标零件！还获得了烤食和纤维');

  const H = scene([]);
  H.bag.wood = 92;
  const batch = { wood: 5, fiber: 3, part: 1 };
  assert.equal(collectBatch(H, batch, AT), true, '8 units fit exactly');
  assert.deepEqual([H.bag.wood, H.bag.fiber, H.bag.part], [97, 3, 1]);
  assert.equal(collectBatch(H, batch, AT), false);
  assert.equal(calls.toasts().at(-1), '需要 8 格空间，先整理背包；物资会留在原处');
  assert.deepEqual([H.bag.wood, H.bag.fiber, H.bag.part], [97, 3, 1]);

  const loot = node('loot', 10, 0, { amount: 1, loot: { meat: 2, hide: 1 }, expiresAt: 1e9 });
  const L = scene([loot]);
  interact(L);
  assert.deepEqual([L.bag.meat, L.bag.hide, loot.amount], [2, 1, 0]);
});

test('held E repeats at the cooldown; arriving at a tapped thing uses it', () => {
  const G = scene([node('tree', 10, 0, { amount: 100 })]);
  run(G, 2, input({ keys: { e: true } }));
  // Bare-handed: one wood every 0.7 s, starting at once: 0, 0.7, 1.4.
  assert.equal(G.bag.wood, 3);

  const H = scene([node('bush', 10)]);
  const inp = input({ pointerMove: { x: AT.x + 4, y: AT.y } });
  run(H, 0.1, inp);
  assert.equal(inp.pointerMove, null);
  assert.equal(H.bag.berry >= 2, true);
});

test('held E keeps to the thing it was pressed at until that is spent or out of reach', () => {
  // Iron 30 to the right, coal 36 to the left: the press names the iron.
  const fresh = () => {
    const iron = node('iron', 30, 0, { amount: 6, max: 6 });
    const coal = node('coal', -36, 0, { amount: 40, max: 40 });
    const G = scene([iron, coal], { tools: { pick: true } });
    return { G, iron, coal };
  };
  const held = () => input({ keys: { e: true } });

  // He drifts a little left while holding: the coal is now the nearer, the iron still in reach.
  let { G, iron, coal } = fresh();
  interact(G);
  G.p.x -= 8;
  assert.equal(nearest(G), coal, 'the coal is nearer now');
  assert.equal(interactionTarget(G), iron, 'the prompt still names the iron');
  run(G, 1.5, held());
  assert.equal(G.bag.coal, 0, 'no coal mined while the iron lasts');
  assert.equal(iron.amount, 0, 'the iron was mined out');
  // Spent, the iron gives way to the next nearest.
  run(G, 1.5, held());
  assert.ok(G.bag.coal > 0, 'then the coal');

  // Out of reach, the kept thing gives way too.
  ({ G, iron, coal } = fresh());
  interact(G);
  G.p.x -= 20;
  run(G, 1.5, held());
  assert.equal(G.bag.iron, 2, 'only the press mined iron');
  assert.ok(G.bag.coal > 0);

  // Let go, the prompt names the nearest again and the next press takes it.
  ({ G, iron, coal } = fresh());
  interact(G);
  G.p.x -= 8;
  run(G, 0.2, input());
  assert.equal(interactionTarget(G), coal);
  run(G, 1);
  interact(G);
  assert.equal(G.bag.coal, 2);
});

test('held E says a refusal once per press, while gathering repeats', () => {
  const cases = [
    // [what, entities, bag, toast, crafting panel opened]
    ['nothing in reach', [], {}, '靠近树木、石头或浆果，再按 E 采集', 0],
    ['the dock without a boat', [node('dock', 10, 0, { amount: 1 })], {}, '先在营地制作木帆船；制作中选择「航海」', 1],
    ['the cave door without a lantern', [node('portal', 10, 0, { amount: 1 })], {}, '矿洞漆黑：先用露天煤炭、铜矿和纤维制作长明矿灯', 1],
    ['coal bare-handed', [node('coal', 10)], {}, '矿脉需要石镐或铁镐', 0],
    ['fish without a spear', [node('fish', 10, 0, { amount: 99 })], {}, '先制作长矛，才能在浅滩捕鱼', 0],
    ['a chest with 3 free', [node('chest', 10, 0, { amount: 1 })], { wood: 97 }, '物资箱需要 5 格背包空间（任务物不占负重），先存放或整理物资', 0],
    ['a full bag at a tree', [node('tree', 10)], { wood: 100 }, '背包满了：回营地存放，或点击背包整理', 0],
  ];
  for (const [what, entities, items, toast, panels] of cases) {
    const calls = recorder();
    const G = scene(structuredClone(entities));
    installPort({ openPlace: (kind, t) => expeditionInteract(G, t) });
    Object.assign(G.bag, items);
    const held = input({ keys: { e: true } });
    interact(G); // the press
    run(G, 3, held);
    const said = calls.toasts();
    assert.equal(said.length, 1, `${what}: ${said.join(' | ')}`);
    assert.equal(said[0], toast, what);
    assert.equal(calls.of('openCraft').length, panels, what);
    // The next press says it again.
    run(G, 1.1);
    interact(G);
    run(G, 2, held);
    assert.equal(calls.toasts().length, 2, `${what}, second press`);
    assert.equal(calls.of('openCraft').length, 2 * panels, `${what}, second press`);
  }

  // One press, two refusals in turn: each is said once.
  const calls = recorder();
  const G = scene([node('tree', 10, 0, { amount: 100 })]);
  G.bag.wood = 97;
  interact(G);
  run(G, 3, input({ keys: { e: true } }));
  assert.equal(G.bag.wood, 100, 'gathering repeats until the bag is full');
  assert.deepEqual(calls.toasts(), ['背包满了：回营地存放，或点击背包整理']);
  G.p.x -= 200;
  run(G, 3, input({ keys: { e: true } }));
  assert.deepEqual(calls.toasts(), ['背包满了：回营地存放，或点击背包整理', '靠近树木、石头或浆果，再按 E 采集']);
});

test('loot expires with the world clock, also in worlds left behind', () => {
  const G = scene([]);
  G.time = 220;
  G.worldTime = 500;
  G.entities = [{ id: 'drop-100-c7', type: 'loot', x: 0, y: 0, amount: 1, loot: { meat: 1 } }];
  G.worlds.pine = { entities: [{ id: 'x', type: 'loot', amount: 1, expiresAt: 500 }] };
  cleanLoot(G);
  assert.ok(Math.abs(G.entities[0].expiresAt - (500 + 432 - 197.714)) < 1e-3);
  assert.equal(G.worlds.pine.entities.length, 0);
});
