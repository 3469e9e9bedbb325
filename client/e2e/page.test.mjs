// The game page in real Chromium: scripts, boot, title lock, scene, view.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { startServer, openBrowser, watchErrors, wordsOver, REVIEW_DIR } from './harness.mjs';

const LIMIT = { timeout: 60000 };
const SCRIPTS = [
  'art.js', 'motion.js', 'hero-animation.js', 'expedition-art.js?v=20261026-garden', 'expedition.js',
  'audio-assets.js', 'audio.js', 'journey.js?v=20261026-daylight', 'game.js?v=20261028-coast',
];
const ATLASES = ['assets/expedition/atlas.png', 'assets/atlas.png', 'assets/motion/atlas.png'];

let server;
let browser;

before(async () => {
  server = await startServer();
  browser = await openBrowser();
  mkdirSync(REVIEW_DIR, { recursive: true });
}, LIMIT);

after(async () => {
  await browser?.close();
  await server?.stop();
}, LIMIT);

async function freshPage() {
  const page = await browser.context.newPage();
  await page.setViewportSize({ width: 1280, height: 720 });
  return page;
}

const startReady = (page) => page.waitForFunction(() => !document.getElementById('startBtn').disabled, null, { timeout: 15000 });

// Share of scene pixels that read as grass, sand and water.
function sceneColours() {
  const c = document.getElementById('game');
  const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
  let green = 0;
  let sand = 0;
  let water = 0;
  for (let i = 0; i < d.length; i += 4) {
    const [r, g, b] = [d[i], d[i + 1], d[i + 2]];
    if (g > r + 12 && g > b + 12) green++;
    else if (r > 150 && g > 130 && b < r - 25) sand++;
    else if (b >= r + 25 && g >= r + 25) water++;
  }
  const n = d.length / 4;
  return { w: c.width, h: c.height, green: green / n, sand: sand / n, water: water / n };
}

test('the page loads its nine scripts in order, boots without a console error and draws the island', LIMIT, async () => {
  const page = await freshPage();
  const errors = watchErrors(page);
  await page.goto(server.url);
  await startReady(page);
  await page.waitForTimeout(400);
  const scripts = await page.evaluate(() => [...document.scripts].map((s) => s.getAttribute('src')));
  assert.deepEqual(scripts, SCRIPTS);
  const state = await page.evaluate(() => ({
    start: document.querySelector('#startBtn .btn-label').textContent,
    continueHidden: document.getElementById('continueBtn').hidden,
    zoom: document.getElementById('zoomLabel').textContent,
    globals: Object.keys(window).filter((k) => k.startsWith('CONCH_')).sort(),
  }));
  assert.equal(state.start, '开始第一次冒险');
  assert.equal(state.continueHidden, true);
  assert.equal(state.zoom, '88%');
  assert.deepEqual(state.globals, [
    'CONCH_ART', 'CONCH_AUDIO', 'CONCH_AUDIO_ASSETS', 'CONCH_EXPEDITION', 'CONCH_EXTRA_ART',
    'CONCH_HERO_ANIMATION', 'CONCH_JOURNEY', 'CONCH_MOTION',
  ]);
  // The hero starts at the camp: the view is meadow with the camp in it.
  const camp = await page.evaluate(sceneColours);
  assert.ok(camp.green > 0.5, `meadow share ${camp.green}`);
  // Before a run, keys do nothing; the zoom buttons (under the title card,
  // so clicked from script) go through the one delegated handler.
  const press = (id) => page.evaluate((i) => document.getElementById(i).click(), id);
  await page.focus('#game');
  await page.keyboard.press('=');
  await page.keyboard.press('-');
  assert.equal(await page.textContent('#zoomLabel'), '88%');
  await press('zoomIn');
  await press('zoomIn');
  assert.equal(await page.textContent('#zoomLabel'), '113%');
  assert.equal(await page.evaluate(() => document.getElementById('zoomIn').disabled), true);
  await press('zoomOut');
  await press('zoomOut');
  await press('zoomOut');
  await press('zoomOut');
  assert.equal(await page.evaluate(() => document.getElementById('zoomOut').disabled), true);
  await page.waitForTimeout(200);
  const wide = await page.evaluate(sceneColours);
  assert.deepEqual([wide.w, wide.h], [Math.round(1280 / 1.4), Math.round(639 / 1.4)]);
  await page.screenshot({ path: join(REVIEW_DIR, 'title-1280x720.png') });
  assert.deepEqual(errors, []);
  await page.close();
});

test('the title buttons unlock only once the last atlas has arrived', LIMIT, async () => {
  const page = await freshPage();
  const held = new Map();
  for (const path of ATLASES) {
    await page.route((url) => url.pathname === '/' + path, (route) => held.set(path, route));
  }
  await page.goto(server.url, { waitUntil: 'domcontentloaded' });
  const button = () =>
    page.evaluate(() => {
      const b = document.getElementById('startBtn');
      return { disabled: b.disabled, text: b.querySelector('.btn-label').textContent };
    });
  for (const path of [ATLASES[2], ATLASES[0], ATLASES[1]]) {
    while (!held.has(path)) await page.waitForTimeout(20);
    assert.deepEqual(await button(), { disabled: true, text: '正在装好背包…' });
    await held.get(path).continue();
  }
  await startReady(page);
  assert.deepEqual(await button(), { disabled: false, text: '开始第一次冒险' });
  await page.close();
});

