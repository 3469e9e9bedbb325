// The journal panel and the camp dialogs in Chromium: crafting the camp fire
// and a tool from the crafting tab, storing and taking back through the
// storage dialog, eating from the bag, and all of it kept over a reload;
// where each tab opens and what a click lands on; the expedition journal.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { withBrowser, watchErrors, serveGame, AUTO_SAVE } from './harness.mjs';

const LIMIT = { timeout: 420000 };
// Beside the camp fire ring: near the camp, nearer the ring than the stores.
const BY_THE_FIRE = { x: 1008, y: 926 };

const game = serveGame('journal');

const ready = (page, id) => page.waitForFunction((which) => {
  const b = document.getElementById(which);
  return b && !b.hidden && !b.disabled;
}, id, { timeout: 20000 });

const saved = (page) => page.evaluate((k) => JSON.parse(localStorage.getItem(k)), AUTO_SAVE);
const text = (page, sel) => page.$eval(sel, (el) => el.textContent.trim());
const shot = (page, name) => page.screenshot({ path: join(game.review, `${name}.png`) });
const toastIs = (page, t) => page.waitForFunction((want) => document.getElementById('toast').textContent === want, t,
  { timeout: 5000 });

async function toTitle(page) {
  await page.keyboard.press('p');
  await page.click('#saveExit');
  await ready(page, 'continueBtn');
}

async function resume(page) {
  await page.reload();
  await ready(page, 'continueBtn');
  await page.click('#continueBtn');
}

// A new run by the unlit fire ring, carrying what `bag` adds.
async function stockedRun(page, bag) {
  await page.goto(game.url);
  await ready(page, 'startBtn');
  await page.click('#startBtn');
  await page.click('#prologueSkip');
  await toTitle(page);
  await page.evaluate(([k, at, add]) => {
    const G = JSON.parse(localStorage.getItem(k));
    Object.assign(G.p, at);
    Object.assign(G.bag, add);
    localStorage.setItem(k, JSON.stringify(G));
  }, [AUTO_SAVE, BY_THE_FIRE, bag]);
  await resume(page);
}

const BASICS = { wood: 30, stone: 20, fiber: 10, berry: 3 };
// Enough kinds that the bag tab scrolls too.
const PLENTY = { ...BASICS, ore: 2, fish: 1, meal: 1 };

