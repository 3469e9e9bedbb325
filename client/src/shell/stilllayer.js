// The ground and the things on it. Things that stay as they are (trees,
// rocks, the camp's buildings, the fence) are painted over the ground once,
// in squares, into a world-sized picture; each frame copies it whole and
// draws again only where something moves or changes: in each such busy box,
// under a clip, the ground and every thing there, in order. What the frame
// shows is what drawing every thing over the ground shows; without a GPU
// the browser copies one whole picture much faster than it draws a hundred.
//
// A thing's drawing is taken down by a recorder (where it falls, and a
// number that changes with it) once a frame, which also queues its labels.
// A thing that changed within the last moments, the hero and the creatures
// are drawn each frame; a square holding a thing that changed, went or
// came is painted again. A thing a water glint may fall on is drawn each
// frame too: the glints sway over the picture, under the things.
import { WORLD_W, WORLD_H } from '../data/world.js';
import { makeCanvas } from './pictures.js';
import { muteLabels } from './labels.js';
import { SCENE_BACK } from './scene.js';
import { Recorder } from './recorder.js';
import * as ground from './groundlayer.js';
import { thingList, collectThings, moving, thingKey, drawArrows, drawRings } from './thingslayer.js';

const SQUARE = 240;
const SX = Math.ceil(WORLD_W / SQUARE);
const SY = Math.ceil(WORLD_H / SQUARE);
// A thing whose drawing changed within this many frames is drawn each frame,
// so that one that keeps changing (a flame) does not keep its square painted.
const SETTLE = 30;
// Squares painted in one frame at most; while the view holds more to paint,
// the frame draws every thing over the ground.
const PAINTS_PER_FRAME = 2;
// Past this many things known, those not seen for a while are forgotten.
const KNOWN = 4096;
const FORGET_AFTER = 600;

const layer = {
  canvas: null, ctx: null, setup: -1, usable: false, frame: 0,
  // Each square's box of world pixels (those of the last row and column
  // cut by the world's edge), and the still things painted in it.
  squares: Array.from({ length: SX * SY }, (_, i) => {
    const x = (i % SX) * SQUARE;
    const y = Math.floor(i / SX) * SQUARE;
    const box = { x0: x, y0: y, x1: Math.min(WORLD_W, x + SQUARE), y1: Math.min(WORLD_H, y + SQUARE) };
    return { box, painted: false, dirty: false, items: new Map() };
  }),
  // What is known of each thing, by its drawing and its key: { sig,
  // changed, seen, box, glinted, squares it is painted in }.
  states: new Map(),
  known: 0,
};
const viewList = thingList();
const squareList = thingList();
const rec = new Recorder();

// How many squares have been painted on this page.
let squarePaints = 0;
export function stillPaints() {
  return squarePaints;
}

// Starts afresh with each ground set up (a new area, a new island).
function setUp(f) {
  const n = ground.groundPaints();
  if (n === layer.setup) return;
  layer.setup = n;
  layer.states.clear();
  layer.known = 0;
  for (const q of layer.squares) {
    q.painted = false;
    q.dirty = false;
    q.items.clear();
  }
  layer.usable = ground.groundReady() && !(f.home && ground.glintsOnPatch());
}

const overlap = (a, b) => a.x1 > b.x0 && a.x0 < b.x1 && a.y1 > b.y0 && a.y0 < b.y1;
// A recorded box holds the drawing and a pixel around it; the view's list
// holds every thing whose drawing may show.
const NEAR = 2;
const mayShow = (a, view) => a.x1 - 1 > view.x0 && a.x0 + 1 < view.x1 && a.y1 - 1 > view.y0 && a.y0 + 1 < view.y1;

// Takes a thing's drawing down: its box in whole world pixels (empty when
// it draws nothing) and what is known of it; says whether it stays still.
function learn(it) {
  rec.reset();
  it.fn(rec, it.a, it.b);
  if (rec.drawn) {
    it.x0 = Math.floor(rec.x0);
    it.y0 = Math.floor(rec.y0);
    it.x1 = Math.ceil(rec.x1);
    it.y1 = Math.ceil(rec.y1);
  } else {
    it.x0 = it.y0 = it.x1 = it.y1 = 0;
  }
  let kind = layer.states.get(it.fn);
  if (!kind) layer.states.set(it.fn, (kind = new Map()));
  const key = thingKey(it);
  let st = kind.get(key);
  if (!st) {
    st = { sig: rec.sig, changed: -Infinity, seen: 0, box: { x0: 0, y0: 0, x1: 0, y1: 0 }, glinted: false, squares: [] };
    kind.set(key, st);
    layer.known++;
    setBox(st, it);
  } else {
    if (st.sig !== rec.sig) {
      st.sig = rec.sig;
      st.changed = layer.frame;
    }
    const b = st.box;
    if (b.x0 !== it.x0 || b.y0 !== it.y0 || b.x1 !== it.x1 || b.y1 !== it.y1) setBox(st, it);
  }
  st.seen = layer.frame;
  it.still = !moving(it) && !st.glinted && layer.frame - st.changed >= SETTLE;
  return st;
}

