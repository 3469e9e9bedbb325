// The ground layer: the area's ground is painted once into a world-sized
// canvas off screen; the page shows a window of it a margin larger than the
// view, on a canvas of its own under the scene, which the compositor moves
// as the camera moves (a translation snapped to whole device pixels,
// upscaled without smoothing like the scene). The window is copied again
// only when the view leaves it, so most frames do no ground work at all.
// Over it, on the scene: the water's glints and the camp's trodden patch.
import * as X from '../expedition.js';
import { TILE, COLS, ROWS, WORLD_W, WORLD_H, camp, beacon, landmarks } from '../data/world.js';
import { generateTerrain as layoutTerrain } from '../sim/terrain.js';
import { art } from './art.js';
import { S } from './context.js';
import { nearest } from './draw.js';
import { areaRecord } from './scene.js';
import { makeCanvas, homeGroundPainter, areaGroundPainter, glintMask, seaIslandNames } from './ground.js';
import { lazyPainter } from './lazypaint.js';

// The ground is painted in squares of ten tiles, as the view comes to them:
// whole tiles, so that no coast curve is cut between two squares.
const GROUND_BLOCK = 240;
// World pixels the window holds beyond each side of the view: a walk of
// about a second before it is copied again.
const MARGIN = 128;

const ground = {
  world: null, painter: null, glints: null, terrain: null, areaId: null, paints: 0,
  layer: null, lctx: null, win: null, placed: '', sized: '',
};

// `canvas` is the page's ground layer; without one the ground is painted
// off screen all the same.
export function attachGround(canvas) {
  ground.layer = canvas || null;
  // The window is all opaque ground.
  ground.lctx = canvas ? canvas.getContext('2d', { alpha: false }) : null;
  ground.win = null;
}

// How many times a ground has been set up for painting on this page.
export function groundPaints() {
  return ground.paints;
}

export function sceneTerrain() {
  return ground.terrain;
}

// Copies what was just painted into the window where they meet.
function copyIn(x, y, w, h) {
  const win = ground.win;
  if (!win || !ground.lctx) return;
  const x0 = Math.max(x, win.x);
  const y0 = Math.max(y, win.y);
  const x1 = Math.min(x + w, win.x + win.w);
  const y1 = Math.min(y + h, win.y + win.h);
  if (x1 > x0 && y1 > y0) ground.lctx.drawImage(ground.world, x0, y0, x1 - x0, y1 - y0, x0 - win.x, y0 - win.y, x1 - x0, y1 - y0);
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
  const canvas = ground.world || (ground.world = makeCanvas(WORLD_W, WORLD_H));
  canvas.getContext('2d', { alpha: false });
  const paint = area.id === 'home'
    ? homeGroundPainter(canvas, terrain, art.terrainImages, { camp, pathTargets: [...landmarks, beacon] })
    : areaGroundPainter(canvas, terrain, art.terrainImages, area, (X && X.ports) || []);
  ground.painter = lazyPainter(WORLD_W, WORLD_H, GROUND_BLOCK, (x, y, w, h) => {
    paint(x, y, w, h);
    copyIn(x, y, w, h);
  });
  ground.win = null;
  ground.paints++;
}

// Lays out the area's terrain map and paints its ground; the current area
// unless told otherwise.
export function generateTerrain(area = (S.G && S.G.area) || 'home') {
  paintGround(layoutTerrain(area), area);
}

// The window of the world a view whose top-left world pixel is (ox, oy)
// needs: `win` itself while the view lies inside it, else one centred on the
// view, inside the world where it fits.
export function groundWindow(win, ox, oy, view) {
  const w = Math.min(view.w + 2 * MARGIN, WORLD_W);
  const h = Math.min(view.h + 2 * MARGIN, WORLD_H);
  const vw = Math.min(view.w, WORLD_W - ox);
  const vh = Math.min(view.h, WORLD_H - oy);
  if (win && win.w === w && win.h === h && ox >= win.x && oy >= win.y && ox + vw <= win.x + w && oy + vh <= win.y + h) return win;
  const clamp = (v, hi) => Math.max(0, Math.min(v, hi));
  return { x: clamp(ox - Math.floor((w - view.w) / 2), WORLD_W - w), y: clamp(oy - Math.floor((h - view.h) / 2), WORLD_H - h), w, h };
}

