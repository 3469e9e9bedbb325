// Browser-test harness: starts the launcher on a free port without opening a
// browser, reads the address it prints, and drives headless Chromium.
import { spawn } from 'node:child_process';
import { mkdtempSync, mkdirSync, rmSync, existsSync } from 'node:fs';
import { before, after } from 'node:test';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { FIXED_CARDS, middleCover } from '../src/shell/arrange.js';
import { cameraLift } from '../src/shell/view.js';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
// A benchmark may point at another build of the launcher.
export const LAUNCHER = process.env.CONCH_LAUNCHER || join(root, 'build', 'conch-cove');
const ADDRESS_LINE = /游戏地址：(http:\/\/\S+)/;
const START_LIMIT_MS = 15000;

// Starts the launcher; resolves to { url, stop } once the address line is out.
export function startServer() {
  if (!existsSync(LAUNCHER)) throw new Error(`launcher not built: ${LAUNCHER}`);
  const child = spawn(LAUNCHER, ['-no-browser', '-port', '0'], { stdio: ['ignore', 'pipe', 'pipe'] });
  const stop = () =>
    new Promise((resolve) => {
      if (child.exitCode !== null || child.signalCode !== null) return resolve();
      const hard = setTimeout(() => child.kill('SIGKILL'), 5000);
      child.once('exit', () => {
        clearTimeout(hard);
        resolve();
      });
      child.kill('SIGINT');
    });
  return new Promise((resolve, reject) => {
    let out = '';
    let err = '';
    const timer = setTimeout(() => {
      stop();
      reject(new Error(`launcher printed no address within ${START_LIMIT_MS} ms:\n${out}${err}`));
    }, START_LIMIT_MS);
    child.stdout.setEncoding('utf8');
    child.stderr.setEncoding('utf8');
    child.stderr.on('data', (d) => (err += d));
    child.stdout.on('data', (d) => {
      out += d;
      const m = out.match(ADDRESS_LINE);
      if (m) {
        clearTimeout(timer);
        resolve({ url: m[1], stop });
      }
    });
    child.once('exit', (code) => {
      clearTimeout(timer);
      reject(new Error(`launcher ended with ${code} before serving:\n${out}${err}`));
    });
  });
}

export const CHROMIUM_ARGS = [
  '--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
  '--disable-sync', '--no-first-run',
];

// A fresh browser profile per call; close() removes it. `screen` may set a
// deviceScaleFactor.
export async function openBrowser(viewport = { width: 1280, height: 720 }, screen = {}) {
  const dir = mkdtempSync(join(tmpdir(), 'conch-e2e-'));
  const context = await chromium.launchPersistentContext(dir, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: CHROMIUM_ARGS,
    viewport,
    ...screen,
    timeout: 30000,
  });
  return {
    context,
    async close() {
      await context.close();
      rmSync(dir, { recursive: true, force: true });
    },
  };
}

// Runs fn with a browser of its own (a fresh profile, so no storage carries
// over) and closes it after.
export async function withBrowser(fn) {
  const browser = await openBrowser();
  try {
    return await fn(browser);
  } finally {
    await browser.close();
  }
}

// Collects console errors, page errors and failed requests of a page.
export function watchErrors(page) {
  const errors = [];
  page.on('console', (m) => {
    if (m.type() === 'error') errors.push(`console: ${m.text()}`);
  });
  page.on('pageerror', (e) => errors.push(`page: ${e.message}`));
  // A reload or a closing page cancels streams in flight (the music): that
  // is not a failure of the game.
  page.on('requestfailed', (r) => {
    const why = r.failure()?.errorText;
    if (why !== 'net::ERR_ABORTED') errors.push(`request: ${r.url()} ${why}`);
  });
  page.on('response', (r) => {
    if (r.status() >= 400) errors.push(`http ${r.status()}: ${r.url()}`);
  });
  return errors;
}

// ---- drawing code checked in the page -----------------------------------------

// A script bundled from module source that imports from client/src.
async function checkScript(entry) {
  const { build } = await import('esbuild');
  const bundled = await build({
    stdin: { contents: entry, resolveDir: join(root, 'client', 'src'), loader: 'js' },
    bundle: true, format: 'iife', write: false, logLevel: 'warning',
  });
  return bundled.outputFiles[0].text;
}

