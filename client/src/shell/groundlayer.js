// The ground layer: the area's ground, painted once into a world-sized
// canvas off screen as the view comes to it, and copied into the scene each
// frame; over it the water's glints and the camp's trodden patch.
import { ports } from '../data/areas.js';
import { TILE, COLS, ROWS, WORLD_W, WORLD_H, camp, beacon, landmarks } from '../data/world.js';
import { generateTerrain as layoutTerrain } from '../sim/terrain.js';
import { art } from './art.js';
import { S } from './context.js';
import { nearest } from './draw.js';
import { areaRecord, SCENE_BACK } from './scene.js';
import { makeCanvas } from './pictures.js';
import { homeGroundPainter, areaGroundPainter, glintMask, seaIslandNames } from './ground.js';
import { lazyPainter } from './lazypaint.js';

// The ground is painted in squares of ten tiles, as the view comes to them:
// whole tiles, so that no coast curve is cut between two squares.
const GROUND_BLOCK = 240;

const ground = { canvas: null, painter: null, glints: null, terrain: null, areaId: null, paints: 0 };

// How many times a ground has been set up for painting on this page.
export function groundPaints() {
  return ground.paints;
}

export function sceneTerrain() {
  return ground.terrain;
}

// Sets the current area's ground up for painting (the terrain map is already
// laid out); the frames then paint it as the view reaches it. Without the
// art there is nothing worth painting: the title stays locked until it
// arrives, and its arrival sets the ground up again. An area already set up
// with the art is not set up again.
export function paintGround(terrain, id = (S.G && S.G.area) || 'home') {
  const area = areaRecord(id);
  const same = ground.areaId === area.id && ground.terrain === terrain;
  ground.glints = same ? ground.glints : glintMask(terrain);
  ground.terrain = terrain;
  ground.areaId = area.id;
  if (!art.artReady || (same && ground.painter)) return;
  // Every pixel is painted opaque, so the canvas needs no alpha and no clear.
  const canvas = ground.canvas || (ground.canvas = makeCanvas(WORLD_W, WORLD_H));
  canvas.getContext('2d', { alpha: false });
  const paint = area.id === 'home'
    ? homeGroundPainter(canvas, terrain, art.terrainImages, { camp, pathTargets: [...landmarks, beacon] })
    : areaGroundPainter(canvas, terrain, art.terrainImages, area, ports);
  ground.painter = lazyPainter(WORLD_W, WORLD_H, GROUND_BLOCK, paint);
  ground.paints++;
}

// Lays out the area's terrain map and paints its ground; the current area
// unless told otherwise.
export function generateTerrain(area = (S.G && S.G.area) || 'home') {
  paintGround(layoutTerrain(area), area);
}

// The view's part of the ground; the ground is opaque, so only a view
// reaching past the world needs the backdrop under it.
function copyGround(f) {
  const { ctx, view, ox, oy } = f;
  const w = Math.min(view.w, WORLD_W - ox);
  const h = Math.min(view.h, WORLD_H - oy);
  if (!ground.canvas || ox < 0 || oy < 0 || w < view.w || h < view.h) {
    ctx.fillStyle = SCENE_BACK;
    ctx.fillRect(ox, oy, view.w, view.h);
  }
  if (!ground.canvas || w <= 0 || h <= 0) return;
  ground.painter.need(ox, oy, w, h);
  // The scene is moved to the world's origin, so the whole ground copied
  // there lays exactly the view's part of it: a whole picture copies
  // faster than a part of one, and only the part in view is touched.
  ctx.drawImage(ground.canvas, 0, 0);
}

const GLINT = { color: '#9bb9a0', dx: 4, dy: 10, w: 10, h: 1 };

// The glints of the view as (x, y) pairs in lists by their alpha in 8 bits,
// kept from frame to frame.
const glintLevels = Array.from({ length: 256 }, () => []);
const glintUsed = [];

// Where the glints of a view are and how bright, in lists by alpha level
// (0–255); returns the levels used. Glints never overlap one another (one
// a tile, 24 pixels apart in a row), so their order does not matter.
function placeGlints(mask, ox, oy, w, h, t) {
  const levels = glintLevels;
  const used = glintUsed;
  for (const level of used) levels[level].length = 0;
  used.length = 0;
  const c0 = Math.max(0, Math.floor(ox / TILE));
  const c1 = Math.min(COLS - 1, Math.floor((ox + w) / TILE));
  const r0 = Math.max(0, Math.floor(oy / TILE));
  const r1 = Math.min(ROWS - 1, Math.floor((oy + h) / TILE));
  for (let r = r0; r <= r1; r++) {
    const sway = 2 * Math.sin(t + r);
    for (let c = c0; c <= c1; c++) {
      if (!mask[r * COLS + c]) continue;
      const level = Math.round((0.25 + 0.15 * Math.sin(1.5 * t + 0.7 * c + r)) * 255);
      const list = levels[level];
      if (list.length === 0) used.push(level);
      list.push(nearest(TILE * c + GLINT.dx + sway), TILE * r + GLINT.dy);
    }
  }
  return used;
}

// The canvas keeps a fill's alpha in 8 bits, so the glints are drawn level
// by level with the alpha set once a level. (Measured: one path of rects a
// level draws the same pixels but costs more than these small rects.)
// mask: the glinting tiles; the view's box in world pixels; t: the page's
// time in seconds.
export function drawGlints(ctx, mask, ox, oy, w, h, t) {
  const used = placeGlints(mask, ox, oy, w, h, t);
  ctx.fillStyle = GLINT.color;
  for (const level of used) {
    const list = glintLevels[level];
    ctx.globalAlpha = level / 255;
    for (let i = 0; i < list.length; i += 2) ctx.fillRect(list[i], list[i + 1], GLINT.w, GLINT.h);
  }
  ctx.globalAlpha = 1;
}

export function draw(f) {
  const { ctx } = f;
  copyGround(f);
  if (ground.glints) drawGlints(ctx, ground.glints, f.ox, f.oy, f.view.w, f.view.h, f.t);
  if (f.home) {
    ctx.fillStyle = '#cfb48039';
    ctx.beginPath();
    ctx.ellipse(camp.x, camp.y + 2, 52, 30, 0, 0, Math.PI * 2);
    ctx.fill();
  }
  if (f.area.kind === 'sea') for (const port of ports) seaIslandNames(port);
}

// The rest of the ground, a piece a frame, before the hero walks there.
export function paintAhead() {
  ground.painter?.step();
}
