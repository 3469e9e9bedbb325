// World labels and the large map's words in Chromium on a screen of pixel
// ratio 2: no word is cut by the scene's edge or drawn under a card, walking
// moves the text layer by whole device pixels instead of redrawing it, and
// the large map's words are drawn at the screen's resolution.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import {
  openBrowser, serveGame, newSavedRun, editSave, reloadAndContinue, pauseToTitle, textOver, shownWords,
} from './harness.mjs';

const LIMIT = { timeout: 240000 };
const game = serveGame('labels');

const retina = () => openBrowser({ width: 1280, height: 720 }, { deviceScaleFactor: 2 });

async function playAt(page, x, y, more = '') {
  await editSave(page, `G.time = 100; G.worldTime = 100; G.p.x = ${x}; G.p.y = ${y}; ${more}`);
  await reloadAndContinue(page);
  await page.waitForTimeout(900);
}

// Inked pixels of the world's words on the scene's outermost rows and
// columns, and under each card, in device pixels.
async function inkUnderCards(page) {
  const words = await shownWords(page);
  const { scene, ratio, rects } = await page.evaluate(() => {
    const box = (r) => ({ left: r.left, top: r.top, right: r.right, bottom: r.bottom });
    const cards = {};
    for (const sel of ['.time-card', '.quest-peek', '.field-actions', '.mini-card', '.bottom-panel', '.location', '#interactHint']) {
      cards[sel] = box(document.querySelector(sel).getBoundingClientRect());
    }
    return { scene: box(document.getElementById('game').getBoundingClientRect()), ratio: devicePixelRatio, rects: cards };
  });
  const out = { edges: 0, total: 0 };
  for (const sel of Object.keys(rects)) out[sel] = 0;
  // Device pixel (x, y) of the page.
  const under = (r, x, y) => x >= r.left * ratio && x < r.right * ratio && y >= r.top * ratio && y < r.bottom * ratio;
  const x0 = Math.round(scene.left * ratio);
  const y0 = Math.round(scene.top * ratio);
  const x1 = Math.round(scene.right * ratio) - 1;
  const y1 = Math.round(scene.bottom * ratio) - 1;
  for (const w of words) {
    const left = Math.round(w.rect.left * ratio);
    const top = Math.round(w.rect.top * ratio);
    for (let j = 0; j < w.h; j++) {
      for (let i = 0; i < w.w; i++) {
        if (!w.data[(j * w.w + i) * 4 + 3]) continue;
        const x = left + i;
        const y = top + j;
        out.total++;
        // Ink on the scene's edge or past it is a word cut by the edge.
        if (x <= x0 || x >= x1 || y <= y0 || y >= y1) out.edges++;
        for (const [sel, c] of Object.entries(rects)) if (under(c, x + 0.5, y + 0.5)) out[sel]++;
      }
    }
  }
  return out;
}

test('labels by the cards and the top edge are moved into view or left out, never drawn under or cut', LIMIT, async () => {
  const browser = await retina();
  try {
    const { page, errors } = await newSavedRun(browser, game.url);
    // Walking south past the wreck, its name reaches the top edge; east of
    // the camp, its names slide under the time and objective cards. (The
    // view is the same as ever: the hero stands 63 pixels above its centre,
    // in the middle of what the cards leave free.) At the camp's north edge
    // by a tree, the camp's name lies where the hint to chop it shows.
    // Whatever else stands within reach is cleared, so the hint names the tree.
    const byTree = `const tree = { ...G.worlds.home.entities.find((e) => e.type === 'tree'), id: 90001, x: 1008, y: 744, amount: 2, max: 2, ready: 0 };
      G.worlds.home.entities = G.worlds.home.entities.filter((e) => Math.hypot(e.x - 1008, e.y - 777) > 90);
      G.worlds.home.entities.push(tree); G.entities = G.worlds.home.entities;`;
    for (const [name, x, y, more] of [['wreck', 425, 874], ['wreck-further', 425, 884], ['camp', 1290, 959], ['camp-nearer', 1260, 949],
      ['hint', 1008, 777, byTree]]) {
      await playAt(page, x, y, more);
      if (more) assert.match(await page.$eval('#interactHint', (h) => h.textContent), /采集木材/);
      const ink = await inkUnderCards(page);
      await page.screenshot({ path: join(game.review, `labels-${name}.png`) });
      // By the hint the one name near is left out rather than drawn under it.
      if (!more) assert.ok(ink.total > 0, `${name}: some words are drawn`);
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
      window.__frames = [];
      const pane = document.querySelector('#gameText .text-pane');
      const note = () => {
        // The pane's scroll offset, the words drawn so far, and where a word
        // shown now stands on the screen, in device pixels.
        const word = [...pane.querySelectorAll('img.word')].find((w) => w.style.display !== 'none');
        const r = word?.getBoundingClientRect();
        window.__frames.push({
          scroll: [pane.scrollLeft, pane.scrollTop],
          drawn: pane.querySelectorAll('img.word').length,
          at: r ? [r.left * devicePixelRatio, r.top * devicePixelRatio] : null,
        });
        if (window.__frames.length < 40) requestAnimationFrame(note);
      };
      requestAnimationFrame(note);
    });
    await page.keyboard.down('a');
    await page.waitForFunction(() => window.__frames.length >= 40, null, { timeout: 30000 });
    await page.keyboard.up('a');
    const frames = await page.evaluate(() => window.__frames);
    const moved = frames.filter((f, i) => i > 0 && f.scroll.join() !== frames[i - 1].scroll.join());
    assert.ok(moved.length >= frames.length / 2, `moved in most frames: ${frames.map((f) => f.scroll).join(' | ')}`);
    assert.ok(frames.every((f) => f.drawn === frames[0].drawn), 'no word drawn again');
    for (const f of frames) {
      assert.ok(f.scroll.every(Number.isInteger), `whole device pixels: ${f.scroll}`);
      assert.ok(f.at && f.at.every((v) => Math.abs(v - Math.round(v)) < 1e-3), `a word on whole device pixels: ${f.at}`);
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

test('on the sea chart each port is named once, on its plate', LIMIT, async () => {
  const browser = await retina();
  try {
    const { page, errors } = await newSavedRun(browser, game.url);
    await playAt(page, 1008, 1345, `G.build.boat = true;
      G.worlds.home.entities = G.worlds.home.entities.filter((e) => e.type === 'dock' || Math.hypot(e.x - 1008, e.y - 1345) > 90);`);
    await page.keyboard.press('e');
    await page.waitForFunction(() => document.getElementById('toast').textContent.includes('抵达 螺海'), null, { timeout: 60000 });
    await page.waitForTimeout(500);
    const words = (await shownWords(page)).map((w) => w.text);
    await page.screenshot({ path: join(game.review, 'sea-chart-names.png') });
    assert.equal(words.filter((w) => w === '螺湾').length, 1, `written: ${words.join(' ')}`);
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
});
