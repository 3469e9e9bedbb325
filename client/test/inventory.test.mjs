import { test, afterEach } from 'node:test';
import assert from 'node:assert/strict';
import {
  addItem, spend, capacity, weight, deposit, withdraw, storeAll, transferCount, moveStock, canDeposit,
} from '../src/sim/stores.js';
import { eat, discard, ageFood, foodFreshness } from '../src/sim/food.js';
import { state, recorder, resetPort, close } from './tick-fixture.mjs';

afterEach(resetPort);

const CAMP = { x: 1008, y: 954 };
const AWAY = { x: 1300, y: 700 };
// Day 1 is mild; day 11 is in the frost season and day 16 in the dry one.
const FROST = 10 * 240 + 100;
const DRY = 15 * 240 + 100;

function bag(G, items) {
  for (const k of Object.keys(G.bag)) G.bag[k] = 0;
  Object.assign(G.bag, items);
  return G;
}

test('weight counts every unit but quest items; the larger pack replaces the bag', () => {
  const G = bag(state(), { wood: 60, stone: 30, part: 3 });
  assert.equal(weight(G), 90);
  assert.equal(capacity(G), 100);
  G.tools.bag = true;
  assert.equal(capacity(G), 140);
  assert.equal(addItem(G, 'wood', 60), 50);
  G.tools.pack = true;
  assert.equal(capacity(G), 220);
});

test('addItem: room, quest items, unknown keys, ages and the gathered count', () => {
  const cases = [
    // [what, bag, key, n, added, toast]
    ['fits whole', { wood: 10 }, 'stone', 5, 5, false],
    ['cut to the free room', { wood: 98 }, 'stone', 5, 2, false],
    ['exactly full', { wood: 100 }, 'stone', 1, 0, true],
    ['quest item into a full bag', { wood: 100 }, 'part', 1, 1, false],
    ['unknown key', {}, 'gold', 3, 0, false],
    ['zero asked', {}, 'wood', 0, 0, true],
  ];
  for (const [what, items, key, n, added, toasted] of cases) {
    const calls = recorder();
    const G = bag(state(), items);
    const before = G.stats.gathered;
    assert.equal(addItem(G, key, n), added, what);
    assert.equal(G.stats.gathered - before, added, what);
    assert.equal(calls.toasts().includes('背包满了：回营地存放，或点击背包整理'), toasted, what);
  }
  const G = bag(state(), { berry: 2 });
  G.freshness.bag.berry = 200;
  addItem(G, 'berry', 3);
  assert.equal(G.freshness.bag.berry, 200, 'units joining a stack take its age');
  G.bag.fish = 0;
  G.freshness.bag.fish = 77;
  addItem(G, 'fish', 1);
  assert.equal(G.freshness.bag.fish, 0, 'a new stack starts fresh');
});

test('spend pays from the bag, then the camp stores near the camp only', () => {
  const near = bag(state({ p: CAMP }), { wood: 4 });
  near.storage.wood = 20;
  assert.equal(spend(near, { wood: 10 }), true);
  assert.deepEqual([near.bag.wood, near.storage.wood], [0, 14]);

  const away = bag(state({ p: AWAY }), { wood: 4 });
  away.storage.wood = 20;
  assert.equal(spend(away, { wood: 10, stone: 0 }), false);
  assert.deepEqual([away.bag.wood, away.storage.wood], [4, 20]);

  // One short entry refuses the whole cost.
  const short = bag(state({ p: CAMP }), { wood: 10, stone: 1 });
  assert.equal(spend(short, { wood: 5, stone: 2 }), false);
  assert.equal(short.bag.wood, 10);

  // The cellar pays last and an emptied food stack forgets its age.
  const food = bag(state({ p: CAMP }), { berry: 1 });
  food.freshness.bag.berry = 300;
  food.cellar.berry = 5;
  assert.equal(spend(food, { berry: 3 }), true);
  assert.deepEqual([food.bag.berry, food.cellar.berry, food.freshness.bag.berry], [0, 3, 0]);
});

test('moving food keeps the older age; a deposit merges into the cellar and spoils on time', () => {
  const calls = recorder();
  const G = bag(state({ p: CAMP }), { fish: 10 });
  G.freshness.bag.fish = 300;
  G.cellar.fish = 2;
  G.freshness.cellar.fish = 50;
  assert.equal(deposit(G, 'fish', 'all', 'cellar'), 10);
  assert.deepEqual([G.cellar.fish, G.freshness.cellar.fish, G.bag.fish, G.freshness.bag.fish], [12, 300, 0, 0]);
  assert.ok(calls.toasts().includes('已存入 10 份鲜鱼。'));
  // 60 more units of age at the cellar's half speed: 119.9 s keeps, 120 s spoils.
  for (let i = 0; i < 1199; i++) ageFood(G, 0.1);
  assert.equal(G.cellar.fish, 12);
  ageFood(G, 0.1 + 1e-9);
  assert.equal(G.cellar.fish, 0);
  assert.equal(G.storage.compost, 12, 'cellar compost goes to the storage chest');
  assert.ok(calls.toasts().includes('鲜鱼变质成为腐殖质，已放入材料储物箱'));

  // Moving back never freshens: the younger stack joining the older keeps the older age.
  const H = bag(state({ p: CAMP }), { berry: 1 });
  H.freshness.bag.berry = 10;
  H.cellar.berry = 1;
  H.freshness.cellar.berry = 400;
  moveStock(H, 'berry', 1, 'cellar', 'bag');
  assert.equal(H.freshness.bag.berry, 400);
});

