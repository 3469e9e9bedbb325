// Playing in Chromium: a new game, walking, the HUD, pause and map, saving,
// reloading and continuing, nightfall, export and import between two
// profiles, a new adventure with its backup, and an unreadable save.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { watchErrors, titleReady, serveGame, AUTO_SAVE, refuseStorage, restoreStorage, withBrowser } from './harness.mjs';

const LIMIT = { timeout: 90000 };

const game = serveGame('hud');

async function openGame(browser) {
  const page = await browser.context.newPage();
  const errors = watchErrors(page);
  await page.goto(game.url);
  await titleReady(page);
  return { page, errors };
}

const text = (page, id) => page.$eval(`#${id}`, (el) => el.textContent.trim());
const shown = (page, id) => page.$eval(`#${id}`, (el) => !el.hidden && el.getClientRects().length > 0);
const stored = (page, key = AUTO_SAVE) => page.evaluate((k) => {
  const raw = localStorage.getItem(k);
  try {
    return JSON.parse(raw);
  } catch {
    return raw;
  }
}, key);
const shot = (page, name) => page.screenshot({ path: join(game.review, `${name}.png`) });

async function hold(page, key, ms) {
  await page.keyboard.down(key);
  await page.waitForTimeout(ms);
  await page.keyboard.up(key);
}

// Average brightness of the scene canvas, 0..255.
const sceneLight = (page) => page.evaluate(() => {
  const c = document.getElementById('game');
  const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
  let sum = 0;
  for (let i = 0; i < d.length; i += 4) sum += d[i] + d[i + 1] + d[i + 2];
  return sum / (d.length / 4) / 3;
});

// A stored state changed in the page, then the page reloaded to the title card.
async function rewriteSave(page, patch) {
  await page.evaluate(([k, p]) => {
    const G = JSON.parse(localStorage.getItem(k));
    Object.assign(G, p.top);
    Object.assign(G.p, p.hero);
    localStorage.setItem(k, JSON.stringify(G));
  }, [AUTO_SAVE, patch]);
  await page.reload();
  await titleReady(page);
}

test('new game, walking three ways, the HUD, pause, map, reload and continue', LIMIT, () => withBrowser(async (browser) => {
  const { page, errors } = await openGame(browser);
  assert.equal(await text(page, 'startBtn'), '开始第一次冒险→');
  assert.equal(await shown(page, 'continueBtn'), false);
  assert.equal(await page.$eval('#pauseBtn', (b) => b.disabled), true);
  await shot(page, 'title-first-visit');

  await page.click('#startBtn');
  await page.click('#prologueSkip');
  assert.equal(await shown(page, 'startOverlay'), false);
  assert.equal(await text(page, 'toast'), '先找附近的树木与石头。靠近后按住 E 采集。');
  const start = (await stored(page)).p;
  await hold(page, 'd', 1500);
  await hold(page, 'ArrowDown', 1000);
  await page.waitForTimeout(300);
  assert.match(await text(page, 'dayText'), /^第 1 天 · (清晨|白昼)$/);
  assert.match(await text(page, 'phaseText'), /^距离日落 0[56]:\d\d$/);
  assert.equal(await text(page, 'hungerValue'), '100');
  assert.equal(await page.$$eval('#hotbar [data-hot]', (b) => b.length), 9);
  await shot(page, 'play-day');

  await page.keyboard.press('p');
  assert.equal(await shown(page, 'modalOverlay'), true);
  assert.match(await text(page, 'modal'), /在这里歇一会儿。/);
  assert.equal(await text(page, 'pauseBtn'), '▶ 继续');
  const walked = (await stored(page)).p;
  assert.ok(walked.x > start.x + 15, `walked right: ${start.x} → ${walked.x}`);
  assert.ok(walked.y > start.y + 10, `walked down: ${start.y} → ${walked.y}`);
  const pausedAt = (await stored(page)).time;
  await page.keyboard.down('a');
  await page.waitForTimeout(600);
  await page.keyboard.up('a');
  await page.keyboard.press('p');
  assert.equal(await shown(page, 'modalOverlay'), false);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'game');
  await page.keyboard.press('p');
  // M replaces the pause dialog; closing the map returns to play, not to the pause.
  await page.keyboard.press('m');
  assert.match(await text(page, 'modal'), /探索地图/);
  await page.keyboard.press('m');
  assert.equal(await shown(page, 'modalOverlay'), false);
  assert.equal(await text(page, 'pauseBtn'), 'Ⅱ 暂停');
  await page.keyboard.press('p');
  const still = await stored(page);
  assert.equal(still.p.x, walked.x, 'a key held while paused does not walk');
  assert.ok(still.time - pausedAt < 0.5, 'the world stood still while paused');
  await page.keyboard.press('Escape');
  assert.equal(await shown(page, 'modalOverlay'), false);

  // A click on land walks there.
  const box = await page.$eval('#game', (c) => { const r = c.getBoundingClientRect(); return { x: r.x, y: r.y, w: r.width, h: r.height }; });
  await page.mouse.click(box.x + box.w * 0.3, box.y + box.h * 0.5);
  await page.waitForTimeout(1500);
  await page.keyboard.press('m');
  assert.match(await text(page, 'modal'), /螺湾 · 探索地图/);
  assert.equal(await shown(page, 'largeMap'), true);
  await shot(page, 'map');
  await page.keyboard.press('m');
  assert.equal(await shown(page, 'modalOverlay'), false);
  await page.keyboard.press('p');
  const clicked = (await stored(page)).p;
  assert.ok(clicked.x < still.p.x - 10, `walked left to the click: ${still.p.x} → ${clicked.x}`);

  await page.click('#saveExit');
  assert.equal(await shown(page, 'startOverlay'), true);
  await page.reload();
  await titleReady(page);
  assert.equal(await text(page, 'continueBtn'), '继续冒险→');
  assert.equal(await text(page, 'titleProgressLabel'), '旅程已保留 · 自动存档');
  assert.equal(await text(page, 'titleProgressSummary'), '第 1 天 · 螺湾');
  assert.match(await text(page, 'titleProgressTime'), /^上次保存 \d\d\/\d\d \d\d:\d\d$/);
  await shot(page, 'title-continue');
  await page.click('#continueBtn');
  assert.equal(await text(page, 'toast'), '欢迎回来。岛上的时间从此刻继续。');
  await page.keyboard.press('p');
  const resumed = (await stored(page)).p;
  assert.ok(Math.abs(resumed.x - clicked.x) < 1 && Math.abs(resumed.y - clicked.y) < 1, 'continued where it was saved');
  assert.deepEqual(errors, []);
}));

