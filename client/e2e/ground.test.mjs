// The ground in real Chromium: painted in pieces as the view comes to it,
// it is the ground painted at once.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { drawingChecks } from './harness.mjs';

const LIMIT = { timeout: 120000 };

// Skia rasterises a curve cut by a clip a little differently on each side of
// the cut, so the soft edges of the home island's long curves (its paths, the
// sea routes) may differ by a few levels where a piece ends; anything missing
// or misplaced differs by far more, over far more bytes.
const CLOSE = { level: 16, share: 0.002 };

const ENTRY = `
import { art } from './shell/art.js';
import { loadArt } from './shell/boot.js';
import { makeCanvas, homeGroundPainter, areaGroundPainter } from './shell/ground.js';
import { lazyPainter } from './shell/lazypaint.js';
import { generateTerrain } from './sim/terrain.js';
import { areas, ports } from './data/areas.js';
import { WORLD_W, WORLD_H, camp, beacon, landmarks } from './data/world.js';

const artIn = new Promise((resolve) => {
  loadArt({ base: globalThis.CONCH_ART, extra: globalThis.CONCH_EXTRA_ART, motion: globalThis.CONCH_MOTION }, resolve);
});

function painter(canvas, id) {
  const area = areas.find((a) => a.id === id);
  const terrain = generateTerrain(id);
  return id === 'home'
    ? homeGroundPainter(canvas, terrain, art.terrainImages, { camp, pathTargets: [...landmarks, beacon] })
    : areaGroundPainter(canvas, terrain, art.terrainImages, area, ports);
}

function blank() {
  const c = makeCanvas(WORLD_W, WORLD_H);
  const ctx = c.getContext('2d', { alpha: false });
  ctx.fillStyle = '#ff00ff';
  ctx.fillRect(0, 0, WORLD_W, WORLD_H);
  return c;
}

// Max level difference and differing bytes of two same-sized regions.
function compare(a, b) {
  let most = 0;
  let differ = 0;
  for (let i = 0; i < a.length; i++) {
    const d = Math.abs(a[i] - b[i]);
    if (d) differ++;
    if (d > most) most = d;
  }
  return { most, share: differ / a.length };
}

const pixels = (c, x, y, w, h) => c.getContext('2d').getImageData(x, y, w, h).data;

function atOnce(id) {
  const c = blank();
  painter(c, id)(0, 0, WORLD_W, WORLD_H);
  return c;
}

window.piecesAgainstOnce = async (id) => {
  await artIn;
  const whole = atOnce(id);
  const pieces = blank();
  const lazy = lazyPainter(WORLD_W, WORLD_H, 240, painter(pieces, id));
  lazy.need(700, 500, 731, 411);
  lazy.need(900, 650, 731, 411);
  while (lazy.step());
  return compare(pixels(whole, 0, 0, WORLD_W, WORLD_H), pixels(pieces, 0, 0, WORLD_W, WORLD_H));
};
`;

const checks = drawingChecks(ENTRY, LIMIT);

test('every ground painted in pieces, nearest the view first, is the ground painted at once', LIMIT, async () => {
  const { page, errors } = await checks.open();
  for (const id of ['home', 'pine', 'tide', 'cave', 'ruins', 'sea']) {
    const r = await page.evaluate((a) => window.piecesAgainstOnce(a), id);
    assert.ok(r.most <= CLOSE.level && r.share < CLOSE.share, `${id}: at most ${r.most} levels, ${(r.share * 100).toFixed(3)}% of bytes differ`);
  }
  assert.deepEqual(errors, []);
  await page.close();
});