test('deposit, withdraw and store-all: what each place accepts and every message', () => {
  const calls = recorder();
  const G = bag(state({ p: CAMP }), { wood: 5, berry: 12, bandage: 2, arrow: 8, salt: 3, part: 2, fish: 1 });
  assert.equal(deposit(G, 'berry', 10, 'storage'), false, 'no food in the chest');
  assert.equal(deposit(G, 'arrow', 1, 'storage'), false, 'arrows stay carried');
  assert.equal(deposit(G, 'wood', 1, 'cellar'), false);
  assert.deepEqual(['bandage', 'arrow', 'salt', 'wood', 'part'].map((k) => canDeposit(k, 'storage')), [false, false, false, true, true]);
  assert.equal(canDeposit('salt', 'cellar'), true);

  assert.equal(storeAll(G, 'storage'), 7);
  assert.deepEqual([G.storage.wood, G.storage.part, G.bag.part, G.bag.bandage], [5, 2, 0, 2]);
  assert.equal(calls.toasts().at(-1), '已存入 7 份材料，食物可存入旁边的地窖。');
  assert.equal(storeAll(G, 'storage'), 0);
  assert.equal(calls.toasts().at(-1), '背包里没有可存入的材料。');
  assert.equal(storeAll(G, 'cellar'), 16);
  assert.equal(calls.toasts().at(-1), '已存入 16 份食物与食材。');

  // Withdrawing into a nearly full bag moves what fits and says so.
  G.bag.stone = 86;
  assert.equal(withdraw(G, 'berry', 10, 'cellar'), 4);
  assert.equal(calls.toasts().at(-1), '已取出 4 份浆果，背包已满。');
  assert.equal(withdraw(G, 'berry', 10, 'cellar'), false);
  assert.equal(calls.toasts().at(-1), '背包空间不足，请先存入一些材料。');
  assert.equal(withdraw(G, 'part', 'all', 'storage'), 2, 'quest items need no room');
  assert.equal(withdraw(G, 'ore', 1, 'storage'), false);
  assert.equal(calls.toasts().at(-1), '库存里没有这份物资。');
  assert.equal(withdraw(G, 'wood', 1, 'cellar'), false, 'the cellar holds no wood');

  const away = state({ p: AWAY });
  away.storage.wood = 3;
  assert.equal(withdraw(away, 'wood', 1), false);
  assert.equal(storeAll(away), false);
  assert.deepEqual(calls.toasts().slice(-2), ['请回到南岸营地取出物资', '回南岸营地后才能整理库存']);
  assert.equal(deposit(away, 'wood', 1), false);
});

test('a camp store never passes ten million of one item', () => {
  const G = bag(state({ p: CAMP }), { wood: 50 });
  G.storage.wood = 10_000_000 - 3;
  assert.equal(deposit(G, 'wood', 'all'), 3);
  assert.equal(deposit(G, 'wood', 'all'), false);
  assert.equal(G.bag.wood, 47);
});

test('transferCount', () => {
  const cases = [[1, 5, 1], [10, 5, 5], ['all', 5, 5], ['all', 0, 0], [0, 5, 0], [-3, 5, 0], [2.5, 5, 0], ['10', 5, 0]];
  for (const [q, have, n] of cases) assert.equal(transferCount(q, have), n, `${q} of ${have}`);
});

test('discarding drops one, ten or the whole stack, never a quest item', () => {
  const CASES = [
    // [why, carried, key, quantity, dropped, left]
    ['one by default', { wood: 24 }, 'wood', undefined, 1, 23],
    ['ten of twenty-four', { wood: 24 }, 'wood', 10, 10, 14],
    ['ten of four drops the four', { stone: 4 }, 'stone', 10, 4, 0],
    ['the whole stack', { ore: 37 }, 'ore', 'all', 37, 0],
    ['none carried', {}, 'wood', 'all', 0, 0],
    ['a quest item stays', { part: 2 }, 'part', 'all', 0, 2],
    ['a quantity that is no count', { wood: 5 }, 'wood', -3, 0, 5],
  ];
  for (const [why, carried, key, quantity, dropped, left] of CASES) {
    const G = bag(state(), carried);
    const before = weight(G);
    assert.equal(discard(G, key, quantity), dropped, why);
    assert.equal(G.bag[key] || 0, left, why);
    if (key !== 'part') assert.equal(weight(G), before - dropped, `${why}: the room freed`);
  }
  // A perishable stack dropped whole leaves no age behind for the next one.
  const G = bag(state(), { berry: 12 });
  G.freshness.bag.berry = 300;
  discard(G, 'berry', 'all');
  assert.equal(G.freshness.bag.berry, 0);
});

