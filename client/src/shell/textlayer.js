// World text (labels, floating numbers) drawn on a canvas of its own above
// the scene, at the screen's resolution: the scene is drawn at world-pixel
// size and scaled up without smoothing, which smears small Chinese text.
// The renderer queues text in world coordinates; `flushText` places the
// labels and draws them with the camera of the frame. While the words and
// their places stay the same, walking only moves the layer by a transform,
// which the compositor does without a redraw.
import { placeLabels, labelBox } from './labelplace.js';
import { cardBoxes } from './arrange.js';

const SHADOW = { dx: 1, dy: 1 };

// How a queued text is placed: a label (a name or a prompt) never covers
// another and is never cut, a prompt that floats up gives way to the labels,
// and a short-lived number goes where it is told.
export const TEXT_KIND = { label: 0, prompt: 1, number: 2 };

// A label cut by the view's edge or lying on another moves by at most this
// many world pixels (about two lines of label text) before it is left out.
export const LABEL_REACH = 20;
// Labels with the same words this close (a line) are one label.
const TWIN_NEAR = 12;
// A prompt that finds no room at its own spot tries one line lower.
const PROMPT_SPOTS = [[0, 0], [0, 12]];

// `box` is the layer's size in device pixels and `css` in CSS pixels, kept by
// a resize observer so no frame has to ask the page for its layout.
// `drawn` is what the layer shows, drawn with the camera `at`; `shift` is
// the transform that moves it to the present camera, in device pixels.
const layer = {
  canvas: null, ctx: null, queue: [], count: 0, box: null, css: null,
  drawn: [], drawnCount: -1, at: { ox: 0, oy: 0, w: 0, h: 0 }, shift: { x: 0, y: 0 }, clears: [],
};

export function attachTextLayer(canvas) {
  layer.canvas = canvas || null;
  layer.ctx = canvas ? canvas.getContext('2d') : null;
  layer.box = null;
  layer.css = null;
  layer.drawnCount = -1;
  layer.clears.length = 0;
  if (!canvas || typeof ResizeObserver !== 'function') return;
  new ResizeObserver((entries) => {
    const e = entries[entries.length - 1];
    layer.css = { w: e.contentRect.width, h: e.contentRect.height };
    layer.box = deviceBox(e);
  }).observe(canvas);
}

// A resize entry's box in device pixels. The browser's own count is exact
// where the ratio is fractional; an emulated ratio (a zoomed or tested page)
// it may not know, and then the box times the ratio is the truth.
export function deviceBox(entry) {
  const ratio = globalThis.devicePixelRatio || 1;
  const w = Math.round(entry.contentRect.width * ratio);
  const h = Math.round(entry.contentRect.height * ratio);
  const device = entry.devicePixelContentBoxSize?.[0];
  if (device && Math.abs(device.inlineSize - w) <= 1 && Math.abs(device.blockSize - h) <= 1) {
    return { w: device.inlineSize, h: device.blockSize };
  }
  return { w, h };
}

// Text records are pooled: each frame reuses those of the last.
export function queueText(text, x, y, color, font, shadow = null, alpha = 1, kind = TEXT_KIND.label) {
  let t = layer.queue[layer.count];
  if (!t) {
    layer.queue[layer.count] = t = {
      text: '', x: 0, y: 0, color: '', font: '', shadow: null, alpha: 1, kind: 0,
      width: 0, size: 0, offsets: null, shown: false, px: 0, py: 0,
    };
  }
  t.text = text;
  t.x = x;
  t.y = y;
  t.color = color;
  t.font = font;
  t.shadow = shadow;
  t.alpha = alpha;
  t.kind = kind;
  layer.count++;
}

// Widths of words, by font, measured once each.
const widths = new Map();
const sizes = new Map();

function measure(ctx, text, font) {
  let inFont = widths.get(font);
  if (!inFont) widths.set(font, (inFont = new Map()));
  let w = inFont.get(text);
  if (w === undefined) {
    ctx.font = font;
    w = ctx.measureText(text).width;
    inFont.set(text, w);
  }
  return w;
}

export function fontSize(font) {
  let s = sizes.get(font);
  if (s === undefined) sizes.set(font, (s = Number(/([\d.]+)px/.exec(font)?.[1]) || 10));
  return s;
}

// Matches the layer's drawing buffer to its box at the device's pixel ratio;
// says whether the buffer changed (which also clears it).
function fitBuffer(canvas) {
  let box = layer.box;
  if (!box) {
    const rect = canvas.getBoundingClientRect();
    const ratio = globalThis.devicePixelRatio || 1;
    layer.css = { w: rect.width, h: rect.height };
    box = layer.box = { w: Math.round(rect.width * ratio), h: Math.round(rect.height * ratio) };
  }
  const w = Math.max(1, box.w);
  const h = Math.max(1, box.h);
  if (canvas.width === w && canvas.height === h) return false;
  canvas.width = w;
  canvas.height = h;
  layer.clears.length = 0;
  return true;
}

// The cards over the scene, in world pixels of this view.
const keepOut = [];
function cardsInWorld(ox, oy, view) {
  const css = layer.css;
  const cards = cardBoxes();
  keepOut.length = 0;
  if (!css || !css.w || !css.h) return keepOut;
  const kx = view.w / css.w;
  const ky = view.h / css.h;
  for (let i = 0; i < cards.length; i++) {
    const c = cards[i];
    const b = (keepOut[i] ??= {});
    b.x0 = ox + c.x * kx;
    b.y0 = oy + c.y * ky;
    b.x1 = ox + (c.x + c.w) * kx;
    b.y1 = oy + (c.y + c.h) * ky;
  }
  keepOut.length = cards.length;
  return keepOut;
}

