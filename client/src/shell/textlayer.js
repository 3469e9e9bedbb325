// World text (labels, floating numbers) above the scene, at the screen's
// resolution: the scene is drawn at world-pixel size and scaled up without
// smoothing, which smears small Chinese text. The renderer queues text in
// world coordinates; `flushText` places the labels. Each word is drawn once
// into a small picture of its own (an image, not a canvas: without a GPU
// every canvas shown costs the main thread a copy each frame the layer
// moves), placed in the world by a transform, on a pane that scrolls with
// the camera. So walking redraws nothing, and a word that moves (a label
// kept inside the view, a number floating up) only moves.
//
// Why a scrolling pane: the browser's compositor moves a scrolled pane by
// itself, while a pane moved by a transform costs the page a style pass and
// a new set of layers every frame. A scroll offset is kept in whole CSS
// pixels, so the pane counts in device pixels: it is sized to the layer's
// device pixels and scaled down onto the layer, and every scroll offset is
// a whole device pixel.
import { WORLD_W, WORLD_H } from '../data/world.js';
import { placeLabels, labelBox } from './labelplace.js';
import { cardBoxes } from './arrange.js';
import { makeCanvas } from './pictures.js';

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

// `root` is the layer over the scene; `box` is its size in device pixels
// and `css` in CSS pixels, kept by a resize observer so no frame has to ask
// the page for its layout. `pane` holds the words, in device pixels;
// `fitted` is the box it was last fitted to. `scroll` is the pane's scroll
// offset that puts the world under the camera, in device pixels; `scale`
// the device pixels a world pixel.
const layer = {
  root: null, pane: null, fitted: null, newCanvas: makeCanvas, newImage: null, box: null, css: null,
  queue: [], count: 0, scroll: { x: NaN, y: NaN }, scale: { x: 0, y: 0 }, frame: 0,
};

// The words: by look (text, font, colours), a list of { el, x0, y0, x, y,
// alpha, frame } (the same words may show more than once). `shown` are
// those shown in the last frame.
const words = new Map();
let wordCount = 0;
const shown = [];
// Words kept, shown or hidden for when they show again; past this many,
// those hidden longest are dropped.
const KEPT_WORDS = 96;

