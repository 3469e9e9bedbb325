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
import { makeCanvas } from './shell/pictures.js';
import { homeGroundPainter, areaGroundPainter, glintMask } from './shell/ground.js';
import { drawGlints } from './shell/groundlayer.js';
import { compare } from '../e2e/pixels.mjs';
import { lazyPainter } from './shell/lazypaint.js';
import { generateTerrain } from './sim/terrain.js';
import { areas, ports } from './data/areas.js';
import { TILE, COLS, WORLD_W, WORLD_H, camp, beacon, landmarks } from './data/world.js';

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

// The water's glints of a view, one rect each with its own alpha, over a
// backdrop of every colour, against the glints as the game draws them.
window.glintsAgainstOneByOne = (id, ox, oy, w, h, times) => {
  const mask = glintMask(generateTerrain(id));
  const noise = new ImageData(w, h);
  let s = 1;
  for (let i = 0; i < noise.data.length; i++) {
    s = (s * 1103515245 + 12345) % 2147483648;
    noise.data[i] = i % 4 === 3 ? 255 : s >> 16;
  }
  const results = [];
  for (const t of times) {
    const [one, game] = [0, 1].map(() => {
      const c = makeCanvas(w, h);
      const ctx = c.getContext('2d', { alpha: false });
      ctx.putImageData(noise, 0, 0);
      ctx.translate(-ox, -oy);
      return { c, ctx };
    });
    one.ctx.fillStyle = '#9bb9a0';
    let glints = 0;
    for (let r = Math.floor(oy / TILE); r <= Math.floor((oy + h) / TILE); r++) {
      for (let c = Math.floor(ox / TILE); c <= Math.floor((ox + w) / TILE); c++) {
        if (!mask[r * COLS + c]) continue;
        glints++;
        one.ctx.globalAlpha = 0.25 + 0.15 * Math.sin(1.5 * t + 0.7 * c + r);
        one.ctx.fillRect(Math.round(TILE * c + 4 + 2 * Math.sin(t + r)), TILE * r + 10, 10, 1);
      }
    }
    drawGlints(game.ctx, mask, ox, oy, w, h, t);
    const r = compare(pixels(one.c, 0, 0, w, h), pixels(game.c, 0, 0, w, h));
    const unlike = compare(noise.data, pixels(one.c, 0, 0, w, h));
    results.push({ t, glints, ...r, touched: unlike.share });
  }
  return results;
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

test('the glints drawn level by level of alpha are the glints drawn one by one, to the byte', LIMIT, async () => {
  const { page, errors } = await checks.open();
  // A view of the open sea and one of the cave, at times that sweep the
  // glints across whole pixels and through their alphas.
  for (const [id, ox, oy] of [['sea', 240, 960], ['cave', 600, 420]]) {
    const results = await page.evaluate(([a, x, y]) => window.glintsAgainstOneByOne(a, x, y, 1097, 617, [0, 0.37, 1.9, 12.61, 403.2]), [id, ox, oy]);
    for (const r of results) {
      assert.ok(r.glints > 100 && r.touched > 0, `${id} at ${r.t}: ${r.glints} glints drawn`);
      assert.equal(r.most, 0, `${id} at ${r.t}: ${(r.share * 100).toFixed(3)}% of bytes differ, by up to ${r.most}`);
    }
  }
  assert.deepEqual(errors, []);
  await page.close();
});
