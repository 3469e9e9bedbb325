// The saves' browser side in Chromium: real local storage, the download of an
// export, the file picker handing a file to the import, the status line and
// its fallback, and a page where storage is denied.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFile, mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { build } from 'esbuild';
import { chromium } from 'playwright-core';

const CLIENT = join(dirname(fileURLToPath(import.meta.url)), '..');
const ORIGIN = 'http://saves.test/';
const PAGE = `<!doctype html><meta charset="utf-8"><title>saves</title>
<input type="file" id="saveImport" accept="application/json,.json" hidden>
<p id="saveFileStatus"></p><p id="restartStatus" style="display:none"></p>`;

// The page's saves wired the way the game page wires them, with recorders
// where the game would show a dialog.
const WIRING = `
window.seen = { dialogs: [], confirm: null, labels: [] };
const { createSaves, pageStorage, offerDownload, saveMessage, pickImportFile, fresh } = SAVES;
const session = { started: true, state: fresh(24785), deletePending: false, restartPending: false };
window.session = session;
window.saves = createSaves({
  storage: pageStorage,
  session,
  report: {
    label: (t) => seen.labels.push(t),
    message: (t, id) => saveMessage(t, id, (d) => seen.dialogs.push(d)),
    download: offerDownload,
    confirmImport: (d) => { seen.confirm = d; },
  },
});
const input = document.getElementById('saveImport');
input?.addEventListener('change', (e) => saves.transfer.importSaveFile(e.target.files?.[0]));
window.pick = () => pickImportFile(input);
`;

let browser;
let profile;
let script;

before(async () => {
  const out = await build({
    stdin: {
      contents: `export * from './src/save/browser.js';
        export { createSaves } from './src/save/index.js';
        export { fresh } from './src/sim/state.js';`,
      resolveDir: CLIENT,
    },
    bundle: true, format: 'iife', globalName: 'SAVES', write: false, charset: 'utf8', logLevel: 'warning',
  });
  script = out.outputFiles[0].text + WIRING;
  profile = await mkdtemp(join(tmpdir(), 'conch-saves-'));
  browser = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    acceptDownloads: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--no-first-run'],
  });
  await browser.route(`${ORIGIN}**`, (route) => route.fulfill({ contentType: 'text/html', body: PAGE }));
});

after(async () => {
  await browser?.close();
  if (profile) await rm(profile, { recursive: true, force: true });
});

async function openPage(url = ORIGIN) {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(url);
  await page.addScriptTag({ content: script });
  return { page, errors };
}

test('a run saves to local storage, exports as a download and imports back through the picker', async () => {
  const { page, errors } = await openPage();
  assert.equal(await page.evaluate(() => saves.store.save()), true);
  assert.ok(await page.evaluate(() => localStorage.getItem('conch-cove-v1').length > 1000));
  assert.deepEqual(await page.evaluate(() => seen.labels), ['✓ 已存档']);

  const [download] = await Promise.all([page.waitForEvent('download'), page.evaluate(() => saves.transfer.exportSave())]);
  assert.match(download.suggestedFilename(), /^螺湾长夜-第1天-\d+\.json$/);
  const path = await download.path();
  const body = JSON.parse(await readFile(path, 'utf8'));
  assert.deepEqual([body.format, body.version, body.state.seed], ['conch-cove-save', 2, 24785]);
  assert.match(await page.locator('#saveFileStatus').textContent(), /^已导出JSON存档/);
  // The temporary link is gone a second later.
  await page.waitForFunction(() => !document.querySelector('a[download]'), null, { timeout: 3000 });

  const [chooser] = await Promise.all([page.waitForEvent('filechooser'), page.evaluate(() => pick())]);
  await chooser.setFiles(path);
  await page.waitForFunction(() => seen.confirm !== null);
  const dialog = await page.evaluate(() => seen.confirm);
  assert.equal(dialog.summary, '第 1 天 · 螺湾');
  assert.equal(dialog.note, '当前旅程会先另存为“读取前备份”，三个手动槽位不会被覆盖。');
  assert.equal(await page.evaluate(() => saves.transfer.confirmImport()), true);
  assert.ok(await page.evaluate(() => localStorage.getItem('conch-cove-v1-before-load')));
  assert.deepEqual(errors, []);
  await page.close();
});

test('unreadable stored text downloads unchanged; a hidden status line falls back to a dialog', async () => {
  const { page } = await openPage();
  const junk = '{"seed": 1, 坏了';
  await page.evaluate((t) => { localStorage.clear(); localStorage.setItem('conch-cove-v1-manual-2', t); }, junk);
  const [download] = await Promise.all([page.waitForEvent('download'), page.evaluate(() => saves.transfer.exportSave('manual-2'))]);
  assert.match(download.suggestedFilename(), /^螺湾长夜-原始数据备份-\d+\.txt$/);
  assert.equal(await readFile(await download.path(), 'utf8'), junk);
  assert.equal(await page.evaluate(() => localStorage.getItem('conch-cove-v1-manual-2')), junk);

  await page.evaluate(() => { session.restartPending = true; });
  await Promise.all([page.waitForEvent('download'), page.evaluate(() => saves.transfer.exportSave('manual-2'))]);
  assert.deepEqual(await page.evaluate(() => seen.dialogs), [
    { title: '暂时无法保存进度', text: '已导出原始数据；它暂不可直接读取，请保留此文件供恢复排查。', close: '返回' },
  ]);
  await page.close();
});

test('where the page may not use storage, saving fails with the label and play goes on', async () => {
  const { page, errors } = await openPage('about:blank');
  const result = await page.evaluate(() => ({
    saved: saves.store.save(),
    label: saves.store.label,
    progress: saves.store.hasSavedProgress(),
    hp: session.state.p.hp,
  }));
  assert.deepEqual(result, { saved: false, label: '保存失败：请导出存档文件', progress: false, hp: 100 });
  assert.deepEqual(errors, []);
  await page.close();
});
