// The ground layer: the area's ground, painted once into a world-sized
// canvas off screen as the view comes to it, and laid under the world's
// things; over it the water's glints and the camp's trodden patch.
import { ports } from '../data/areas.js';
import { TILE, COLS, ROWS, WORLD_W, WORLD_H, camp, beacon, landmarks } from '../data/world.js';
import { generateTerrain as layoutTerrain } from '../sim/terrain.js';
import { art } from './art.js';
import { S } from './context.js';
import { nearest } from './draw.js';
import { areaRecord, SCENE_BACK } from './scene.js';
import { makeCanvas, paintPicture } from './pictures.js';
import { homeGroundPainter, areaGroundPainter, glintMask, seaIslandNames } from './ground.js';
import { lazyPainter } from './lazypaint.js';

// The ground is painted in squares of ten tiles, as the view comes to them:
// whole tiles, so that no coast curve is cut between two squares.
const GROUND_BLOCK = 240;

const ground = { canvas: null, painter: null, glints: null, terrain: null, areaId: null, paints: 0 };

// The boxes of ground painted since they were last taken: a part painted
// again (a rectangle of pieces painted at once may hold one painted
// before) may differ a little at the soft edges of its curves.
const changes = [];
export function takeGroundChanges(fn) {
  for (const b of changes) fn(b);
  changes.length = 0;
}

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
  changes.length = 0;
  ground.painter = lazyPainter(WORLD_W, WORLD_H, GROUND_BLOCK, (x, y, w, h) => {
    paint(x, y, w, h);
    changes.push({ x0: x, y0: y, x1: x + w, y1: y + h });
  });
  ground.paints++;
}

// Lays out the area's terrain map and paints its ground; the current area
// unless told otherwise.
export function generateTerrain(area = (S.G && S.G.area) || 'home') {
  paintGround(layoutTerrain(area), area);
}

// Whether the area's ground is set up, so that it can be laid.
export function groundReady() {
  return !!(ground.canvas && ground.painter);
}

// Has the ground of the box painted, if it is not yet.
export function needGround(x, y, w, h) {
  const x0 = Math.max(0, x);
  const y0 = Math.max(0, y);
  const x1 = Math.min(WORLD_W, x + w);
  const y1 = Math.min(WORLD_H, y + h);
  if (ground.painter && x1 > x0 && y1 > y0) ground.painter.need(x0, y0, x1 - x0, y1 - y0);
}

// Whether the ground of the box is painted.
export function hasGround(x, y, w, h) {
  return !ground.painter || ground.painter.has(x, y, w, h);
}

// The ground laid under the scene, moved to the world's origin: the whole
// ground copied there lays exactly the part the scene shows, or its clip
// lets through (a whole picture copies faster than a part of one, and only
// what shows is touched).
export function layGround(ctx) {
  if (ground.canvas) ctx.drawImage(ground.canvas, 0, 0);
}

// The view's backdrop where it reaches past the world (or where there is no
// ground yet): the ground is opaque, so nothing else needs it.
export function layBackdrop(f) {
  const { ctx, view, ox, oy } = f;
  if (!ground.canvas || ox < 0 || oy < 0 || ox + view.w > WORLD_W || oy + view.h > WORLD_H) {
    ctx.fillStyle = SCENE_BACK;
    ctx.fillRect(ox, oy, view.w, view.h);
  }
}

const GLINT = { color: '#9bb9a0', dx: 4, dy: 10, w: 10, h: 1 };

// The glints of the view as (x, y) pairs in lists by their alpha in 8 bits,
// kept from frame to frame.
const glintLevels = Array.from({ length: 256 }, () => []);
const glintUsed = [];

