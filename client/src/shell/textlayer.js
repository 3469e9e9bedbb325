// World text (labels, floating numbers) drawn on a canvas of its own above
// the scene, at the screen's resolution: the scene is drawn at world-pixel
// size and scaled up without smoothing, which smears small Chinese text.
// The renderer queues text in world coordinates; `flushText` draws the queue
// with the camera of the frame.

const SHADOW = { dx: 1, dy: 1 };

const layer = { canvas: null, ctx: null, queue: [], count: 0 };

export function attachTextLayer(canvas) {
  layer.canvas = canvas || null;
  layer.ctx = canvas ? canvas.getContext('2d') : null;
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

// Matches the layer's drawing buffer to its box at the device's pixel ratio.
function fitBuffer(canvas) {
  const box = canvas.getBoundingClientRect();
  const ratio = globalThis.devicePixelRatio || 1;
  const w = Math.max(1, Math.round(box.width * ratio));
  const h = Math.max(1, Math.round(box.height * ratio));
  if (canvas.width !== w) canvas.width = w;
  if (canvas.height !== h) canvas.height = h;
}

// Draws and empties the queue: the view of view.w × view.h world pixels
// whose top-left world point is (ox, oy) fills the layer.
export function flushText(ox, oy, view) {
  const { canvas, ctx } = layer;
  const n = layer.count;
  layer.count = 0;
  if (!ctx) return;
  fitBuffer(canvas);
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