function setBox(st, it) {
  const b = st.box;
  b.x0 = it.x0;
  b.y0 = it.y0;
  b.x1 = it.x1;
  b.y1 = it.y1;
  st.glinted = b.x1 > b.x0 && ground.glintsIn(b.x0, b.y0, b.x1, b.y1);
}

// The squares a box touches: calls fn(index) for each.
function eachSquare(b, fn) {
  if (!(b.x1 > b.x0 && b.y1 > b.y0)) return;
  const c0 = Math.max(0, Math.floor(b.x0 / SQUARE));
  const c1 = Math.min(SX - 1, Math.floor((b.x1 - 1) / SQUARE));
  const r0 = Math.max(0, Math.floor(b.y0 / SQUARE));
  const r1 = Math.min(SY - 1, Math.floor((b.y1 - 1) / SQUARE));
  for (let r = r0; r <= r1; r++) for (let c = c0; c <= c1; c++) fn(r * SX + c);
}

const dirty = (i) => {
  layer.squares[i].dirty = true;
};
// The squares over ground painted anew.
const dirtyUnder = (b) => eachSquare(b, dirty);
let groundPainted = 0;
const countUnder = (b) => {
  groundPainted++;
  dirtyUnder(b);
};

// Marks the squares that no longer show a thing as it is: a still thing is
// painted, as it looks now, in every square it touches and in no other; a
// thing drawn each frame is painted in none.
function check(it, st) {
  if (!it.still) {
    for (const i of st.squares) dirty(i);
    return;
  }
  // It must be painted, as it is, in each painted square it touches, and
  // in no square it does not touch.
  if (it.x1 > it.x0 && it.y1 > it.y0) {
    const c0 = Math.max(0, Math.floor(it.x0 / SQUARE));
    const c1 = Math.min(SX - 1, Math.floor((it.x1 - 1) / SQUARE));
    const r0 = Math.max(0, Math.floor(it.y0 / SQUARE));
    const r1 = Math.min(SY - 1, Math.floor((it.y1 - 1) / SQUARE));
    for (let r = r0; r <= r1; r++) {
      for (let c = c0; c <= c1; c++) {
        const q = layer.squares[r * SX + c];
        if (q.painted && q.items.get(st) !== st.sig) q.dirty = true;
      }
    }
  }
  for (const i of st.squares) if (!overlap(it, layer.squares[i].box)) dirty(i);
}

// Paints square i: the ground, the camp's patch, and the still things that
// touch it, in order, cut to the square.
function paintSquare(i, home) {
  const q = layer.squares[i];
  const { box } = q;
  const x = box.x0;
  const y = box.y0;
  const w = box.x1 - x;
  const h = box.y1 - y;
  for (const st of q.items.keys()) {
    const at = st.squares.indexOf(i);
    if (at >= 0) st.squares.splice(at, 1);
  }
  q.items.clear();
  ground.needGround(x, y, w, h);
  ground.takeGroundChanges(dirtyUnder);
  // Made when first painted: a page that never paints a square (the first
  // frame behind the title) does without it.
  if (!layer.canvas) {
    layer.canvas = makeCanvas(WORLD_W, WORLD_H);
    layer.ctx = layer.canvas.getContext('2d', { alpha: false });
  }
  const g = layer.ctx;
  g.save();
  g.imageSmoothingEnabled = false;
  g.beginPath();
  g.rect(x, y, w, h);
  g.clip();
  ground.layGround(g);
  if (home) ground.drawCampPatch(g);
  // The recorder's boxes reach a pixel past a drawing (its soft edge): the
  // things are asked for a little around the square, so that each thing
  // whose box touches it is among them.
  for (const it of collectThings(squareList, x - NEAR, y - NEAR, w + 2 * NEAR, h + 2 * NEAR)) {
    const st = learn(it);
    if (!it.still || !overlap(it, box)) continue;
    it.fn(g, it.a, it.b);
    q.items.set(st, st.sig);
    st.squares.push(i);
  }
  g.restore();
  q.painted = true;
  q.dirty = false;
  squarePaints++;
}

// Whether a square needs painting: a square whose things the view shows
// went away is painted again too.
function stale(i, view) {
  const q = layer.squares[i];
  if (!q.painted || q.dirty) return true;
  for (const st of q.items.keys()) {
    if (st.seen !== layer.frame && mayShow(st.box, view)) {
      q.dirty = true;
      return true;
    }
  }
  return false;
}

// Paints what the view needs, a few squares at most; says whether the whole
// view is painted. Once it is, a square around it is painted ahead.
const pending = [];
function paintView(view, home, most) {
  pending.length = 0;
  eachSquare(view, (i) => {
    if (stale(i, view)) pending.push(i);
  });
  const n = Math.min(most, pending.length);
  for (let k = 0; k < n; k++) paintSquare(pending[k], home);
  if (pending.length > n) return false;
  if (n || !most) return true;
  // Ahead, only a square whose ground is in: the ground is painted ahead
  // at its own pace, a piece a frame.
  const m = SQUARE / 2;
  let ahead = -1;
  eachSquare({ x0: view.x0 - m, y0: view.y0 - m, x1: view.x1 + m, y1: view.y1 + m }, (i) => {
    const q = layer.squares[i];
    if (ahead >= 0 || (q.painted && !q.dirty)) return;
    const b = q.box;
    if (ground.hasGround(b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0)) ahead = i;
  });
  if (ahead >= 0) paintSquare(ahead, home);
  return true;
}