// Labels before the prompts that float up, a name in large type (a port's,
// on its plate) before the small line under it, and each from the bottom of
// the view up, so the lower of two labels keeps its spot and the upper one
// moves.
const order = [];
const byPlace = (a, b) => a.kind - b.kind || b.size - a.size || b.y - a.y || a.x - b.x;
const bounds = { x0: 0, y0: 0, x1: 0, y1: 0 };

function place(ctx, n, ox, oy, view) {
  order.length = 0;
  for (let i = 0; i < n; i++) {
    const t = layer.queue[i];
    t.width = measure(ctx, t.text, t.font);
    t.size = fontSize(t.font);
    if (t.kind === TEXT_KIND.number) {
      t.shown = true;
      t.px = t.x;
      t.py = t.y;
    } else {
      t.offsets = t.kind === TEXT_KIND.prompt ? PROMPT_SPOTS : null;
      order.push(t);
    }
  }
  order.sort(byPlace);
  bounds.x0 = ox;
  bounds.y0 = oy;
  bounds.x1 = ox + view.w;
  bounds.y1 = oy + view.h;
  placeLabels(order, { bounds, keepOut: cardsInWorld(ox, oy, view), reach: LABEL_REACH, near: TWIN_NEAR });
}

const sameRecord = (a, b) => a.text === b.text && a.px === b.px && a.py === b.py && a.color === b.color
  && a.font === b.font && a.shadow === b.shadow && a.alpha === b.alpha;

// Whether the layer already shows these texts in these places, seen at this
// scale (the camera may have moved).
function unchanged(n, view) {
  const at = layer.at;
  if (at.w !== view.w || at.h !== view.h) return false;
  let k = 0;
  for (let i = 0; i < n; i++) {
    const t = layer.queue[i];
    if (!t.shown) continue;
    if (k >= layer.drawnCount || !sameRecord(t, layer.drawn[k])) return false;
    k++;
  }
  return k === layer.drawnCount;
}

// Moves the drawn layer under the camera by whole device pixels.
function follow(canvas, ox, oy, view) {
  const x = Math.round(((layer.at.ox - ox) * canvas.width) / view.w);
  const y = Math.round(((layer.at.oy - oy) * canvas.height) / view.h);
  setShift(canvas, x, y);
}

function setShift(canvas, x, y) {
  const s = layer.shift;
  if (s.x === x && s.y === y) return;
  s.x = x;
  s.y = y;
  const ratio = layer.css && layer.css.w ? canvas.width / layer.css.w : globalThis.devicePixelRatio || 1;
  canvas.style.transform = x || y ? `translate(${x / ratio}px, ${y / ratio}px)` : '';
}

// Clears only where text was: the layer is mostly empty.
const inked = {};
function clearDrawn(ctx) {
  const c = layer.clears;
  for (let i = 0; i < c.length; i += 4) ctx.clearRect(c[i], c[i + 1], c[i + 2], c[i + 3]);
  c.length = 0;
}

function noteInk(t, sx, sy, ox, oy) {
  // Glyphs drawn at a scale may reach a little past their measured width.
  labelBox(t.px, t.py, t.width, t.size, inked);
  const x0 = Math.floor((inked.x0 - ox - 1) * sx) - 2;
  const y0 = Math.floor((inked.y0 - oy - 1) * sy) - 2;
  const x1 = Math.ceil((inked.x1 - ox + SHADOW.dx + 1) * sx) + 2;
  const y1 = Math.ceil((inked.y1 - oy + SHADOW.dy + 1) * sy) + 2;
  layer.clears.push(x0, y0, x1 - x0, y1 - y0);
}

// Places the queued texts, then draws them (and empties the queue): the view
// of view.w × view.h world pixels whose top-left world point is (ox, oy)
// fills the layer. When the layer already shows the same texts in the same
// places, it is only moved.
export function flushText(ox, oy, view) {
  const { canvas, ctx } = layer;
  const n = layer.count;
  layer.count = 0;
  if (!ctx) return;
  const resized = fitBuffer(canvas);
  place(ctx, n, ox, oy, view);
  if (!resized && unchanged(n, view)) {
    // An empty layer looks the same from anywhere: nothing to move.
    if (layer.drawnCount > 0) follow(canvas, ox, oy, view);
    return;
  }
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  clearDrawn(ctx);
  setShift(canvas, 0, 0);
  layer.at.ox = ox;
  layer.at.oy = oy;
  layer.at.w = view.w;
  layer.at.h = view.h;
  const sx = canvas.width / view.w;
  const sy = canvas.height / view.h;
  ctx.setTransform(sx, 0, 0, sy, -ox * sx, -oy * sy);
  ctx.textAlign = 'center';
  ctx.textBaseline = 'alphabetic';
  let k = 0;
  for (let i = 0; i < n; i++) {
    const t = layer.queue[i];
    if (!t.shown) continue;
    Object.assign((layer.drawn[k++] ??= {}), t);
    noteInk(t, sx, sy, ox, oy);
    ctx.globalAlpha = t.alpha;
    ctx.font = t.font;
    if (t.shadow) {
      ctx.fillStyle = t.shadow;
      ctx.fillText(t.text, t.px + SHADOW.dx, t.py + SHADOW.dy);
    }
    ctx.fillStyle = t.color;
    ctx.fillText(t.text, t.px, t.py);
  }
  layer.drawnCount = k;
  ctx.globalAlpha = 1;
}
