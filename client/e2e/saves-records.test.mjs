// The save manager and the leaderboard in Chromium: a manual slot saved,
// played past and loaded back with the replaced progress in the before-load
// backup; an unreadable slot exported raw and deleted after confirming; the
// leaderboard ranking two replaced runs three ways.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gameInBrowser, watchErrors, titleReady, clearSaves } from './harness.mjs';

const LIMIT = { timeout: 300000 };
const REVIEW = join(process.cwd(), '..', 'build', 'review', 'saves');
const AUTO = 'conch-cove-v1';
const RECORDS = 'conch-cove-records-v1';

const game = gameInBrowser();
mkdirSync(REVIEW, { recursive: true });

// Each test on a clean origin: storage emptied, then the page loaded afresh.
async function openGame() {
  const page = await game.browser.context.newPage();
  const errors = watchErrors(page);
  await page.goto(game.server.url);
  await clearSaves(page);
  await page.reload();
  await titleReady(page, 60000);
  return { page, errors };
}

const text = (page, sel) => page.$eval(sel, (el) => el.textContent.trim());
const raw = (page, key) => page.evaluate((k) => localStorage.getItem(k), key);
const stored = async (page, key = AUTO) => JSON.parse(await raw(page, key));
const shot = (page, name) => page.screenshot({ path: join(REVIEW, `${name}.png`) });

// A first adventure, its prologue skipped.
async function startRun(page) {
  await page.click('#startBtn');
  await page.click('#prologueSkip');
}

async function hold(page, key, ms) {
  await page.keyboard.down(key);
  await page.waitForTimeout(ms);
  await page.keyboard.up(key);
}

test('save into slot 2, play on, load slot 2 and find the replaced progress in the before-load backup', LIMIT, async () => {
  const { page, errors } = await openGame();
  await startRun(page);
  await page.click('#saveBtn');
  assert.equal(await text(page, '.dialog-title'), '进度已保存');
  assert.equal(await text(page, '[data-save-slot="2"]'), '保存到这里');
  await page.click('[data-save-slot="2"]');
  assert.equal(await text(page, '[data-save-slot="2"]'), '覆盖保存');
  assert.equal(await page.$eval('[data-load-slot="2"]', (b) => b.disabled), false);
  const slot = await stored(page, `${AUTO}-manual-2`);
  await shot(page, 'save-manager-run');
  await page.click('#modalClose');

  await hold(page, 'd', 1500);
  // Opening the manager saves first; the world stands still while it is open.
  await page.click('#saveBtn');
  const replaced = await stored(page);
  assert.ok(replaced.time > slot.time, 'played on past the slot');
  await page.click('[data-load-slot="2"]');
  assert.equal(await text(page, '#toast'), '欢迎回来。岛上的时间从此刻继续。');
  const loaded = await stored(page);
  assert.deepEqual([loaded.p.x, loaded.time], [slot.p.x, slot.time], 'the slot is the run now');
  const backup = await stored(page, `${AUTO}-before-load`);
  assert.deepEqual([backup.format, backup.reason], ['conch-cove-recovery', 'load']);
  assert.deepEqual(JSON.parse(backup.data), replaced, 'the backup holds exactly the progress that was replaced');

  await page.click('#saveBtn');
  const rows = await page.$$eval('.save-row-title', (els) => els.map((e) => e.textContent));
  assert.deepEqual(rows, ['自动存档', '手动槽位 1', '手动槽位 2', '手动槽位 3', '读取前备份']);
  assert.equal(await page.$eval('[data-load-recovery="load"]', (b) => b.disabled), false);
  await shot(page, 'save-manager-backup');
  assert.deepEqual(errors, []);
  await page.close();
});

test('an unreadable slot exports as raw text and is deleted only after confirming', LIMIT, async () => {
  const { page, errors } = await openGame();
  const broken = '{"seed": 3, "time": [';
  await page.evaluate(([k, t]) => localStorage.setItem(k, t), [`${AUTO}-manual-3`, broken]);
  await page.reload();
  await titleReady(page, 60000);
  await page.click('#titleSavesBtn');
  assert.equal(await text(page, '.dialog-title'), '读取与备份');
  assert.equal(await page.$eval('[data-load-slot="3"]', (b) => b.disabled), true);
  assert.equal(await page.$eval('[data-save-slot="3"]', (b) => b.disabled), true, 'no saving outside a run');

  const [download] = await Promise.all([page.waitForEvent('download'), page.click('[data-export-save="manual-3"]')]);
  assert.match(download.suggestedFilename(), /^螺湾长夜-原始数据备份-\d+\.txt$/);
  const file = join(REVIEW, 'slot3-raw.txt');
  await download.saveAs(file);
  assert.equal(readFileSync(file, 'utf8'), broken);
  assert.equal(await text(page, '#saveFileStatus'), '已导出原始数据；它暂不可直接读取，请保留此文件供恢复排查。');

  await page.click('[data-delete-save="manual-3"]');
  assert.equal(await text(page, '.dialog-title'), '删除「手动槽位 3」？');
  assert.equal(await text(page, '.dialog-summary'), '这份存档暂不可读取。');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'cancelDeleteSave');
  await shot(page, 'delete-confirm');
  await page.click('#cancelDeleteSave');
  assert.equal(await raw(page, `${AUTO}-manual-3`), broken, 'kept after cancelling');

  // Another page rewrites the slot while the confirmation is open.
  await page.click('[data-delete-save="manual-3"]');
  await page.evaluate((k) => localStorage.setItem(k, 'written elsewhere'), `${AUTO}-manual-3`);
  await page.click('#confirmDeleteSave');
  assert.equal(await text(page, '#saveFileStatus'), '这份存档已发生变化，请重新选择并确认。');
  assert.equal(await raw(page, `${AUTO}-manual-3`), 'written elsewhere');

  await page.click('[data-delete-save="manual-3"]');
  await page.click('#confirmDeleteSave');
  assert.equal(await text(page, '#saveFileStatus'), '已删除「手动槽位 3」。其他存档保持不变。');
  assert.equal(await raw(page, `${AUTO}-manual-3`), null);
  assert.equal(await page.$eval('[data-delete-save="manual-3"]', (b) => b.disabled), true);
  assert.deepEqual(errors, []);
  await page.close();
});