// For a test file that checks drawing code in the browser with the real art:
// one launcher, one browser and the script bundled from `entry`; open()
// gives a page of the launcher's origin with the atlas tables and the script.
export function drawingChecks(entry, limit) {
  const at = { script: '', server: null, browser: null };
  before(async () => {
    at.script = await checkScript(entry);
    at.server = await startServer();
    at.browser = await openBrowser();
  }, limit);
  after(async () => {
    await at.browser?.close();
    await at.server?.stop();
  }, limit);
  return {
    async open() {
      const page = await at.browser.context.newPage();
      const errors = watchErrors(page);
      const url = `${at.server.url}drawing-check.html`;
      await page.route(url, (route) => route.fulfill({
        contentType: 'text/html',
        body: '<!doctype html><meta charset="utf-8"><script src="art.js"></script><script src="motion.js"></script><script src="expedition-art.js"></script><script src="check.js"></script>',
      }));
      await page.route(`${at.server.url}check.js`, (route) => route.fulfill({ contentType: 'text/javascript', body: at.script }));
      await page.goto(url);
      return { page, errors };
    },
  };
}

export const REVIEW_DIR = join(root, 'build', 'review', 'shell');

// ---- play through the title card --------------------------------------------

export const AUTO_SAVE = 'conch-cove-v1';

// One launcher for a test file, and the review folder its screenshots go to.
export function serveGame(reviewName) {
  const game = { url: '', review: join(root, 'build', 'review', reviewName) };
  let server;
  before(async () => {
    server = await startServer();
    game.url = server.url;
    mkdirSync(game.review, { recursive: true });
  });
  after(async () => {
    await server?.stop();
  });
  return game;
}

// One launcher and one browser (a fresh profile) for a test file.
export function gameInBrowser() {
  const at = { server: null, browser: null };
  before(async () => {
    at.server = await startServer();
    at.browser = await openBrowser();
  });
  after(async () => {
    await at.browser?.close();
    await at.server?.stop();
  });
  return at;
}

// A text canvas laid over another: its buffer and its box in device pixels,
// whether it lies exactly over the other, the other's buffer width, and how
// many of its pixels are inked.
export const textOver = (page, id, underId) => page.evaluate(([which, under]) => {
  const text = document.getElementById(which);
  const below = document.getElementById(under);
  const box = text.getBoundingClientRect();
  const d = text.getContext('2d').getImageData(0, 0, text.width, text.height).data;
  let inked = 0;
  for (let i = 3; i < d.length; i += 4) if (d[i] > 0) inked++;
  return {
    buffer: [text.width, text.height],
    box: [Math.round(box.width * devicePixelRatio), Math.round(box.height * devicePixelRatio)],
    over: JSON.stringify(below.getBoundingClientRect()) === JSON.stringify(box),
    underBuffer: below.width,
    inked,
    clickThrough: getComputedStyle(text).pointerEvents,
  };
}, [id, underId]);

// The world's words shown now: their text, their size in pixels, their box
// on the page in CSS pixels and their pixels (RGBA), read in the page.
export const shownWords = (page) => page.evaluate(() => [...document.querySelectorAll('#gameText img.word')]
  .filter((w) => w.style.display !== 'none' && w.complete && w.naturalWidth)
  .map((w) => {
    const c = document.createElement('canvas');
    c.width = w.naturalWidth;
    c.height = w.naturalHeight;
    const g = c.getContext('2d');
    g.drawImage(w, 0, 0);
    const r = w.getBoundingClientRect();
    return {
      text: w.dataset.text, w: c.width, h: c.height,
      rect: { left: r.left, top: r.top, width: r.width, height: r.height },
      data: Array.from(g.getImageData(0, 0, c.width, c.height).data),
    };
  }));

// The world's words over the scene: each shown word's picture against its
// box in device pixels, whether the layer lies exactly over the scene (its
// layout box: a transform moves it with the camera), the scene's buffer
// pixels a CSS pixel, how many pixels the words ink, and whether clicks
// pass through.
export async function wordsOver(page) {
  const words = await shownWords(page);
  const out = await page.evaluate(() => {
    const layer = document.getElementById('gameText');
    const scene = document.getElementById('game');
    const box = (e) => [e.offsetLeft, e.offsetTop, e.offsetWidth, e.offsetHeight].join();
    return {
      ratio: devicePixelRatio,
      over: box(layer) === box(scene),
      scenePerCss: scene.width / scene.getBoundingClientRect().width,
      clickThrough: getComputedStyle(layer).pointerEvents,
    };
  });
  let inked = 0;
  const sizes = words.map((w) => {
    for (let i = 3; i < w.data.length; i += 4) if (w.data[i] > 0) inked++;
    return {
      buffer: [w.w, w.h], box: [Math.round(w.rect.width * out.ratio), Math.round(w.rect.height * out.ratio)],
      at: [w.rect.left * out.ratio, w.rect.top * out.ratio],
    };
  });
  return { words: sizes, over: out.over, scenePerCss: out.scenePerCss, inked, clickThrough: out.clickThrough };
}