// A thing forgotten while painted in a square stays there until the square
// is painted again, and the square notices it is gone once the view shows it.
function forget() {
  if (layer.known <= KNOWN) return;
  for (const kind of layer.states.values()) {
    for (const [key, st] of kind) {
      if (layer.frame - st.seen <= FORGET_AFTER) continue;
      kind.delete(key);
      layer.known--;
    }
  }
}

// Boxes drawn again this frame: those of the things drawn each frame and
// of the arrows in flight, cut to the view; boxes that meet are joined, so
// that no pixel is drawn twice.
const busy = [];
function busyBoxes(items, view) {
  busy.length = 0;
  const push = (x0, y0, x1, y1) => {
    const b = { x0: Math.max(x0, view.x0), y0: Math.max(y0, view.y0), x1: Math.min(x1, view.x1), y1: Math.min(y1, view.y1) };
    if (b.x1 > b.x0 && b.y1 > b.y0) busy.push(b);
  };
  for (const it of items) if (!it.still) push(it.x0, it.y0, it.x1, it.y1);
  rec.reset();
  drawArrows(rec);
  if (rec.drawn) push(Math.floor(rec.x0), Math.floor(rec.y0), Math.ceil(rec.x1), Math.ceil(rec.y1));
  for (let joined = true; joined;) {
    joined = false;
    for (let i = 0; i < busy.length && !joined; i++) {
      for (let j = i + 1; j < busy.length && !joined; j++) {
        const a = busy[i];
        const b = busy[j];
        if (!overlap(a, b)) continue;
        a.x0 = Math.min(a.x0, b.x0);
        a.y0 = Math.min(a.y0, b.y0);
        a.x1 = Math.max(a.x1, b.x1);
        a.y1 = Math.max(a.y1, b.y1);
        busy.splice(j, 1);
        joined = true;
      }
    }
  }
  return busy;
}

// The busy boxes drawn afresh, each under a clip of its own: the ground, its
// glints, the camp's patch, the arrows, then every thing that reaches into
// the box, in order. The boxes do not overlap, so no pixel is drawn twice.
// Without a GPU a clip of one rectangle is cheap, while a clip of several
// makes the browser mask every call under it.
function drawBusy(f, boxes, items) {
  const { ctx } = f;
  for (const b of boxes) {
    const w = b.x1 - b.x0;
    const h = b.y1 - b.y0;
    ctx.save();
    ctx.beginPath();
    ctx.rect(b.x0, b.y0, w, h);
    ctx.clip();
    if (b.x0 < 0 || b.y0 < 0 || b.x1 > WORLD_W || b.y1 > WORLD_H) {
      ctx.fillStyle = SCENE_BACK;
      ctx.fillRect(b.x0, b.y0, w, h);
    }
    ground.layGround(ctx);
    ground.drawAreaGlints(ctx, b, f.t);
    if (f.home) ground.drawCampPatch(ctx);
    drawArrows(ctx);
    for (const it of items) if (overlap(it, b)) it.fn(ctx, it.a, it.b);
    ctx.restore();
  }
}

const seen = { x0: 0, y0: 0, x1: 0, y1: 0 };
const viewBox = [seen];
const states = [];

// The ground and the things of the view, on the scene moved to the world's
// origin; their labels queued for the text layer.
export function draw(f) {
  const { ctx } = f;
  setUp(f);
  layer.frame++;
  seen.x0 = f.ox;
  seen.y0 = f.oy;
  seen.x1 = f.ox + f.view.w;
  seen.y1 = f.oy + f.view.h;
  // A frame that paints the view's own ground (the first of an area) paints
  // no square besides: that is work enough for one frame.
  ground.takeGroundChanges(dirtyUnder);
  ground.needGround(f.ox, f.oy, f.view.w, f.view.h);
  groundPainted = 0;
  ground.takeGroundChanges(countUnder);
  // Each thing's labels are queued here, once, in drawing order.
  const items = collectThings(viewList, f.ox, f.oy, f.view.w, f.view.h);
  states.length = items.length;
  for (let i = 0; i < items.length; i++) states[i] = learn(items[i]);
  muteLabels(true);
  let painted = false;
  if (layer.usable) {
    for (let i = 0; i < items.length; i++) check(items[i], states[i]);
    painted = paintView(seen, f.home, groundPainted ? 0 : PAINTS_PER_FRAME);
    forget();
  }
  ground.layBackdrop(f);
  if (painted) {
    ctx.drawImage(layer.canvas, 0, 0);
    ground.drawAreaGlints(ctx, seen, f.t);
    const boxes = busyBoxes(items, seen);
    if (boxes.length) drawBusy(f, boxes, items);
  } else {
    drawBusy(f, viewBox, items);
  }
  muteLabels(false);
  ground.nameIslands(f);
  drawRings(ctx);
}
