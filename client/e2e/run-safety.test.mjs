// What must hold when things go wrong in Chromium: a refused new adventure
// leaves the run in play untouched, a focused checkbox leaves the game its
// keys, odd stored values neither break the title nor export.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import {
  startServer, watchErrors, titleReady, editSave, refuseStorage, restoreStorage, AUTO_SAVE, withBrowser, frames,
} from './harness.mjs';

const LIMIT = { timeout: 180000 };
const WRITE_FAILED = '新冒险未能保存，当前旅程未改变。请检查浏览器存储后再试。';

let server;

before(async () => {
  server = await startServer();
}, LIMIT);

after(async () => {
  await server?.stop();
}, LIMIT);

const text = (page, id) => page.$eval(`#${id}`, (el) => el.textContent.trim());
const shown = (page, id) => page.$eval(`#${id}`, (el) => !el.hidden && el.getClientRects().length > 0);
const stored = (page) => page.evaluate((k) => localStorage.getItem(k), AUTO_SAVE);

// A page with a run started, saved and left.
async function playedOnce(browser) {
  const page = await browser.context.newPage();
  const errors = watchErrors(page);
  await page.goto(server.url);
  await titleReady(page);
  await page.click('#startBtn');
  await page.click('#prologueSkip');
  await page.keyboard.press('p');
  await page.click('#saveExit');
  return { page, errors };
}

// Rewrites the automatic save through `edit` (source of a function of G) and
// reloads to the title card.
async function rewriteSave(page, edit) {
  await editSave(page, edit);
  await page.reload();
  await titleReady(page);
}

// Walks with `key` held for n frames; returns the stored state after it.
async function walk(page, key, n) {
  await page.keyboard.down(key);
  await frames(page, n);
  await page.keyboard.up(key);
  await page.keyboard.press('p'); // the pause saves
  const G = JSON.parse(await stored(page));
  await page.keyboard.press('p');
  return G;
}

test('a new adventure refused by storage in the cave leaves the cave walls in place', LIMIT, () => withBrowser(async (browser) => {
  const { page, errors } = await playedOnce(browser);
  // The cave's wall starts at x = 1080 on this row.
  await rewriteSave(page, "G.area = 'cave'; G.p.x = 1044; G.p.y = 708;");
  await page.click('#continueBtn');
  await page.click('#restartBtn');
  await refuseStorage(page, AUTO_SAVE);
  const before = await stored(page);
  await page.click('#confirmRestart');
  assert.equal(await text(page, 'restartStatus'), WRITE_FAILED);
  await page.click('#cancelRestart');
  await restoreStorage(page);
  assert.equal(await stored(page), before, 'the automatic save is as it was');
  // 30 steps of at most 0.05 s would carry the hero well past the wall.
  const G = await walk(page, 'd', 30);
  assert.equal(G.area, 'cave');
  assert.ok(G.p.x > 1060 && G.p.x < 1080, `the hero stops at the wall: x = ${G.p.x}`);
  assert.deepEqual(errors, []);
}));

test('a focused checkbox keeps only Space; a focused text field keeps every key', LIMIT, () => withBrowser(async (browser) => {
  const { page, errors } = await playedOnce(browser);
  await page.click('#continueBtn');
  await page.click('#restartBtn');
  await page.focus('#backupBeforeRestart');
  await page.keyboard.press(' ');
  assert.equal(await page.$eval('#backupBeforeRestart', (c) => c.checked), true, 'Space toggles the box');
  assert.equal(await shown(page, 'modalOverlay'), true, 'Space did not close the dialog');
  await page.keyboard.press('p');
  assert.equal(await shown(page, 'modalOverlay'), false, 'P reached the game and closed the dialog');
  await page.keyboard.press('m');
  assert.match(await text(page, 'modal'), /探索地图/, 'M reached the game');
  await page.keyboard.press('m');
  // A text field of the page takes P as typing, not as a pause.
  await page.evaluate(() => {
    const field = document.createElement('input');
    field.id = 'probeField';
    document.body.appendChild(field);
  });
  await page.focus('#probeField');
  await page.keyboard.press('p');
  assert.equal(await shown(page, 'modalOverlay'), false, 'no pause while typing');
  assert.equal(await page.$eval('#probeField', (f) => f.value), 'p');
  assert.deepEqual(errors, []);
}));

test('a save time outside the date range shows no NaN on the title card or in the saves dialog', LIMIT, () => withBrowser(async (browser) => {
  const { page, errors } = await playedOnce(browser);
  await rewriteSave(page, 'G.savedAt = 1e308;');
  assert.equal(await text(page, 'titleProgressSummary'), '第 1 天 · 螺湾');
  assert.doesNotMatch(await text(page, 'startOverlay'), /NaN/);
  await page.click('#titleSavesBtn');
  assert.doesNotMatch(await text(page, 'modal'), /NaN/);
  assert.match(await text(page, 'modal'), /保存时间未记录/);
  assert.deepEqual(errors, []);
}));