test('craft, store, take back and eat through the panel; a reload keeps it all', LIMIT, async () => {
  await withBrowser(async (browser) => {
    const page = await browser.context.newPage();
    const errors = watchErrors(page);
    await stockedRun(page, BASICS);

    // C opens the crafting tab without pausing the world.
    await page.keyboard.press('c');
    await page.waitForSelector('#journalPanel:not([hidden]) [data-recipe]');
    assert.equal(await text(page, '#pauseBtn'), 'Ⅱ 暂停');
    assert.equal(await page.$eval('#playStage', (s) => s.classList.contains('journal-open')), true);
    const ranks = await page.$$eval('[data-craft-rank]', (cards) => cards.map((c) => Number(c.dataset.craftRank)));
    assert.deepEqual(ranks, [...ranks].sort((a, b) => a - b), 'cards ordered by rank');
    assert.equal(await page.$eval('[data-recipe]', (c) => c.dataset.recipe), 'axe');
    const clockBefore = await text(page, '#phaseText');
    await shot(page, 'craft-tab');

    await page.click('[data-craft="fire"]');
    await toastIs(page, '制作完成：营地篝火');
    assert.match(await text(page, '[data-recipe="fire"]'), /✓ 已拥有/);
    // A double click on a tool pays once: the second click meets the done card.
    await page.dblclick('[data-craft="axe"]');
    await page.waitForSelector('[data-craft="axe"][disabled]');
    assert.match(await text(page, '[data-recipe="axe"]'), /耐久 100%/);
    await page.click('[data-group="营地"]');
    assert.deepEqual(await page.$$eval('[data-recipe]', (c) => c.map((x) => x.dataset.recipe)),
      ['bench', 'compostSeed', 'wall', 'farm', 'fire']);
    await page.waitForFunction((before) => document.getElementById('phaseText').textContent !== before, clockBefore,
      { timeout: 5000 });

    // The storage dialog from the camp tab: 10 wood in, then all of it back.
    await page.click('[data-tab="camp"]');
    await page.waitForSelector('#campStore');
    assert.match(await text(page, '#tabContent'), /篝火 燃烧中 · 01:\d\d/);
    await shot(page, 'camp-tab');
    await page.click('#campStore');
    await page.waitForSelector('.storage-panel');
    assert.equal(await text(page, '#pauseBtn'), '▶ 继续');
    await page.click('[data-deposit="wood"]');
    await toastIs(page, '已存入 10 份木材。');
    assert.equal(await text(page, '#storageStatus'), '已存入 10 份木材。');
    assert.match(await text(page, '[data-row="wood"]'), /背包 8 · 箱内 10/);
    assert.equal(await page.evaluate(() => document.activeElement.dataset.deposit), 'wood', 'focus kept on the row');
    await page.click('[data-storage-quantity="all"]');
    assert.equal(await text(page, '[data-withdraw="wood"]'), '取出 10份 ↑');
    await shot(page, 'storage-dialog');
    await page.click('[data-withdraw="wood"]');
    await toastIs(page, '已取出 10 份木材。');
    assert.match(await text(page, '[data-row="wood"]'), /背包 18 · 箱内 0/);
    await page.click('[data-deposit="stone"]');
    await toastIs(page, '已存入 12 份石头。');
    await page.click('[data-close]');

    // Eating a berry from the bag's item dialog.
    await page.click('[data-tab="bag"]');
    await page.click('[data-item="berry"]');
    await page.waitForSelector('[data-eat="berry"]');
    await shot(page, 'item-dialog');
    await page.click('[data-eat="berry"]');
    await toastIs(page, '使用浆果 · 饱腹 +12');
    assert.equal(await text(page, '.dialog-title'), '浆果 × 2');
    await page.click('[data-close]');

    // E by the built fire opens the campfire dialog.
    await page.keyboard.press('b');
    await page.keyboard.press('e');
    await page.waitForSelector('.camp-dialog');
    assert.match(await text(page, '.camp-dialog'), /篝火燃烧中，剩余 01:\d\d。/);
    await shot(page, 'camp-dialog');
    await page.click('#modalFuel');
    await toastIs(page, '添加 2 木材，燃烧时间 +75 秒');
    assert.match(await text(page, '.camp-dialog'), /剩余 0[23]:\d\d/);
    await page.click('[data-close]');

    await toTitle(page);
    const G = await saved(page);
    assert.equal(G.build.fire, true);
    assert.equal(G.tools.axe, true);
    assert.deepEqual([G.bag.wood, G.bag.stone, G.bag.berry, G.storage.wood, G.storage.stone], [16, 0, 2, 0, 12]);

    await resume(page);
    await page.keyboard.press('b');
    await page.waitForSelector('[data-item="berry"]');
    assert.match(await text(page, '[data-item="berry"]'), /浆果2/);
    assert.match(await text(page, '[data-item="wood"]'), /木材16/);
    await shot(page, 'bag-tab');
    assert.deepEqual(errors, []);
  });
});

const scrollTop = (page) => page.$eval('#tabContent', (b) => b.scrollTop);
const box = (page, sel) => page.$eval(sel, (el) => {
  const r = el.getBoundingClientRect();
  return { x: r.x, y: r.y, width: r.width, height: r.height, bottom: r.bottom };
});
const recipeIds = (page) => page.$$eval('[data-recipe]', (c) => c.map((e) => e.dataset.recipe));
const recipeAt = (page, x, y) => page.evaluate(([px, py]) =>
  document.elementFromPoint(px, py)?.closest('[data-recipe]')?.dataset.recipe ?? null, [x, y]);

