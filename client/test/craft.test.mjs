import { test, afterEach } from 'node:test';
import assert from 'node:assert/strict';
import { craft, recipes, recipeState, craftingList, recipeById } from '../src/sim/craft.js';
import { CRAFT_GROUPS } from '../src/data/recipes.js';
import { itemKeys } from '../src/sim/items.js';
import { recorder, resetPort, stocked } from './tick-fixture.mjs';

afterEach(resetPort);

const AWAY = { x: 1300, y: 700 };

const setup = stocked;

const PLENTY = { wood: 30, stone: 30, fiber: 30, ore: 10, berry: 6 };

test('the catalogue: 31 recipes in order, groups, and costs of known items', () => {
  assert.deepEqual(recipes.map((r) => r.id), [
    'axe', 'pick', 'spear', 'fire', 'bench', 'bag', 'coat', 'wall', 'trap', 'meal',
    'bow', 'arrow', 'rope', 'plank', 'leather', 'kiln', 'ingot', 'lantern', 'ironpick', 'ironaxe',
    'armor', 'pack', 'boat', 'cloth', 'sail', 'venison', 'stew', 'bandage', 'farm', 'torch', 'compostSeed',
  ]);
  const ids = (group) => recipes.filter((r) => r.group === group).map((r) => r.id);
  assert.deepEqual(ids('探索'), ['lantern', 'ironpick', 'ironaxe', 'pack', 'torch']);
  assert.deepEqual(ids('工具'), ['axe', 'pick', 'spear', 'bag', 'coat', 'trap']);
  assert.deepEqual(ids('营地'), ['fire', 'bench', 'wall', 'farm', 'compostSeed']);
  assert.deepEqual(ids('食物'), ['meal', 'venison', 'stew', 'bandage']);
  for (const r of recipes) {
    assert.ok(CRAFT_GROUPS.includes(r.group), r.id);
    for (const k of [...Object.keys(r.cost), ...Object.keys(r.output || {})]) assert.ok(itemKeys.includes(k), `${r.id}: ${k}`);
    if (r.req) assert.ok(recipeById(r.req)?.type === 'build', r.id);
  }
});

test('checks run in their fixed order; the first failing one speaks and nothing changes', () => {
  const cases = [
    // [what, recipe, setup, toast]
    ['owned tool, even with nothing to pay', 'axe', { tools: { axe: true }, p: AWAY }, '已经制作过了'],
    ['built structure', 'fire', { build: { fire: true }, bag: PLENTY }, '已经制作过了'],
    ['structure needs the fire before the place', 'bench', { p: AWAY }, '需要先建造营地篝火'],
    ['needs the bench', 'bag', { build: { fire: true }, bag: PLENTY }, '需要先建造工作台'],
    ['needs the kiln', 'ingot', { build: { fire: true, bench: true }, bag: { iron: 2, coal: 1 } }, '需要先建造石砌熔炉'],
    ['needs the boat', 'sail', { build: { fire: true, bench: true }, bag: { cloth: 4, ingot: 4, pearl: 2 } }, '需要先建造木帆船'],
    ['structure away from camp before materials', 'fire', { p: AWAY }, '请回到螺湾南岸营地附近制作'],
    ['the bow is not made away from camp', 'bow', { build: { fire: true, bench: true }, bag: PLENTY, p: AWAY }, '请回到螺湾南岸营地附近制作'],
    ['meal away from camp before the fire', 'meal', { build: { fire: true }, bag: { fish: 1 }, p: AWAY }, '请回到螺湾南岸营地附近制作'],
    ['meal with the fire out, everything else ready', 'meal', { build: { fire: true }, bag: { fish: 2 } }, '篝火熄灭了，先添加木材'],
    ['cooking with the fire out before the cost', 'stew', { build: { fire: true } }, '篝火熄灭了，先添加木材'],
    ['meal with neither fish nor three berries', 'meal', { build: { fire: true }, fuel: 50, bag: { berry: 2 } }, '需要1条鲜鱼或3颗浆果'],
    ['short of one material', 'spear', { bag: { wood: 7, stone: 4, fiber: 2 } }, '材料还不够，所需材料已列在配方中'],
    ['camp stock does not count away from camp', 'axe', { storage: { wood: 4, stone: 3 }, p: AWAY }, '材料还不够，所需材料已列在配方中'],
    ['product does not fit', 'arrow', { bag: { wood: 90, stone: 5, fiber: 5 } }, '成品装不下，先存放一些材料'],
  ];
  for (const [what, id, patch, toast] of cases) {
    const calls = recorder();
    const G = setup(patch);
    const before = structuredClone(G);
    assert.equal(craft(G, id), false, what);
    assert.deepEqual(calls.toasts(), [toast], what);
    assert.deepEqual(G, before, `${what}: state untouched`);
    assert.equal(calls.of('save').length, 0, what);
  }
});

