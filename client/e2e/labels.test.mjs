// World labels and the large map's words in Chromium on a screen of pixel
// ratio 2: no word is cut by the scene's edge or drawn under a card, walking
// moves the text layer by whole device pixels instead of redrawing it, and
// the large map's words are drawn at the screen's resolution.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import {
  openBrowser, serveGame, newSavedRun, editSave, reloadAndContinue, pauseToTitle, textOver,
} from './harness.mjs';

const LIMIT = { timeout: 240000 };
const game = serveGame('labels');

const retina = () => openBrowser({ width: 1280, height: 720 }, { deviceScaleFactor: 2 });

async function playAt(page, x, y, more = '') {
  await editSave(page, `G.time = 100; G.worldTime = 100; G.p.x = ${x}; G.p.y = ${y}; ${more}`);
  await reloadAndContinue(page);
  await page.waitForTimeout(900);
}

// Inked pixels of the text layer on its outermost rows and columns, and
// under each card, in device pixels.
const inkUnderCards = (page) => page.evaluate(() => {
  const text = document.getElementById('gameText');
  const box = text.getBoundingClientRect();
  const ratio = text.width / box.width;
  const d = text.getContext('2d').getImageData(0, 0, text.width, text.height).data;
  const inked = (x0, y0, x1, y1) => {
    let n = 0;
    for (let y = Math.max(0, Math.floor(y0)); y < Math.min(text.height, Math.ceil(y1)); y++) {
      for (let x = Math.max(0, Math.floor(x0)); x < Math.min(text.width, Math.ceil(x1)); x++) {
        if (d[(y * text.width + x) * 4 + 3] > 0) n++;
      }
    }
    return n;
  };
  const out = { edges: inked(0, 0, text.width, 1) + inked(0, text.height - 1, text.width, text.height)
    + inked(0, 0, 1, text.height) + inked(text.width - 1, 0, text.width, text.height), total: inked(0, 0, text.width, text.height) };
  for (const sel of ['.time-card', '.quest-peek', '.field-actions', '.mini-card', '.bottom-panel', '.location']) {
    const r = document.querySelector(sel).getBoundingClientRect();
    out[sel] = inked((r.left - box.left) * ratio, (r.top - box.top) * ratio, (r.right - box.left) * ratio, (r.bottom - box.top) * ratio);
  }
  return out;
});

test('labels by the cards and the top edge are moved into view or left out, never drawn under or cut', LIMIT, async () => {
  const browser = await retina();
  try {
    const { page, errors } = await newSavedRun(browser, game.url);
    // Walking south past the wreck, its name reaches the top edge; east of
    // the camp, its names slide under the time and objective cards.
    for (const [name, x, y] of [['wreck', 425, 925], ['wreck-further', 425, 935], ['camp', 1290, 1010], ['camp-nearer', 1260, 1000]]) {
      await playAt(page, x, y);
      const ink = await inkUnderCards(page);
      await page.screenshot({ path: join(game.review, `labels-${name}.png`) });
      assert.ok(ink.total > 0, `${name}: some words are drawn`);
      for (const [where, n] of Object.entries(ink)) {
        if (where !== 'total') assert.equal(n, 0, `${name}: ink at ${where}`);
      }
      await pauseToTitle(page);
    }
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
});

test('walking moves the text layer by whole device pixels without redrawing it', LIMIT, async () => {
  const browser = await retina();
  try {
    const { page, errors } = await newSavedRun(browser, game.url);
    // Open ground west of the camp: the camp's names stay in view while the
    // hero walks a little way.
    await playAt(page, 960, 1010);
    await page.evaluate(() => {
      window.__shifts = [];
      const text = document.getElementById('gameText');
      const note = () => {
        window.__shifts.push(text.style.transform);
        if (window.__shifts.length < 40) requestAnimationFrame(note);
      };
      requestAnimationFrame(note);
    });
    await page.keyboard.down('a');
    await page.waitForFunction(() => window.__shifts.length >= 40, null, { timeout: 30000 });
    await page.keyboard.up('a');
    const shifts = await page.evaluate(() => window.__shifts);
    const moved = shifts.filter((s) => s !== '');
    assert.ok(moved.length >= shifts.length / 2, `moved, not redrawn, in most frames: ${shifts.join(' | ')}`);
    for (const s of moved) {
      const m = /^translate\((-?[\d.]+)px, (-?[\d.]+)px\)$/.exec(s);
      assert.ok(m, s);
      assert.ok(Number.isInteger(Number(m[1]) * 2) && Number.isInteger(Number(m[2]) * 2), `whole device pixels: ${s}`);
    }
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
});

test('the large map writes its words at the screen resolution, exactly over the map', LIMIT, async () => {
  const browser = await retina();
  try {
    const { page, errors } = await newSavedRun(browser, game.url);
    // By the old quarry, where the landmark and the cave's mouth share a spot.
    await playAt(page, 1480, 860);
    await page.keyboard.press('m');
    await page.waitForTimeout(400);
    const map = await textOver(page, 'largeMapText', 'largeMap');
    await page.locator('.large-map').screenshot({ path: join(game.review, 'large-map-dpr2.png') });
    assert.deepEqual(map.buffer, map.box, 'one buffer pixel per device pixel');
    assert.ok(map.buffer[0] > map.underBuffer, 'finer than the map tiles');
    assert.equal(map.over, true, 'exactly over the map');
    assert.ok(map.inked > 1000, `words drawn: ${map.inked}`);
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
});

// Keeps, frame by frame, the words the last redraw of the text layer wrote
// (installed before the page's own script runs).
const keepLastWords = () => {
  let words = [];
  const real = CanvasRenderingContext2D.prototype.fillText;
  CanvasRenderingContext2D.prototype.fillText = function kept(text, ...rest) {
    if (this.canvas.id === 'gameText') words.push(text);
    return real.call(this, text, ...rest);
  };
  const frame = () => {
    if (words.length) window.__lastWords = words;
    words = [];
    requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
};

test('on the sea chart each port is named once, on its plate', LIMIT, async () => {
  const browser = await retina();
  try {
    const { page, errors } = await newSavedRun(browser, game.url);
    await page.addInitScript(keepLastWords);
    await playAt(page, 1008, 1345, `G.build.boat = true;
      G.worlds.home.entities = G.worlds.home.entities.filter((e) => e.type === 'dock' || Math.hypot(e.x - 1008, e.y - 1345) > 90);`);
    await page.keyboard.press('e');
    await page.waitForFunction(() => document.getElementById('toast').textContent.includes('抵达 螺海'), null, { timeout: 60000 });
    await page.waitForTimeout(500);
    const words = await page.evaluate(() => window.__lastWords || []);
    await page.screenshot({ path: join(game.review, 'sea-chart-names.png') });
    assert.equal(words.filter((w) => w === '螺湾').length, 1, `written: ${words.join(' ')}`);
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
});