// Contrast ratio of an element's text on its background, the background laid
// over the page's own colour where it lets it through.
const contrast = (page, sel) => page.$eval(sel, (el) => {
  const rgba = (c) => (c.match(/[\d.]+/g) || []).map(Number);
  const [r, g, b, a = 1] = rgba(getComputedStyle(el).backgroundColor);
  const [br, bg, bb] = rgba(getComputedStyle(document.body).backgroundColor);
  const over = [[r, br], [g, bg], [b, bb]].map(([c, base]) => c * a + base * (1 - a));
  const lum = (rgb) => {
    const [R, G, B] = rgb.map((v) => (v / 255 <= 0.03928 ? v / 255 / 12.92 : ((v / 255 + 0.055) / 1.055) ** 2.4));
    return 0.2126 * R + 0.7152 * G + 0.0722 * B;
  };
  const [l1, l2] = [lum(rgba(getComputedStyle(el).color).slice(0, 3)), lum(over)].sort((x, y) => y - x);
  return (l1 + 0.05) / (l2 + 0.05);
});

// Scrolls the open tab down with the wheel, as a player does.
async function scrollDown(page) {
  const list = await box(page, '#tabContent');
  await page.mouse.move(list.x + list.width / 2, list.y + list.height / 2);
  await page.mouse.wheel(0, 600);
  await page.waitForFunction(() => document.getElementById('tabContent').scrollTop > 0);
}

test('each tab opens at its top, a rebuild keeps what is under the pointer, and clicks land on what is seen',
  LIMIT, async () => {
    await withBrowser(async (browser) => {
      const page = await browser.context.newPage();
      const errors = watchErrors(page);
      await stockedRun(page, PLENTY);
      await page.keyboard.press('c');
      await page.waitForSelector('#journalPanel:not([hidden]) [data-recipe]');
      // The list has the panel's height, and the tip line under it covers none of it.
      const list = await box(page, '#tabContent');
      const tip = await box(page, '#tipText');
      assert.ok(list.bottom <= tip.y + 0.5, `list ends at ${list.bottom}, tip starts at ${tip.y}`);
      assert.ok(list.height >= 360, `list height ${list.height}`);
      const chip = await box(page, '[data-group="营地"]');
      const before = await saved(page);

      // The ready card's 制作 reads at least as well hovered as at rest, on both glasses.
      const make = '.rank-0 .craft-btn';
      for (const solid of [false, true]) {
        await page.evaluate((on) => document.documentElement.classList.toggle('solid-glass', on), solid);
        await page.mouse.move(0, 0);
        await page.waitForTimeout(250); // the buttons' colour transition
        const resting = await contrast(page, make);
        await page.hover(make);
        await page.waitForTimeout(250);
        const hovered = await contrast(page, make);
        assert.ok(hovered >= resting && hovered >= 4.5, `${solid ? 'solid' : 'blurred'}: ${resting} at rest, ${hovered} hovered`);
        await shot(page, `craft-hover-${solid ? 'solid' : 'blurred'}`);
      }
      await page.evaluate(() => document.documentElement.classList.remove('solid-glass'));

      // Every tab shown anew starts at its top, whatever the last one scrolled to.
      await scrollDown(page);
      for (const tab of ['bag', 'camp', 'craft']) {
        await page.click(`[data-tab="${tab}"]`);
        assert.equal(await scrollTop(page), 0, `${tab} tab`);
        await scrollDown(page);
      }
      await page.click('#panelClose');
      await page.keyboard.press('c');
      assert.equal(await scrollTop(page), 0, 'reopened');
      // Where the filters stood when the panel first opened, a filter still stands.
      await page.mouse.click(chip.x + chip.width / 2, chip.y + chip.height / 2);
      await page.waitForSelector('[data-group="营地"].active');
      await page.click('[data-group="全部"]');

      // A rebuild that changes ranks (the fire is built from the hotbar) leaves
      // every card where it stood while the pointer is over the list, and the
      // card under the pointer with them; away from it the cards take their ranks.
      await scrollDown(page);
      const mid = await box(page, '#tabContent');
      const x = mid.x + mid.width / 2;
      const y = mid.y + mid.height / 2;
      await page.mouse.move(x, y);
      const aimed = await recipeAt(page, x, y);
      assert.ok(aimed);
      const ids = () => recipeIds(page);
      const order = await ids();
      await page.keyboard.press('8');
      await toastIs(page, '制作完成：营地篝火');
      await page.waitForFunction(() => document.querySelector('[data-recipe="fire"] .craft-btn')?.disabled);
      assert.deepEqual(await ids(), order);
      assert.equal(await recipeAt(page, x, y), aimed);
      await page.mouse.move(20, 400);
      await page.waitForFunction((before) => [...document.querySelectorAll('[data-recipe]')].map((e) => e.dataset.recipe).join() !== before, order.join());

      await toTitle(page);
      const after = await saved(page);
      assert.equal(after.build.fire, true);
      // Only the fire was made: no click on the panel crafted anything.
      assert.deepEqual(after.tools, before.tools);
      assert.deepEqual([after.bag.wood, after.bag.stone], [before.bag.wood - 8, before.bag.stone - 5]);
      assert.deepEqual(errors, []);
    });
  });