test('silent refusals: no run, defeated, rescued, unknown recipe', () => {
  for (const [what, patch, id, started] of [
    ['no run', {}, 'axe', false],
    ['defeated', { dead: true }, 'axe', true],
    ['rescued', { won: true }, 'axe', true],
    ['unknown id', {}, 'goldenaxe', true],
  ]) {
    const calls = recorder();
    const G = setup({ bag: PLENTY, ...patch });
    const before = structuredClone(G);
    assert.equal(craft(G, id, started), false, what);
    assert.equal(calls.length, 0, what);
    assert.deepEqual(G, before, what);
  }
});

test('making: payment, effects, output, sound and save', () => {
  const cases = [
    // [what, recipe, setup, check(G), sound]
    ['stone axe', 'axe', { bag: { wood: 5, stone: 3 } }, (G) => {
      assert.equal(G.tools.axe, true);
      assert.equal(G.durability.axe, 100);
      assert.equal(G.bag.wood, 1);
      assert.equal(G.bag.stone, 0);
    }, 'craft'],
    ['broken axe is made again at full cost', 'axe', { bag: { wood: 4, stone: 3 }, tools: { axe: false }, durability: { axe: 0 } }, (G) => {
      assert.equal(G.tools.axe, true);
      assert.equal(G.durability.axe, 100);
    }, 'craft'],
    ['camp fire starts with 110 s of fuel', 'fire', { bag: { wood: 8, stone: 5 }, fuel: 3 }, (G) => {
      assert.equal(G.build.fire, true);
      assert.equal(G.fuel, 110);
    }, 'build'],
    ['trap at the hero on an expedition island once the bench stands', 'trap',
      { area: 'pine', p: { x: 1000, y: 700 }, build: { fire: true, bench: true }, bag: { wood: 4, stone: 2, fiber: 2 } }, (G) => {
        assert.deepEqual(G.traps.at(-1), { x: 1000, y: 700, hits: 2 });
      }, 'build'],
    ['rope into the bag from storage near camp', 'rope', { build: { fire: true, bench: true }, storage: { fiber: 6 } }, (G) => {
      assert.equal(G.bag.rope, 2);
      assert.equal(G.storage.fiber, 0);
    }, 'craft'],
    ['arrows anywhere', 'arrow', { p: AWAY, bag: { wood: 2, stone: 1, fiber: 1 } }, (G) => {
      assert.equal(G.bag.arrow, 8);
    }, 'craft'],
    ['meal takes a fish before berries', 'meal', { build: { fire: true }, fuel: 30, bag: { fish: 2, berry: 6 } }, (G) => {
      assert.deepEqual([G.bag.fish, G.bag.berry, G.bag.meal], [1, 6, 1]);
    }, 'craft'],
    ['meal from stored berries at camp', 'meal', { build: { fire: true }, fuel: 30, storage: {}, cellar: { berry: 3 } }, (G) => {
      assert.deepEqual([G.cellar.berry, G.bag.meal], [0, 1]);
    }, 'craft'],
    ['the enlarged bag', 'bag', { build: { fire: true, bench: true }, bag: { wood: 8, fiber: 10 } }, (G) => {
      assert.equal(G.tools.bag, true);
      assert.equal(G.durability.bag, undefined);
    }, 'craft'],
    ['compost to seeds', 'compostSeed', { p: AWAY, bag: { compost: 3 } }, (G) => {
      assert.deepEqual([G.bag.compost, G.bag.seed], [0, 2]);
    }, 'craft'],
  ];
  for (const [what, id, patch, check, sound] of cases) {
    const calls = recorder();
    const G = setup(patch);
    const gathered = G.stats.gathered;
    const out = Object.values(recipeById(id).output || {}).reduce((a, b) => a + b, 0);
    assert.equal(craft(G, id), true, what);
    check(G);
    assert.equal(G.stats.gathered - gathered, out, `${what}: gains counted`);
    assert.deepEqual(calls.toasts(), [`制作完成：${recipeById(id).name}`], what);
    assert.deepEqual(calls.of('sound'), [[sound, { world: false }]], what);
    assert.equal(calls.of('burst')[0][2], 12, what);
    assert.equal(calls.of('save').length, 1, what);
  }
});