// `root` holds the pane (`.text-pane`). `newCanvas(w, h)` makes the
// canvases words are drawn (and measured) on, `newImage()` the images that
// show them.
export function attachTextLayer(root, newCanvas = makeCanvas, newImage = () => new Image()) {
  clearWords();
  layer.root = root || null;
  layer.pane = root ? root.querySelector('.text-pane') : null;
  layer.fitted = null;
  layer.newCanvas = newCanvas;
  layer.newImage = newImage;
  ruler = null;
  layer.box = null;
  layer.css = null;
  layer.scroll.x = NaN;
  if (!root || typeof ResizeObserver !== 'function') return;
  new ResizeObserver((entries) => {
    const e = entries[entries.length - 1];
    layer.css = { w: e.contentRect.width, h: e.contentRect.height };
    layer.box = deviceBox(e);
  }).observe(root);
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

// Widths of words, by font, measured once each, on a canvas of their own.
let ruler = null;
const widths = new Map();
const sizes = new Map();

function measure(text, font) {
  let inFont = widths.get(font);
  if (!inFont) widths.set(font, (inFont = new Map()));
  let w = inFont.get(text);
  if (w === undefined) {
    const ctx = (ruler ??= layer.newCanvas(1, 1).getContext('2d'));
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

function place(n, ox, oy, view) {
  order.length = 0;
  for (let i = 0; i < n; i++) {
    const t = layer.queue[i];
    t.width = measure(t.text, t.font);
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

// The layer's size: from the observer, or asked once before it reports.
function layerBox(root) {
  if (!layer.box) {
    const rect = root.getBoundingClientRect();
    const ratio = globalThis.devicePixelRatio || 1;
    layer.css = { w: rect.width, h: rect.height };
    layer.box = { w: Math.round(rect.width * ratio), h: Math.round(rect.height * ratio) };
  }
  return layer.box;
}

function clearWords() {
  for (const list of words.values()) for (const w of list) w.el.remove();
  words.clear();
  wordCount = 0;
  shown.length = 0;
}

// Drops the hidden words shown longest ago, down to the number kept.
function forgetWords() {
  const hidden = [];
  for (const list of words.values()) for (const w of list) if (w.frame !== layer.frame) hidden.push(w);
  hidden.sort((a, b) => a.frame - b.frame);
  for (let i = 0; i < hidden.length && wordCount > KEPT_WORDS; i++) {
    const w = hidden[i];
    w.el.remove();
    const list = words.get(w.key);
    list.splice(list.indexOf(w), 1);
    if (!list.length) words.delete(w.key);
    wordCount--;
  }
}

// Words drawn at a scale may reach a little past their measured box.
const inked = {};

// A word drawn at the layer's scale into a picture of its own: its text
// anchor (centre of the baseline) falls on a whole device pixel, (-x0, -y0)
// in the picture.
function makeWord(t, key) {
  const { x: sx, y: sy } = layer.scale;
  labelBox(0, 0, t.width, t.size, inked);
  const x0 = Math.floor((inked.x0 - 1) * sx) - 2;
  const y0 = Math.floor((inked.y0 - 1) * sy) - 2;
  const x1 = Math.ceil((inked.x1 + SHADOW.dx + 1) * sx) + 2;
  const y1 = Math.ceil((inked.y1 + SHADOW.dy + 1) * sy) + 2;
  const canvas = layer.newCanvas(x1 - x0, y1 - y0);
  // Named like the image, so that a benchmark can count the words drawn.
  canvas.className = 'word';
  const ctx = canvas.getContext('2d');
  ctx.setTransform(sx, 0, 0, sy, -x0, -y0);
  ctx.textAlign = 'center';
  ctx.textBaseline = 'alphabetic';
  ctx.font = t.font;
  if (t.shadow) {
    ctx.fillStyle = t.shadow;
    ctx.fillText(t.text, SHADOW.dx, SHADOW.dy);
  }
  ctx.fillStyle = t.color;
  ctx.fillText(t.text, 0, 0);
  const el = layer.newImage();
  el.className = 'word';
  el.alt = '';
  el.dataset.text = t.text;
  el.style.width = `${x1 - x0}px`;
  el.style.height = `${y1 - y0}px`;
  el.src = canvas.toDataURL();
  layer.pane.append(el);
  wordCount++;
  return { el, key, x0, y0, x: NaN, y: NaN, alpha: 1, frame: -1 };
}

const lookOf = (t) => `${t.text}\n${t.font}\n${t.color}\n${t.shadow}`;

// Shows record t with the n-th word of its look `key`.
function show(t, key, n) {
  let list = words.get(key);
  if (!list) words.set(key, (list = []));
  const w = list[n] || (list[n] = makeWord(t, key));
  const x = Math.round(t.px * layer.scale.x) + w.x0;
  const y = Math.round(t.py * layer.scale.y) + w.y0;
  if (w.x !== x || w.y !== y) {
    w.x = x;
    w.y = y;
    w.el.style.transform = `translate(${x}px, ${y}px)`;
  }
  if (w.alpha !== t.alpha) {
    w.alpha = t.alpha;
    w.el.style.opacity = t.alpha === 1 ? '' : String(t.alpha);
  }
  if (w.frame !== layer.frame - 1) w.el.style.display = '';
  w.frame = layer.frame;
  shown.push(w);
}

// Puts the world under the camera: whole device pixels, so that every word
// lands on whole pixels. With no word shown there is nothing to move.
function follow(ox, oy) {
  if (!shown.length) return;
  const x = Math.round(ox * layer.scale.x);
  const y = Math.round(oy * layer.scale.y);
  const s = layer.scroll;
  if (s.x === x && s.y === y) return;
  s.x = x;
  s.y = y;
  layer.pane.scrollLeft = x;
  layer.pane.scrollTop = y;
}

// Sizes the pane to the layer's device pixels and scales it onto the layer;
// it reaches as far as the camera can scroll over the world.
function fitPane(box, sx, sy) {
  const { pane, css } = layer;
  pane.style.width = `${box.w}px`;
  pane.style.height = `${box.h}px`;
  pane.style.transform = `scale(${css.w / box.w}, ${css.h / box.h})`;
  pane.style.setProperty('--reach-w', `${Math.ceil(WORLD_W * sx) + box.w}px`);
  pane.style.setProperty('--reach-h', `${Math.ceil(WORLD_H * sy) + box.h}px`);
  layer.fitted = box;
  layer.scroll.x = NaN;
}

// How many words of each look the frame has shown so far.
const counts = new Map();

// Places the queued texts, then shows them (and empties the queue): the view
// of view.w × view.h world pixels whose top-left world point is (ox, oy)
// fills the layer. Words already drawn are only moved, if at all.
export function flushText(ox, oy, view) {
  const { root } = layer;
  const n = layer.count;
  layer.count = 0;
  if (!root || !layer.pane) return;
  const box = layerBox(root);
  const sx = box.w / view.w;
  const sy = box.h / view.h;
  if (sx !== layer.scale.x || sy !== layer.scale.y) {
    clearWords();
    layer.scale.x = sx;
    layer.scale.y = sy;
    layer.fitted = null;
  }
  if (layer.fitted !== box) fitPane(box, sx, sy);
  place(n, ox, oy, view);
  layer.frame++;
  const before = shown.length;
  counts.clear();
  for (let i = 0; i < n; i++) {
    const t = layer.queue[i];
    if (!t.shown) continue;
    const key = lookOf(t);
    const k = counts.get(key) || 0;
    counts.set(key, k + 1);
    show(t, key, k);
  }
  // Words shown in the last frame and not in this one are hidden.
  for (let i = 0; i < before; i++) {
    const w = shown[i];
    if (w.frame !== layer.frame) w.el.style.display = 'none';
  }
  shown.splice(0, before);
  follow(ox, oy);
  if (wordCount > KEPT_WORDS) forgetWords();
}