// The stored run changed on the title card (where nothing saves over it),
// the page reloaded and the run continued, so the next new adventure
// replaces exactly this progress.
async function rewriteRun(page, top, stats = {}) {
  await page.evaluate(([k, t, s]) => {
    const G = JSON.parse(localStorage.getItem(k));
    Object.assign(G, t);
    Object.assign(G.stats, s);
    localStorage.setItem(k, JSON.stringify(G));
  }, [AUTO, top, stats]);
  await page.reload();
  await titleReady(page, 60000);
  await page.click('#continueBtn');
}

async function playRun(page, { time, gathered, kills }) {
  await page.click('#pauseBtn');
  await page.click('#saveExit');
  await rewriteRun(page, { time, worldTime: time }, { gathered, kills });
}

// A new adventure, its prologue skipped.
async function newAdventure(page) {
  await page.click('#restartBtn');
  await page.click('#confirmRestart');
  await page.waitForFunction(() => document.getElementById('startOverlay').hidden);
  await page.click('#prologueSkip');
}

test('the leaderboard after two runs, three ways, and its online tab', LIMIT, async () => {
  const { page, errors } = await openGame();
  await startRun(page);
  await playRun(page, { time: 1000, gathered: 5, kills: 7 });
  await newAdventure(page);
  await playRun(page, { time: 500, gathered: 30, kills: 0 });
  await newAdventure(page);
  const records = (await stored(page, RECORDS)).records;
  assert.equal(records.length, 2);
  assert.deepEqual(records.map((r) => [r.seconds, r.outcome]), [[1000, 'restart'], [500, 'restart']]);

  await page.click('#pauseBtn');
  await page.click('#pauseRecords');
  assert.equal(await text(page, '.dialog-title'), '历次最高纪录');
  const column = (i) => page.$$eval(`.records-table tbody tr td:nth-child(${i})`, (tds) => tds.map((td) => td.firstChild.textContent));
  assert.deepEqual(await column(2), ['第 5 天 · 16分40秒', '第 3 天 · 8分20秒']);
  assert.deepEqual(await column(5), ['重新启程', '重新启程']);
  await shot(page, 'leaderboard-seconds');
  for (const [measure, gathered] of [['gathered', ['30', '5']], ['kills', ['5', '30']]]) {
    await page.click(`[data-record-sort="${measure}"]`);
    assert.deepEqual(await column(3), gathered, measure);
  }
  await page.click('[data-record-scope="online"]');
  assert.match(await text(page, '.records-empty'), /在线排行榜尚未开放/);
  assert.equal(await page.$('[data-record-sort]'), null);
  await shot(page, 'leaderboard-online');
  await page.click('[data-record-scope="local"]');
  assert.equal(await page.$eval('[data-record-sort="kills"]', (b) => b.getAttribute('aria-pressed')), 'true', 'the measure is kept');

  await page.click('#recordsBack');
  assert.equal(await text(page, '.dialog-title'), '在这里歇一会儿。');
  assert.deepEqual(errors, []);
  await page.close();
});

test('the leaderboard goes back to the defeat dialog and to the journey receipt', LIMIT, async () => {
  const { page, errors } = await openGame();
  await startRun(page);
  const outcome = () => page.$eval('.records-table tbody tr td:nth-child(5)', (td) => td.textContent);

  await playRun(page, { time: 700, gathered: 3, kills: 1 });
  await page.click('#pauseBtn');
  await page.click('#saveExit');
  await rewriteRun(page, { dead: true });
  await page.click('#endRecords');
  assert.equal(await outcome(), '冒险受挫', 'the fall was recorded when the defeat dialog opened');
  await page.click('#recordsBack');
  assert.ok(await page.$('#recoverBtn'), 'back at the defeat dialog');

  await page.click('#titleAfterEnd');
  await rewriteRun(page, { dead: false, won: true });
  await page.click('#endingReceipt');
  await page.click('#endingRecords');
  assert.equal(await outcome(), '获救归航');
  assert.equal((await stored(page, RECORDS)).records.length, 1, 'one run, one record');
  await page.click('#recordsBack');
  assert.ok(await page.$('#endingRecords'), 'back at the journey receipt');
  assert.deepEqual(errors, []);
  await page.close();
});
