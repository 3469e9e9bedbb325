// The sounds in Chromium: every generated file decodes at its listed length,
// the engine unlocks on a click and plays from the real catalogue, and the
// credits page reads as it should.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFile, mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, dirname, extname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const GAME = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'build', 'game');
const ORIGIN = 'http://sound.test/';
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.mp3': 'audio/mpeg', '.json': 'application/json',
  '.txt': 'text/plain; charset=utf-8' };

let browser;
let profile;

before(async () => {
  profile = await mkdtemp(join(tmpdir(), 'conch-sound-'));
  browser = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--no-first-run'],
  });
  // The built game tree, served under a test origin.
  await browser.route(`${ORIGIN}**`, async (route) => {
    const path = decodeURIComponent(new URL(route.request().url()).pathname).replace(/^\/+/, '') || 'index.html';
    try {
      const body = await readFile(join(GAME, path));
      await route.fulfill({ status: 200, body, contentType: TYPES[extname(path)] ?? 'application/octet-stream' });
    } catch {
      await route.fulfill({ status: 404, body: '' });
    }
  });
});

after(async () => {
  await browser?.close();
  if (profile) await rm(profile, { recursive: true, force: true });
});

async function blankPage() {
  const page = await browser.newPage();
  await page.route(`${ORIGIN}blank.html`, (r) =>
    r.fulfill({ contentType: 'text/html', body: '<!doctype html><meta charset="utf-8"><button id="b">b</button>' }));
  await page.goto(`${ORIGIN}blank.html`);
  return page;
}

test('every sound decodes in the browser with its listed length', async () => {
  const manifest = JSON.parse(await readFile(join(GAME, 'assets/audio/manifest.json'), 'utf8'));
  const page = await blankPage();
  const lengths = await page.evaluate(async (files) => {
    const ctx = new OfflineAudioContext(1, 1, 32000);
    const out = {};
    for (const file of files) {
      const data = await (await fetch(encodeURI(file))).arrayBuffer();
      const buffer = await ctx.decodeAudioData(data);
      out[file] = buffer.duration;
    }
    return out;
  }, [...manifest.map((e) => e.file), 'assets/Island Loop.mp3']);
  for (const e of manifest) {
    assert.ok(Math.abs(lengths[e.file] - e.seconds) <= e.seconds * 0.05, `${e.file}: ${lengths[e.file]} s`);
  }
  assert.ok(lengths['assets/Island Loop.mp3'] >= 60);
  await page.close();
});

test('the engine unlocks on a click and plays from the real catalogue', async () => {
  const page = await blankPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.addScriptTag({ url: `${ORIGIN}audio-assets.js` });
  await page.addScriptTag({ url: `${ORIGIN}audio.js` });
  await page.evaluate(() => {
    window.notes = [];
    window.sounds = CONCH_AUDIO.create({ onchange: (s) => window.notes.push(s) });
    document.addEventListener('pointerdown', () => window.sounds.unlock(), { capture: true, passive: true });
  });
  assert.equal((await page.evaluate(() => sounds.status())).context, 'locked');
  await page.click('#b');
  await page.evaluate(async () => {
    const scene = { started: true, area: 'home', position: { x: 10, y: 10 }, ground: 'grass', coast: 1, fire: 0.5 };
    sounds.update(0.016, scene);
    sounds.effect('chop');
    sounds.effect('button', { world: false });
    await new Promise((r) => setTimeout(r, 1500));
    sounds.update(0.016, scene);
  });
  const status = await page.evaluate(() => sounds.status());
  assert.equal(status.unlocked, true);
  assert.equal(status.context, 'running');
  assert.equal(status.failed, 0);
  assert.equal(status.active, true);
  assert.ok(['playing', 'loading'].includes(status.music), status.music);
  assert.deepEqual(errors, []);
  await page.close();
});

test('the audio credits page states where the sounds come from', async () => {
  const page = await browser.newPage();
  await page.goto(`${ORIGIN}audio-credits.html`);
  assert.equal(await page.title(), '螺湾长夜 · 音频来源');
  assert.equal(await page.locator('h1').textContent(), '岛屿的声音');
  assert.deepEqual(await page.locator('h2').allTextContents(), ['背景音乐', '环境与操作音效']);
  assert.equal(await page.locator('script').count(), 0);
  assert.equal(await page.locator('a[href="assets/audio/CREDITS.txt"]').textContent(), '查看文字来源记录');
  assert.equal(await page.locator('a[href="./"]').count(), 1);
  const record = await page.goto(`${ORIGIN}assets/audio/CREDITS.txt`);
  assert.match(await record.text(), /^螺湾长夜 · 音频来源\n/);
  await page.close();
});
