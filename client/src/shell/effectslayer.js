// The effects layer: particles and floating numbers over the things, and
// the camp's fireflies.
import { rect, nearest } from './draw.js';
import { effects } from './effects.js';
import { drawFloat } from './labels.js';

const FIREFLIES = { count: 14, cx: 1008, cy: 954, rx: 270, ry: 180, color: '#e1eab0' };

function drawFireflies(ctx, t) {
  const f = FIREFLIES;
  ctx.fillStyle = f.color;
  for (let i = 0; i < f.count; i++) {
    ctx.globalAlpha = (Math.sin(2 * t + i) + 1) * 0.25;
    ctx.fillRect(nearest(f.cx + f.rx * Math.sin(0.13 * t + 8 * i)), nearest(f.cy + f.ry * Math.cos(0.19 * t + 5 * i)), 1, 1);
  }
  ctx.globalAlpha = 1;
}

export function draw(f) {
  const { ctx } = f;
  for (const p of effects.particles) rect(ctx, p.x, p.y, 2, 2, p.color);
  for (const e of effects.floats) drawFloat(e);
  drawFireflies(ctx, f.t);
}