test('one payment makes one thing: a second click on a tool is refused', () => {
  const calls = recorder();
  const G = setup({ bag: { wood: 8, stone: 6 } });
  assert.equal(craft(G, 'axe'), true);
  assert.equal(craft(G, 'axe'), false);
  assert.deepEqual([G.bag.wood, G.bag.stone], [4, 3]);
  assert.equal(calls.toasts().at(-1), '已经制作过了');
});

test('room for the product counts what the cost frees from the bag', () => {
  const full = { wood: 6, stone: 44, fiber: 50 }; // 100 of 100
  const cases = [
    // [what, recipe, setup, made]
    ['full bag, 6 wood freed for 3 planks', 'plank', { bag: full }, true],
    ['full bag, 2 wood freed for 8 arrows, rest in storage', 'arrow', { bag: { wood: 6, ore: 94 }, storage: { stone: 5, fiber: 5 } }, false],
    ['96 carried: 4 freed, 8 in, exactly full', 'arrow', { bag: { wood: 2, stone: 1, fiber: 1, ore: 92 } }, true],
    ['97 carried: one over', 'arrow', { bag: { wood: 2, stone: 1, fiber: 1, ore: 93 } }, false],
    ['quest items weigh nothing', 'arrow', { bag: { wood: 2, stone: 1, fiber: 1, ore: 92, part: 3 } }, true],
    ['very large stored counts', 'plank', { storage: { wood: 10_000_000 } }, true],
  ];
  for (const [what, id, patch, made] of cases) {
    recorder();
    const G = setup({ build: { fire: true, bench: true }, ...patch });
    assert.equal(craft(G, id), made, what);
  }
});

test('recipe states: labels and ranks agree with the checks', () => {
  const cases = [
    // [what, recipe, setup, label, rank]
    ['owned durable tool', 'pick', { tools: { pick: true }, durability: { pick: 37 } }, '耐久 37%', 3],
    ['owned other tool', 'bow', { tools: { bow: true } }, '✓ 已拥有', 3],
    ['built structure', 'fire', { build: { fire: true } }, '✓ 已拥有', 3],
    ['locked', 'kiln', { build: { fire: true }, bag: PLENTY }, '需工作台', 2],
    ['short of materials', 'axe', {}, '材料不足', 1],
    ['broken tool, short', 'axe', { tools: { axe: false }, durability: { axe: 0 } }, '材料不足', 1],
    ['ready', 'axe', { bag: PLENTY }, '可制作', 0],
    ['away from camp', 'fire', { bag: PLENTY, p: AWAY }, '需回营地', 2],
    ['fire out', 'meal', { build: { fire: true }, bag: { berry: 3 } }, '需添柴', 2],
    ['meal without food: missing wins over the fire', 'meal', { build: { fire: true } }, '材料不足', 1],
    ['no room', 'arrow', { bag: { wood: 90, stone: 5, fiber: 5 } }, '背包空间不足', 2],
    ['repeat recipes are never done', 'rope', { build: { fire: true, bench: true }, bag: { fiber: 6 } }, '可制作', 0],
  ];
  for (const [what, id, patch, label, rank] of cases) {
    const s = recipeState(setup(patch), recipeById(id));
    assert.deepEqual([s.label, s.rank], [label, rank], what);
  }
  const G = setup({ build: { fire: true }, bag: { fish: 1, berry: 3 }, fuel: 10 });
  assert.deepEqual(recipeState(G, recipeById('meal')).cost, { fish: 1 });
});

test('crafting list: ranked, catalogue order within a rank, filtered by group', () => {
  const G = setup({ bag: { berry: 3 } });
  const list = craftingList(G);
  assert.equal(list.length, 31);
  assert.ok(list.every((c) => c.state.rank > 0), 'nothing is ready at the start');
  assert.deepEqual(list.filter((c) => c.state.rank === 1).map((c) => c.recipe.id),
    ['axe', 'pick', 'spear', 'fire', 'arrow', 'bandage', 'torch', 'compostSeed']);
  assert.equal(list[0].recipe.id, 'axe');
  assert.equal(list[8].recipe.id, 'bench');
  Object.assign(G.bag, { wood: 5, stone: 5 });
  G.tools.axe = true;
  // The iron tools keep their expedition group and are found beside the stone ones too.
  assert.deepEqual(craftingList(G, '工具').map((c) => c.recipe.id), ['pick', 'spear', 'bag', 'coat', 'trap', 'ironpick', 'ironaxe', 'axe']);
  assert.deepEqual(craftingList(G, '探索').map((c) => c.recipe.id), ['torch', 'lantern', 'ironpick', 'ironaxe', 'pack']);
  assert.equal(recipeById('ironpick').group, '探索');
  assert.equal(craftingList(G).filter((c) => c.recipe.id === 'ironpick').length, 1, 'listed once under 全部');
});