test('night falls with darkness and the countdown to dawn', LIMIT, () => withBrowser(async (browser) => {
  const { page, errors } = await openGame(browser);
  await page.click('#startBtn');
  await page.click('#prologueSkip');
  await page.keyboard.press('p');
  await page.click('#saveExit');
  await rewriteSave(page, { top: { time: 120, worldTime: 257 } });
  await page.click('#continueBtn');
  await page.waitForTimeout(400);
  const day = await sceneLight(page);
  await page.keyboard.press('p');
  await page.click('#saveExit');
  // Just before sunset: the first step of night comes within a second.
  await rewriteSave(page, { top: { time: 167.8, worldTime: 359.6 } });
  await page.click('#continueBtn');
  await page.waitForFunction(() => document.getElementById('dayText').textContent.includes('夜晚'), null, { timeout: 5000 });
  await page.waitForTimeout(600);
  assert.match(await text(page, 'phaseText'), /^距离天亮 01:(0\d|1[0-2])$/);
  assert.equal(await text(page, 'weatherNotice'), '夜幕降临 · 火光能驱赶野兽');
  assert.equal(await page.$eval('#sunIcon', (el) => el.dataset.key), 'night');
  const night = await sceneLight(page);
  assert.ok(night < day * 0.8, `night is darker: ${day.toFixed(1)} → ${night.toFixed(1)}`);
  await shot(page, 'play-night');
  assert.deepEqual(errors, []);
}));

test('an exported save imports in a fresh profile', LIMIT, async () => {
  const exported = await withBrowser(async (browser) => {
    const { page } = await openGame(browser);
    await page.click('#startBtn');
    await page.click('#prologueSkip');
    await hold(page, 'd', 600);
    await page.click('#saveBtn');
    assert.match(await text(page, 'modal'), /进度已保存/);
    await shot(page, 'saves-dialog');
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#exportSave')]);
    assert.match(download.suggestedFilename(), /^螺湾长夜-第1天-\d+\.json$/);
    assert.equal(await text(page, 'saveFileStatus'), '已导出JSON存档。在其他电脑的首页选择“读取 / 导入存档”即可恢复。');
    const file = join(game.review, 'export.json');
    await download.saveAs(file);
    return { file, p: (await stored(page)).p };
  });
  const body = JSON.parse(readFileSync(exported.file, 'utf8'));
  assert.equal(body.format, 'conch-cove-save');
  assert.equal(body.version, 2);

  await withBrowser(async (browser) => {
    const { page, errors } = await openGame(browser);
    assert.equal(await shown(page, 'startBtn'), true, 'a fresh profile has no progress');
    await page.click('#titleSavesBtn');
    assert.match(await text(page, 'modal'), /读取与备份/);
    const [chooser] = await Promise.all([page.waitForEvent('filechooser'), page.click('#importSave')]);
    await chooser.setFiles(exported.file);
    await page.waitForSelector('#confirmImport');
    assert.match(await text(page, 'modal'), /读取导入的冒险？第 1 天 · 螺湾这是此浏览器的第一段旅程，读取后将保存在本地。/);
    await shot(page, 'import-confirm');
    await page.click('#confirmImport');
    assert.equal(await shown(page, 'startOverlay'), false);
    assert.equal(await text(page, 'toast'), '欢迎回来。岛上的时间从此刻继续。');
    const p = (await stored(page)).p;
    assert.ok(Math.abs(p.x - exported.p.x) < 1 && Math.abs(p.y - exported.p.y) < 1, 'the imported run stands where it was exported');
    assert.deepEqual(errors, []);
  });
});

