// The sounds in Chromium: every generated file decodes at its listed length,
// the engine unlocks on a click and plays from the real catalogue, a new
// adventure's music plays once its prologue is done, and the credits page
// reads as it should.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { startServer, openBrowser, buttonReady, watchErrors } from './harness.mjs';

const GAME = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'build', 'game');

let server;
let session;
let browser;
let ORIGIN;

// The built game tree as the launcher serves it.
before(async () => {
  server = await startServer();
  ORIGIN = server.url;
  session = await openBrowser();
  browser = session.context;
});

after(async () => {
  await session?.close();
  await server?.stop();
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

test('a new adventure plays its music once the prologue is read', { timeout: 120000 }, async () => {
  const page = await browser.newPage();
  const errors = watchErrors(page);
  // The music element is never put in the document: keep hold of it when it plays.
  await page.addInitScript(() => {
    const play = HTMLMediaElement.prototype.play;
    HTMLMediaElement.prototype.play = function playAndKeep() {
      window.music = this;
      return play.call(this);
    };
  });
  await page.goto(ORIGIN);
  await buttonReady(page, 'startBtn');
  await page.click('#startBtn');
  await page.waitForSelector('#prologueNext');
  await page.click('#prologueNext'); // read a page, then skip the rest
  await page.click('#prologueSkip');
  await page.waitForFunction(() => window.music && !window.music.paused && window.music.currentTime > 0.2,
    null, { timeout: 20000 });
  const state = await page.$eval('#soundBtn', (b) => ({ ...b.dataset }));
  assert.equal(state.musicState, 'playing');
  assert.equal(state.audioActive, 'true');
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