test('a card made under the pointer stays where it stood until the pointer leaves the list', LIMIT, async () => {
  await withBrowser(async (browser) => {
    const page = await browser.context.newPage();
    const errors = watchErrors(page);
    await stockedRun(page, PLENTY);
    await page.keyboard.press('c');
    await page.waitForSelector('#journalPanel:not([hidden]) .rank-0 .craft-btn');
    const ids = () => recipeIds(page);
    const made = await page.$eval('.rank-0', (c) => c.dataset.recipe);
    const button = await box(page, `[data-recipe="${made}"] .craft-btn`);
    const x = button.x + button.width / 2;
    const y = button.y + button.height / 2;
    const order = await ids();
    await page.mouse.click(x, y);
    await page.waitForFunction((id) => document.querySelector(`[data-recipe="${id}"] .craft-btn`).disabled, made);
    assert.deepEqual(await ids(), order, 'no card moved');
    assert.equal(await recipeAt(page, x, y), made, 'the made card is still under the pointer');
    assert.equal(await text(page, `[data-recipe="${made}"] .craft-btn`), '已完成');
    await shot(page, 'craft-made-in-place');
    // Away from the list, the made card joins the done ones at the end.
    await page.mouse.move(20, 400);
    await page.waitForFunction((id) => document.querySelector('[data-recipe]:last-child')?.dataset.recipe === id
      || [...document.querySelectorAll('[data-recipe]')].slice(-3).some((c) => c.dataset.recipe === id), made);
    assert.notDeepEqual(await ids(), order);
    assert.deepEqual(errors, []);
  });
});

test('the camp tab opens the expedition journal', LIMIT, async () => {
  await withBrowser(async (browser) => {
    const page = await browser.context.newPage();
    const errors = watchErrors(page);
    await stockedRun(page, PLENTY);
    await page.keyboard.press('b');
    await page.click('[data-tab="camp"]');
    await page.click('#expeditionLog');
    await page.waitForSelector('.modal .journal-log');
    assert.equal(await text(page, '.dialog-title'), '群岛远征记录');
    assert.match(await text(page, '.journal-log'), /尚未到达/);
    assert.equal(await text(page, '#pauseBtn'), '▶ 继续');
    await page.click('[data-close]');
    await page.waitForSelector('#modalOverlay', { state: 'hidden' });
    assert.deepEqual(errors, []);
  });
});