test('a missing atlas leaves the start button locked with its own message', LIMIT, async () => {
  const cases = [
    [ATLASES[0], '远征素材加载失败，请刷新重试'],
    [ATLASES[1], '素材加载失败，请刷新重试'],
    [ATLASES[2], '动作素材加载失败，请刷新重试'],
  ];
  for (const [path, text] of cases) {
    const page = await freshPage();
    await page.route((url) => url.pathname === '/' + path, (route) => route.fulfill({ status: 404, body: '' }));
    await page.goto(server.url, { waitUntil: 'domcontentloaded' });
    await page.waitForFunction((t) => document.querySelector('#startBtn .btn-label').textContent === t, text, { timeout: 15000 });
    await page.waitForTimeout(300);
    assert.equal(await page.evaluate(() => document.getElementById('startBtn').disabled), true, path);
    await page.close();
  }
});

test('the scene behind the title is the same island on every load', LIMIT, async () => {
  // Pixels as one grey byte each. Water glints, fireflies and the animals'
  // steps follow the clock, so a few small patches may differ; a different
  // island would differ over most of the view.
  const capture = async () => {
    const page = await freshPage();
    await page.goto(server.url);
    await startReady(page);
    await page.waitForTimeout(300);
    const grey = await page.evaluate(() => {
      const c = document.getElementById('game');
      const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
      const out = new Uint8Array(d.length / 4);
      for (let i = 0; i < out.length; i++) out[i] = (d[4 * i] * 3 + d[4 * i + 1] * 5 + d[4 * i + 2] * 2) / 10;
      let bin = '';
      for (let i = 0; i < out.length; i++) bin += String.fromCharCode(out[i]);
      return btoa(bin);
    });
    await page.close();
    return Buffer.from(grey, 'base64');
  };
  const first = await capture();
  const second = await capture();
  assert.equal(first.length, second.length);
  let differ = 0;
  for (let i = 0; i < first.length; i++) if (Math.abs(first[i] - second[i]) > 2) differ++;
  assert.ok(differ / first.length < 0.02, `${differ} of ${first.length} pixels differ`);
  assert.ok(new Set(first).size > 20);
});

test('a phone-sized window gets a sized view and the narrow zoom', LIMIT, async () => {
  const page = await browser.context.newPage();
  await page.setViewportSize({ width: 390, height: 780 });
  const errors = watchErrors(page);
  await page.goto(server.url);
  await startReady(page);
  await page.waitForTimeout(300);
  const v = await page.evaluate(() => {
    const c = document.getElementById('game');
    const box = c.getBoundingClientRect();
    return { w: c.width, h: c.height, bw: box.width, bh: box.height, zoom: document.getElementById('zoomLabel').textContent };
  });
  assert.equal(v.zoom, '80%');
  assert.equal(v.w, Math.max(180, Math.round(v.bw / 1.6)));
  assert.equal(v.h, Math.max(100, Math.round(v.bh / 1.6)));
  await page.screenshot({ path: join(REVIEW_DIR, 'title-390x780.png') });
  assert.deepEqual(errors, []);
  await page.close();
});

test('pages that name no icon find the game icon at /favicon.ico and log no error', LIMIT, async () => {
  const page = await freshPage();
  const errors = watchErrors(page);
  const icon = await page.goto(`${server.url}favicon.ico`);
  assert.equal(icon.status(), 200);
  assert.equal(icon.headers()['content-type'], 'image/vnd.microsoft.icon');
  const named = await page.request.get(`${server.url}assets/favicon.ico`);
  assert.ok((await icon.body()).equals(await named.body()), 'the same icon as the game page names');
  for (const path of ['__conch_cove_health__', 'audio-credits.html']) {
    await page.goto(server.url + path);
    await page.waitForLoadState('networkidle');
  }
  assert.deepEqual(errors, []);
  await page.close();
});

test('world labels are drawn on a layer at the screen resolution above the scene', LIMIT, async () => {
  const page = await freshPage();
  const errors = watchErrors(page);
  await page.goto(server.url);
  await startReady(page);
  await page.click('#startBtn');
  await page.click('#prologueSkip');
  await page.waitForTimeout(600);
  const layer = await wordsOver(page);
  const ratio = await page.evaluate(() => devicePixelRatio);
  assert.ok(layer.words.length >= 3, `words shown: ${layer.words.length}`);
  for (const w of layer.words) {
    assert.deepEqual(w.buffer, w.box, 'one buffer pixel per device pixel');
    assert.ok(w.at.every((v) => Math.abs(v - Math.round(v)) < 1e-3), `on whole device pixels: ${w.at}`);
  }
  assert.ok(layer.scenePerCss < ratio, 'finer than the scene');
  assert.equal(layer.over, true, 'exactly over the scene');
  assert.equal(layer.clickThrough, 'none');
  // The camp's names are on it: some, but far from all, of the view is inked.
  assert.ok(layer.inked > 500 && layer.inked < 1280 * 720 * 0.05, `inked ${layer.inked}`);
  await page.screenshot({ path: join(REVIEW_DIR, 'world-labels.png') });
  assert.deepEqual(errors, []);
  await page.close();
});
