// The bag in Chromium: a notice that stays while the bag is full, and the
// item dialog freeing room by the stack rather than one unit a click.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { serveGame, withBrowser, newSavedRun, editSave, reloadAndContinue, storedSave, frames } from './harness.mjs';

const LIMIT = { timeout: 120000 };
const game = serveGame('bag');

const noticeShown = (page) => page.$eval('#bagFull', (el) => !el.hidden && el.getClientRects().length > 0);

test('a full bag keeps its notice up until room is made; a stack leaves the bag in one click', LIMIT, () => withBrowser(async (browser) => {
  const { page, errors } = await newSavedRun(browser, game.url);
  // Away from the camp with 60 wood and 40 stone: the bag of 100 is full.
  await editSave(page, `for (const k in G.bag) G.bag[k] = 0; G.bag.wood = 60; G.bag.stone = 40; G.p.x = 1300; G.p.y = 700;`);
  await reloadAndContinue(page);
  await page.waitForFunction(() => !document.getElementById('bagFull').hidden);
  assert.equal(await page.textContent('#bagFull'), '背包满了：回营地存放，或点击背包整理');
  // It stays: a toast would have faded after a few seconds.
  await page.waitForTimeout(4500);
  assert.equal(await noticeShown(page), true, 'still shown while the bag is full');
  await page.screenshot({ path: join(game.review, 'bag-full-notice.png') });

  // The notice opens the bag; the wood's dialog drops its whole stack.
  await page.click('#bagFull');
  await page.click('#tabContent [data-item="wood"]');
  const labels = await page.$$eval('#modal [data-discard]', (bs) => bs.map((b) => b.textContent));
  assert.deepEqual(labels, ['丢弃一份，腾出空间', '丢弃 10 份', '全部丢弃 · 60 份']);
  await page.screenshot({ path: join(game.review, 'bag-item-dialog.png') });
  await page.click('#modal [data-count="10"]');
  assert.equal(await page.textContent('#modal .dialog-title'), '木材 × 50');
  await page.click('#modal [data-count="all"]');
  await page.waitForFunction(() => document.getElementById('modalOverlay').hidden);
  await frames(page, 20);
  assert.equal(await noticeShown(page), false, 'gone once there is room');
  await page.keyboard.press('p');
  const G = await storedSave(page);
  assert.deepEqual([G.bag.wood, G.bag.stone], [0, 40]);
  assert.deepEqual(errors, []);
}));