test('a new adventure keeps the replaced run as a backup that can be restored', LIMIT, () => withBrowser(async (browser) => {
  const { page, errors } = await openGame(browser);
  await page.click('#startBtn');
  await page.click('#prologueSkip');
  await hold(page, 'd', 1500);
  await page.keyboard.press('p');
  const first = (await stored(page)).p;
  await page.keyboard.press('p');
  await page.click('#restartBtn');
  assert.match(await text(page, 'modal'), /确定重新开始吗？当前旅程：第 1 天 · 螺湾。/);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'cancelRestart');
  await shot(page, 'restart-confirm');
  await page.keyboard.press('Escape');
  assert.equal(await shown(page, 'modalOverlay'), false, 'Escape cancels the restart');
  await page.click('#restartBtn');
  await page.check('#backupBeforeRestart');
  // Storage refusing the backup, then the new run itself: nothing is replaced.
  const before = await page.evaluate((k) => localStorage.getItem(k), AUTO_SAVE);
  for (const [key, message] of [
    [`${AUTO_SAVE}-before-restart`, '所选备份未能保存，当前旅程未改变。可以导出文件，或取消备份选项后重开。'],
    [AUTO_SAVE, '新冒险未能保存，当前旅程未改变。请检查浏览器存储后再试。'],
  ]) {
    await refuseStorage(page, key);
    await page.click('#confirmRestart');
    assert.equal(await text(page, 'restartStatus'), message);
    assert.equal(await page.evaluate((k) => localStorage.getItem(k), AUTO_SAVE), before);
    await restoreStorage(page);
  }
  await page.click('#confirmRestart');
  assert.equal(await text(page, 'toast'), '先找附近的树木与石头。靠近后按住 E 采集。');
  await page.click('#prologueSkip');
  const fresh = (await stored(page)).p;
  assert.ok(fresh.x < first.x - 10, 'the new run starts at the shore again');
  const backup = await stored(page, `${AUTO_SAVE}-before-restart`);
  assert.equal(backup.format, 'conch-cove-recovery');

  await page.click('#saveBtn');
  await page.click('[data-load-recovery="restart"]');
  assert.equal(await text(page, 'toast'), '欢迎回来。岛上的时间从此刻继续。');
  await page.keyboard.press('p');
  const restored = (await stored(page)).p;
  assert.ok(Math.abs(restored.x - first.x) < 1, 'the backed-up run is back');
  await page.keyboard.press('p');
  await page.click('#saveBtn');
  assert.match(await text(page, 'modal'), /读取前备份/);
  assert.deepEqual(errors, []);
}));

test('an unreadable automatic save shows on the title card, survives and exports raw', LIMIT, () => withBrowser(async (browser) => {
  const { page, errors } = await openGame(browser);
  const broken = '{"seed": 7, "time": "soon"';
  await page.evaluate(([k, t]) => localStorage.setItem(k, t), [AUTO_SAVE, broken]);
  await page.reload();
  await titleReady(page);
  assert.equal(await text(page, 'continueBtn'), '查看存档与备份→');
  assert.equal(await text(page, 'titleProgressLabel'), '检测到本地存档');
  assert.equal(await text(page, 'titleProgressSummary'), '暂时未能读取，原数据仍保留');
  assert.equal(await shown(page, 'startBtn'), false);
  await shot(page, 'title-unreadable');

  await page.click('#continueBtn');
  assert.match(await text(page, 'modal'), /读取与备份/);
  assert.equal(await page.$eval('[data-load-auto]', (b) => b.disabled), true);
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('[data-export-save="auto"]')]);
  assert.match(download.suggestedFilename(), /^螺湾长夜-原始数据备份-\d+\.txt$/);
  const file = join(game.review, 'raw.txt');
  await download.saveAs(file);
  assert.equal(readFileSync(file, 'utf8'), broken);
  assert.equal(await text(page, 'saveFileStatus'), '已导出原始数据；它暂不可直接读取，请保留此文件供恢复排查。');
  await page.keyboard.press('Escape');

  await page.reload();
  await titleReady(page);
  assert.equal(await stored(page), broken, 'the unreadable text is still stored');
  await page.click('#titleRestartBtn');
  assert.match(await text(page, 'modal'), /检测到本地已有进度。/);
  await page.check('#backupBeforeRestart');
  await page.click('#confirmRestart');
  assert.equal(await shown(page, 'startOverlay'), false);
  assert.equal((await stored(page, `${AUTO_SAVE}-before-restart`)).data, broken, 'replaced only after a backup of it');
  assert.deepEqual(errors, []);
}));
