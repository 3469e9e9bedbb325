// What the journal's crafting cards and the storage dialog show for a state,
// and when the open tab counts as changed.
import { test, afterEach } from 'node:test';
import assert from 'node:assert/strict';
import { NOON, NIGHT, stocked } from './tick-fixture.mjs';
import { craftTab } from '../src/ui/journalCraft.js';
import { storageDialogHTML } from '../src/ui/campStorage.js';
import { tabSignature } from '../src/ui/journal.js';
import { UI } from '../src/ui/state.js';

const AWAY = { x: 1300, y: 700 };

const setup = stocked;

afterEach(() => {
  Object.assign(UI, { tab: 'bag', craftGroup: '全部', storageQuantity: 10, storageNotice: '' });
});

// The card of one recipe: its state label, description, cost and button.
function card(html, id) {
  const m = html.match(new RegExp(`<article[^>]*data-recipe="${id}"[^>]*>([\\s\\S]*?)</article>`));
  assert.ok(m, `card ${id}`);
  const text = (cls, tag) => m[1].match(new RegExp(`class="${cls}"[^>]*>([\\s\\S]*?)</${tag}>`))?.[1].replace(/<[^>]+>/g, '');
  const btn = m[1].match(/<button[^>]*data-craft[^>]*>([^<]*)<\/button>/);
  return { label: text('recipe-state', 'span'), desc: text('recipe-desc', 'p'), cost: text('recipe-cost', 'p'), button: btn[1], disabled: / disabled/.test(btn[0]), html: m[0] };
}

test('crafting cards: labels, buttons, descriptions and costs', () => {
  const broken = setup({ tools: { axe: false }, durability: { axe: 0 }, bag: { wood: 1 } });
  const axe = card(craftTab(broken, '全部'), 'axe');
  assert.deepEqual([axe.label, axe.button, axe.disabled], ['材料不足 · 耐久 0%', '重新制作', false]);
  assert.equal(axe.desc, '砍树更快，每次收获更多木材。 · 成功使用每次消耗1%耐久，耗尽需重制。');
  assert.equal(axe.cost, '木材 1/4 · 石头 0/3');
  assert.match(axe.html, /class="cost missing">木材 1\/4/);

  const G = setup({ build: { fire: true }, tools: { spear: true }, durability: { spear: 40 }, storage: { wood: 20, stone: 9 } });
  const html = craftTab(G, '全部');
  const cases = [
    // [recipe, label, button, disabled]
    ['fire', '✓ 已拥有', '已完成', true],
    ['spear', '耐久 40%', '已完成', true],
    ['bench', '可制作', '制作 / 建造', false],
    ['kiln', '需工作台', '尚未解锁', true],
    ['pick', '可制作', '制作', false],
  ];
  for (const [id, label, button, disabled] of cases) {
    const c = card(html, id);
    assert.deepEqual([c.label, c.button, c.disabled], [label, button, disabled], id);
  }
  assert.equal(card(html, 'bench').cost, '木材 20/10 · 石头 9/6', 'camp stock counts near the camp');
  assert.equal(card(html, 'meal').cost, '鲜鱼 1 或 浆果 3');
  assert.match(card(html, 'bow').desc, / · 永久使用，只消耗箭矢。$/);
  G.p = { ...AWAY };
  assert.equal(card(craftTab(G, '全部'), 'bench').cost, '木材 0/10 · 石头 0/6', 'away, only the bag counts');
  assert.deepEqual([...craftTab(G, '航海').matchAll(/data-recipe="(\w+)"/g)].map((m) => m[1]),
    ['rope', 'plank', 'boat', 'cloth', 'sail']);
});

// Deposit and withdraw button texts of one item's row.
function row(html, key) {
  const m = html.match(new RegExp(`<li class="storage-row" data-row="${key}">([\\s\\S]*?)</li>`));
  if (!m) return null;
  const btn = (kind) => {
    const b = m[1].match(new RegExp(`<button[^>]*data-${kind}="${key}"[^>]*>([^<]*)</button>`));
    return (/ disabled/.test(b[0]) ? 'off:' : '') + b[1];
  };
  return { deposit: btn('deposit'), withdraw: btn('withdraw'), text: m[1].replace(/<[^>]+>/g, ' ') };
}

