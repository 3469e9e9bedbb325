// World text (labels, floating numbers) drawn on a canvas of its own above
// the scene, at the screen's resolution: the scene is drawn at world-pixel
// size and scaled up without smoothing, which smears small Chinese text.
// The renderer queues text in world coordinates; `flushText` draws the queue
// with the camera of the frame.

const SHADOW = { dx: 1, dy: 1 };

// `box` is the layer's size in device pixels, kept by a resize observer so no
// frame has to ask the page for its layout; `drawn` is what the layer shows.
const layer = { canvas: null, ctx: null, queue: [], count: 0, box: null, drawn: [], drawnCount: -1, at: { ox: 0, oy: 0, w: 0, h: 0 } };

export function attachTextLayer(canvas) {
  layer.canvas = canvas || null;
  layer.ctx = canvas ? canvas.getContext('2d') : null;
  layer.box = null;
  layer.drawnCount = -1;
  if (!canvas || typeof ResizeObserver !== 'function') return;
  new ResizeObserver((entries) => {
    const e = entries[entries.length - 1];
    const device = e.devicePixelContentBoxSize?.[0];
    const ratio = globalThis.devicePixelRatio || 1;
    layer.box = device
      ? { w: device.inlineSize, h: device.blockSize }
      : { w: Math.round(e.contentRect.width * ratio), h: Math.round(e.contentRect.height * ratio) };
  }).observe(canvas);
}

// Text records are pooled: each frame reuses those of the last.
export function queueText(text, x, y, color, font, shadow = null, alpha = 1) {
  let t = layer.queue[layer.count];
  if (!t) layer.queue[layer.count] = t = { text: '', x: 0, y: 0, color: '', font: '', shadow: null, alpha: 1 };
  t.text = text;
  t.x = x;
  t.y = y;
  t.color = color;
  t.font = font;
  t.shadow = shadow;
  t.alpha = alpha;
  layer.count++;
}

// Matches the layer's drawing buffer to its box at the device's pixel ratio;
// says whether the buffer changed (which also clears it).
function fitBuffer(canvas) {
  let box = layer.box;
  if (!box) {
    const rect = canvas.getBoundingClientRect();
    const ratio = globalThis.devicePixelRatio || 1;
    box = { w: Math.round(rect.width * ratio), h: Math.round(rect.height * ratio) };
  }
  const w = Math.max(1, box.w);
  const h = Math.max(1, box.h);
  if (canvas.width === w && canvas.height === h) return false;
  canvas.width = w;
  canvas.height = h;
  return true;
}

const sameRecord = (a, b) => a.text === b.text && a.x === b.x && a.y === b.y && a.color === b.color
  && a.font === b.font && a.shadow === b.shadow && a.alpha === b.alpha;

// Whether the layer already shows these n records from this camera.
function unchanged(n, ox, oy, view) {
  const at = layer.at;
  if (layer.drawnCount !== n) return false;
  if (n === 0) return true; // an empty layer looks the same from any camera
  if (at.ox !== ox || at.oy !== oy || at.w !== view.w || at.h !== view.h) return false;
  for (let i = 0; i < n; i++) if (!sameRecord(layer.queue[i], layer.drawn[i])) return false;
  return true;
}

function remember(n, ox, oy, view) {
  for (let i = 0; i < n; i++) Object.assign((layer.drawn[i] ??= {}), layer.queue[i]);
  layer.drawnCount = n;
  Object.assign(layer.at, { ox, oy, w: view.w, h: view.h });
}

// Draws and empties the queue: the view of view.w × view.h world pixels
// whose top-left world point is (ox, oy) fills the layer. A frame that would
// draw exactly what the layer shows leaves it alone.
export function flushText(ox, oy, view) {
  const { canvas, ctx } = layer;
  const n = layer.count;
  layer.count = 0;
  if (!ctx) return;
  if (!fitBuffer(canvas) && unchanged(n, ox, oy, view)) return;
  remember(n, ox, oy, view);
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  ctx.clearRect(0, 0, canvas.width, canvas.height);
  if (!n) return;
  const sx = canvas.width / view.w;
  const sy = canvas.height / view.h;
  ctx.setTransform(sx, 0, 0, sy, -ox * sx, -oy * sy);
  ctx.textAlign = 'center';
  ctx.textBaseline = 'alphabetic';
  for (let i = 0; i < n; i++) {
    const t = layer.queue[i];
    ctx.globalAlpha = t.alpha;
    ctx.font = t.font;
    if (t.shadow) {
      ctx.fillStyle = t.shadow;
      ctx.fillText(t.text, t.x + SHADOW.dx, t.y + SHADOW.dy);
    }
    ctx.fillStyle = t.color;
    ctx.fillText(t.text, t.x, t.y);
  }
  ctx.globalAlpha = 1;
}