// The layer's box and offset in CSS pixels for a window of w × h world
// pixels whose top-left is (dx, dy) world pixels from the view's: world
// pixels as large as the scene's, the offset on whole device pixels.
export function groundPlacement(dx, dy, w, h, view, box, ratio) {
  const sx = box.w / view.w;
  const sy = box.h / view.h;
  return {
    w: w * sx,
    h: h * sy,
    x: Math.round(dx * sx * ratio) / ratio,
    y: Math.round(dy * sy * ratio) / ratio,
  };
}

// Brings the window to the view and paints what the view lacks.
function show(f) {
  const { view } = f;
  const win = ground.lctx ? groundWindow(ground.win, f.ox, f.oy, view) : null;
  if (win && win !== ground.win) {
    const c = ground.layer;
    if (c.width !== win.w) c.width = win.w;
    if (c.height !== win.h) c.height = win.h;
    ground.win = win;
    copyIn(win.x, win.y, win.w, win.h);
  }
  ground.painter.need(f.ox, f.oy, Math.min(view.w, WORLD_W - f.ox), Math.min(view.h, WORLD_H - f.oy));
  if (!win) return;
  const c = ground.layer;
  const box = S.box.w > 0 ? S.box : { w: view.w * S.viewScale, h: view.h * S.viewScale };
  const at = groundPlacement(win.x - f.ox, win.y - f.oy, win.w, win.h, view, box, globalThis.devicePixelRatio || 1);
  const sized = `${at.w}/${at.h}`;
  if (sized !== ground.sized) {
    ground.sized = sized;
    c.style.width = `${at.w}px`;
    c.style.height = `${at.h}px`;
  }
  const placed = `translate(${at.x}px, ${at.y}px)`;
  if (placed !== ground.placed) {
    ground.placed = placed;
    c.style.transform = placed;
  }
  // Blank until a painter has painted it: the stage's backdrop shows instead.
  if (c.hidden) c.hidden = false;
}

function drawGlints(ctx, f) {
  const { view, t } = f;
  const mask = ground.glints;
  if (!mask) return;
  const c0 = Math.max(0, Math.floor(f.ox / TILE));
  const c1 = Math.min(COLS - 1, Math.floor((f.ox + view.w) / TILE));
  const r0 = Math.max(0, Math.floor(f.oy / TILE));
  const r1 = Math.min(ROWS - 1, Math.floor((f.oy + view.h) / TILE));
  ctx.fillStyle = '#9bb9a0';
  for (let r = r0; r <= r1; r++) {
    for (let c = c0; c <= c1; c++) {
      if (!mask[r * COLS + c]) continue;
      ctx.globalAlpha = 0.25 + 0.15 * Math.sin(1.5 * t + 0.7 * c + r);
      ctx.fillRect(nearest(TILE * c + 4 + 2 * Math.sin(t + r)), TILE * r + 10, 10, 1);
    }
  }
  ctx.globalAlpha = 1;
}

export function draw(f) {
  const { ctx } = f;
  if (ground.painter) show(f);
  drawGlints(ctx, f);
  if (f.home) {
    ctx.fillStyle = '#cfb48039';
    ctx.beginPath();
    ctx.ellipse(camp.x, camp.y + 2, 52, 30, 0, 0, Math.PI * 2);
    ctx.fill();
  }
  if (f.area.kind === 'sea') for (const port of X.ports || []) seaIslandNames(port);
}

// The rest of the ground, a piece a frame, before the hero walks there.
export function paintAhead() {
  ground.painter?.step();
}