// Where the glints of the box { x0, y0, x1, y1 } are and how bright, in
// lists by alpha level (0–255); returns the levels used. Glints never
// overlap one another (one a tile, 24 pixels apart in a row), so their
// order does not matter.
function placeGlints(mask, b, t) {
  const levels = glintLevels;
  const used = glintUsed;
  for (const level of used) levels[level].length = 0;
  used.length = 0;
  const c0 = Math.max(0, Math.floor(b.x0 / TILE));
  const c1 = Math.min(COLS - 1, Math.floor(b.x1 / TILE));
  const r0 = Math.max(0, Math.floor(b.y0 / TILE));
  const r1 = Math.min(ROWS - 1, Math.floor(b.y1 / TILE));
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
// mask: the glinting tiles; the box of world pixels to glint in; t: the
// page's time in seconds.
function layGlints(ctx, mask, box, t) {
  const used = placeGlints(mask, box, t);
  ctx.fillStyle = GLINT.color;
  for (const level of used) {
    const list = glintLevels[level];
    ctx.globalAlpha = level / 255;
    for (let i = 0; i < list.length; i += 2) ctx.fillRect(list[i], list[i + 1], GLINT.w, GLINT.h);
  }
  ctx.globalAlpha = 1;
}

const glintBox = { x0: 0, y0: 0, x1: 0, y1: 0 };

// The glints of the view whose top-left world pixel is (ox, oy), w × h.
export function drawGlints(ctx, mask, ox, oy, w, h, t) {
  const b = glintBox;
  b.x0 = ox;
  b.y0 = oy;
  b.x1 = ox + w;
  b.y1 = oy + h;
  layGlints(ctx, mask, b, t);
}

// The area's water glints in the box { x0, y0, x1, y1 } of world pixels.
export function drawAreaGlints(ctx, box, t) {
  if (ground.glints) layGlints(ctx, ground.glints, box, t);
}

// Whether a glint may fall into the box (x0, y0)–(x1, y1): a glint sways
// up to two pixels either way from its place in its tile.
const GLINT_SWAY = 2;
export function glintsIn(x0, y0, x1, y1) {
  const mask = ground.glints;
  if (!mask) return false;
  const c0 = Math.max(0, Math.floor((x0 - GLINT.dx - GLINT.w - GLINT_SWAY) / TILE));
  const c1 = Math.min(COLS - 1, Math.floor((x1 - GLINT.dx + GLINT_SWAY) / TILE));
  const r0 = Math.max(0, Math.floor((y0 - GLINT.dy - GLINT.h) / TILE));
  const r1 = Math.min(ROWS - 1, Math.floor((y1 - GLINT.dy) / TILE));
  for (let r = r0; r <= r1; r++) for (let c = c0; c <= c1; c++) if (mask[r * COLS + c]) return true;
  return false;
}

// The camp's trodden patch over the home island's ground, painted once into
// a picture and then only copied whole: a picture cut by a clip is laid
// the same whichever clip cuts it, a curve is not.
const PATCH = { dy: 2, rx: 52, ry: 30, color: '#cfb48039' };
let patchPicture = null;
export function drawCampPatch(ctx) {
  patchPicture ??= paintPicture(2 * PATCH.rx + 2, 2 * PATCH.ry + 2, (g) => {
    g.fillStyle = PATCH.color;
    g.beginPath();
    g.ellipse(PATCH.rx + 1, PATCH.ry + 1, PATCH.rx, PATCH.ry, 0, 0, Math.PI * 2);
    g.fill();
  });
  ctx.drawImage(patchPicture, camp.x - PATCH.rx - 1, camp.y + PATCH.dy - PATCH.ry - 1);
}

// Whether a glint may fall on the camp's patch.
export function glintsOnPatch() {
  return glintsIn(camp.x - PATCH.rx - 1, camp.y + PATCH.dy - PATCH.ry - 1, camp.x + PATCH.rx + 1, camp.y + PATCH.dy + PATCH.ry + 1);
}

// The names of the sea chart's islands, on their plates.
export function nameIslands(f) {
  if (f.area.kind === 'sea') for (const port of ports) seaIslandNames(port);
}

// The rest of the ground, a piece a frame, before the hero walks there.
export function paintAhead() {
  ground.painter?.step();
}