// Resolves once the button with the id is shown and enabled.
export const buttonReady = (page, id) => page.waitForFunction((which) => {
  const b = document.getElementById(which);
  return b && !b.hidden && !b.disabled;
}, id, { timeout: 20000 });

// Empties the origin's saves: local storage and the durable copy of them.
export const clearSaves = (page) => page.evaluate(() => new Promise((resolve, reject) => {
  localStorage.clear();
  const request = indexedDB.deleteDatabase('conch-cove-v1');
  request.onsuccess = () => resolve();
  request.onerror = () => reject(request.error);
}));

export const storedSave = (page) => page.evaluate((k) => JSON.parse(localStorage.getItem(k)), AUTO_SAVE);

// Pausing saves the run; back on the title card nothing more is written.
export async function pauseToTitle(page) {
  await page.keyboard.press('p');
  await page.click('#saveExit');
  await buttonReady(page, 'continueBtn');
}

// Rewrites the automatic save through `body`, the source of a function of G.
export const editSave = (page, body) => page.evaluate(([k, fn]) => {
  const G = JSON.parse(localStorage.getItem(k));
  new Function('G', fn)(G);
  localStorage.setItem(k, JSON.stringify(G));
}, [AUTO_SAVE, body]);

// Makes the page's storage refuse writes to one key as if it were full,
// until restoreStorage.
export const refuseStorage = (page, key) => page.evaluate((k) => {
  window.realSetItem = Storage.prototype.setItem;
  Storage.prototype.setItem = function refuse(name, value) {
    if (name === k) throw new DOMException('full', 'QuotaExceededError');
    return window.realSetItem.call(this, name, value);
  };
}, key);

export const restoreStorage = (page) => page.evaluate(() => {
  Storage.prototype.setItem = window.realSetItem;
});

// Reloads to the title card and continues the stored run.
export async function reloadAndContinue(page) {
  await page.reload();
  await buttonReady(page, 'continueBtn');
  await page.click('#continueBtn');
}

// A new page with a brand-new run started (prologue skipped), saved, and
// back on the title card, ready for its stored state to be prepared.
export async function newSavedRun(browser, url) {
  const page = await browser.context.newPage();
  const errors = watchErrors(page);
  await page.goto(url);
  await buttonReady(page, 'startBtn');
  await page.click('#startBtn');
  await page.click('#prologueSkip');
  await pauseToTitle(page);
  return { page, errors };
}

// Resolves after the page has drawn n frames: the game steps once per frame,
// and a busy machine may draw only a few a second.
export const frames = (page, n) => page.evaluate((count) => new Promise((done) => {
  let k = 0;
  const next = () => (++k >= count ? done() : requestAnimationFrame(next));
  requestAnimationFrame(next);
}), n);

// Resolves once the title card offers a way in: a new start or a continue.
export const titleReady = (page, timeout = 20000) => page.waitForFunction(() => {
  const start = document.getElementById('startBtn');
  const cont = document.getElementById('continueBtn');
  return !start.disabled || (!cont.hidden && !cont.disabled);
}, null, { timeout });

// Walks a square around the hero's spot, a quarter of the time each way
// (the page benchmarks' walk).
export async function walkSquare(page, seconds) {
  const leg = (seconds * 1000) / 4;
  for (const key of ['d', 's', 'a', 'w']) {
    await page.keyboard.down(key);
    await page.waitForTimeout(leg);
    await page.keyboard.up(key);
  }
}

// Where the hero's foot point is on the page (CSS pixels), away from the
// world's edges, and the CSS pixels to a world pixel: the camera sets him in
// the middle of what the fixed cards leave free of the scene, `lift` world
// pixels above the view's centre.
export async function heroOnPage(page) {
  const at = await page.evaluate((selector) => {
    const stage = document.getElementById('playStage').getBoundingClientRect();
    const canvas = document.getElementById('game');
    const r = canvas.getBoundingClientRect();
    const cards = [...document.querySelectorAll(selector)].map((el) => {
      const b = el.getBoundingClientRect();
      return { x: b.left - stage.left, y: b.top - stage.top, w: b.width, h: b.height };
    });
    return { stage: { w: stage.width, h: stage.height }, box: { x: r.x, y: r.y, w: r.width }, view: { w: canvas.width, h: canvas.height }, cards };
  }, FIXED_CARDS);
  const scale = at.box.w / at.view.w;
  const lift = cameraLift(middleCover(at.cards, at.stage.w, at.stage.h), scale);
  return { x: at.box.x + (at.view.w / 2) * scale, y: at.box.y + (at.view.h / 2 - lift) * scale, scale, lift };
}