test('storage rows: amounts by quantity, the stock cap, free room, and what each place offers', () => {
  const cases = [
    // [what, setup, place, quantity, item, deposit, withdraw]
    ['10 of 24', { bag: { wood: 24 } }, 'storage', 10, 'wood', '存入 10份 ↓', 'off:取出 ↑'],
    ['all of 24', { bag: { wood: 24 } }, 'storage', 'all', 'wood', '存入 24份 ↓', 'off:取出 ↑'],
    ['stock at the cap', { bag: { wood: 24 }, storage: { wood: 10_000_000 } }, 'storage', 'all', 'wood', 'off:存入 ↓', '取出 76份 ↑'],
    ['withdraw capped by free room', { bag: { stone: 95 }, storage: { wood: 30 } }, 'storage', 10, 'wood', 'off:存入 ↓', '取出 5份 ↑'],
    ['quest items need no room', { bag: { stone: 100 }, storage: { part: 3 } }, 'storage', 'all', 'part', 'off:存入 ↓', '取出 3份 ↑'],
    ['cellar takes food', { bag: { fish: 4 } }, 'cellar', 1, 'fish', '存入 1份 ↓', 'off:取出 ↑'],
  ];
  for (const [what, patch, where, q, key, dep, wd] of cases) {
    UI.storageQuantity = q;
    const r = row(storageDialogHTML(setup(patch), where), key);
    assert.deepEqual([r.deposit, r.withdraw], [dep, wd], what);
  }
  const G = setup({ bag: { wood: 5, berry: 3, bandage: 2, arrow: 8, salt: 1 } });
  const chest = storageDialogHTML(G, 'storage');
  assert.ok(row(chest, 'wood'));
  for (const k of ['berry', 'bandage', 'arrow', 'salt']) assert.equal(row(chest, k), null, `${k} not in the chest`);
  const cellar = storageDialogHTML(G, 'cellar');
  assert.equal(row(cellar, 'wood'), null);
  assert.match(row(cellar, 'berry').text, /背包新鲜度 100%/);
  assert.match(row(cellar, 'salt').text, /背包新鲜度 不易腐坏/);
  assert.match(storageDialogHTML(setup(), 'cellar'), /地窖里还没有食物。<br>带一些浆果、鲜鱼或肉类回来储备吧。/);
  assert.match(storageDialogHTML(setup(), 'storage'), /id="modalStore"[^>]*disabled/);
  UI.storageNotice = '已存入 10 份木材。';
  assert.match(storageDialogHTML(G, 'storage'), /id="storageStatus"[^>]*>已存入 10 份木材。</);
});

test('the open tab counts as changed only when what it shows changes', () => {
  const G = setup({ time: NOON, build: { fire: true }, bag: { wood: 5 } });
  G.fuel = 100;
  for (const tab of ['bag', 'craft']) {
    UI.tab = tab;
    const sig = tabSignature(G);
    G.fuel = 99.5;
    G.time += 0.5;
    G.p.hunger -= 1;
    assert.equal(tabSignature(G), sig, `${tab}: idle play`);
    G.bag.wood += 1;
    assert.notEqual(tabSignature(G), sig, `${tab}: a bag change`);
  }
  UI.tab = 'camp';
  const sig = tabSignature(G);
  G.fuel -= 1;
  assert.notEqual(tabSignature(G), sig, 'the camp tab shows the fire clock');
  UI.tab = 'craft';
  const lit = tabSignature(G);
  G.fuel = 0;
  assert.notEqual(tabSignature(G), lit, 'the crafting tab follows the fire going out');
  const day = tabSignature(G);
  G.time = NIGHT;
  assert.notEqual(tabSignature(G), day, 'nightfall');
});