test('eating: effects, limits and the things that are not eaten', () => {
  const cases = [
    // [key, carried, hp before, hunger, hp, temp, sanity, toast]
    ['berry', 1, 50, 62, 51, 50, 50, '使用浆果 · 饱腹 +12'],
    ['fish', 1, 50, 67, 51, 50, 44, '使用鲜鱼 · 饱腹 +17'],
    ['meal', 1, 95, 92, 100, 50, 58, '使用烤食 · 饱腹 +42'],
    ['stew', 1, 50, 100, 70, 70, 58, '使用远征炖汤 · 饱腹 +65'],
    ['bandage', 1, 50, 50, 85, 50, 50, '使用绷带 · 生命 +35'],
    ['jerky', 1, 50, 88, 58, 50, 65, '食用风干肉，饱腹与精神恢复'],
    ['bandage', 1, 100, 50, 100, 50, 50, '生命已满，先留着绷带吧'],
    ['meal', 0, 50, 50, 50, 50, 50, '背包里没有烤食'],
    ['salt', 2, 50, 50, 50, 50, 50, undefined],
  ];
  for (const [key, n, hp, hunger, hpAfter, temp, sanity, toast] of cases) {
    const calls = recorder();
    const G = bag(state(), { [key]: n });
    Object.assign(G.p, { hp, hunger: 50, temp: 50, sanity: 50 });
    eat(G, key);
    assert.deepEqual([G.p.hunger, G.p.hp, G.p.temp, G.p.sanity], [hunger, hpAfter, temp, sanity], key);
    assert.equal(calls.toasts()[0], toast, key);
    const used = hunger !== 50 || hpAfter !== hp;
    assert.equal(G.bag[key], used ? n - 1 : n, key);
    assert.equal(calls.of('sound').length, used ? 1 : 0, key);
  }
});

test('ageing: season and place factors, the icebox, shelter stocks and freshness', () => {
  const rate = (patch, place, shelters = []) => {
    const G = state({ p: CAMP, ...patch });
    G.shelters = shelters;
    G[place].berry = 1;
    G.freshness[place].berry = 0;
    ageFood(G, 10);
    return G.freshness[place].berry / 10;
  };
  const icebox = [{ id: 'a', type: 'icebox', hp: 10, area: 'home', x: 0, y: 0 }];
  const brokenIcebox = [{ ...icebox[0], hp: 0 }];
  const farIcebox = [{ ...icebox[0], area: 'pine' }];
  const cases = [
    ['bag, mild', {}, 'bag', [], 1],
    ['bag, frost', { time: FROST }, 'bag', [], 0.6],
    ['bag, dry', { time: DRY }, 'bag', [], 1.4],
    ['cellar', {}, 'cellar', [], 0.5],
    ['storage', {}, 'storage', [], 1],
    ['cellar with an icebox', {}, 'cellar', icebox, 0.2],
    ['storage with an icebox, dry', { time: DRY }, 'storage', icebox, 0.28],
    ['bag ignores the icebox', {}, 'bag', icebox, 1],
    ['broken icebox', {}, 'cellar', brokenIcebox, 0.5],
    ['icebox on another island', {}, 'cellar', farIcebox, 0.5],
  ];
  for (const [what, patch, place, shelters, expected] of cases) close(rate(patch, place, shelters), expected, 1e-9, what);

  // Shelter stocks: no season factor, an intact icebox at a fifth, spoiling silently.
  const calls = recorder();
  const G = state({ time: DRY });
  G.shelters = [
    { id: 'i', type: 'icebox', hp: 5, area: 'home', stock: { meat: 4 }, ages: { meat: 0 } },
    { id: 't', type: 'tent', hp: 5, area: 'pine', stock: { meat: 3, compost: 1 }, ages: { meat: 410 } },
  ];
  ageFood(G, 10);
  close(G.shelters[0].ages.meat, 2, 1e-9);
  assert.deepEqual(G.shelters[1].stock, { meat: 0, compost: 4 });
  assert.equal(G.shelters[1].ages.meat, 0);
  assert.deepEqual(calls.toasts(), []);

  // A bag stack spoils into bag compost, weight unchanged.
  const B = bag(state(), { berry: 6 });
  B.freshness.bag.berry = 599;
  const w = weight(B);
  ageFood(B, 1);
  assert.deepEqual([B.bag.berry, B.bag.compost, weight(B)], [0, 6, w]);
  assert.equal(calls.toasts().at(-1), '浆果变质成为腐殖质，可制作种子');

  const F = bag(state(), { meal: 1, wood: 1 });
  assert.equal(foodFreshness(F, 'meal'), '100%');
  ageFood(F, 1);
  assert.equal(foodFreshness(F, 'meal'), '100%', 'rounded up after a second');
  F.freshness.bag.meal = 450;
  assert.equal(foodFreshness(F, 'meal'), '50%');
  assert.equal(foodFreshness(F, 'wood'), '不易腐坏');
});
