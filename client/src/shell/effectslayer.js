// The effects layer: particles and floating numbers over the things, and
// the camp's fireflies.
import { nearest } from './draw.js';
import { effects } from './effects.js';
import { drawFloat } from './labels.js';
import { pictureCache, paintPicture } from './pictures.js';

const FIREFLIES = { count: 14, cx: 1008, cy: 954, rx: 270, ry: 180, color: '#e1eab0' };

// A strip of one-pixel dots of a colour, the dot at x with the opacity x/255:
// a dot copied from it lays on the scene what a pixel filled at that opacity
// does, in one call instead of two.
const ALPHA_LEVELS = 256;
const dotStrip = pictureCache(4, (color) => paintPicture(ALPHA_LEVELS, 1, (g) => {
  g.fillStyle = color;
  for (let i = 1; i < ALPHA_LEVELS; i++) {
    g.globalAlpha = i / (ALPHA_LEVELS - 1);
    g.fillRect(i, 0, 1, 1);
  }
}));

// Only those in the view of the frame are drawn.
export function drawFireflies(f) {
  const { ctx, t } = f;
  const ff = FIREFLIES;
  const strip = dotStrip(ff.color);
  for (let i = 0; i < ff.count; i++) {
    const x = nearest(ff.cx + ff.rx * Math.sin(0.13 * t + 8 * i));
    const y = nearest(ff.cy + ff.ry * Math.cos(0.19 * t + 5 * i));
    if (x < f.ox || y < f.oy || x >= f.ox + f.view.w || y >= f.oy + f.view.h) continue;
    const level = Math.round((Math.sin(2 * t + i) + 1) * 0.25 * (ALPHA_LEVELS - 1));
    if (level > 0) ctx.drawImage(strip, level, 0, 1, 1, x, y, 1, 1);
  }
}

// Particles of one colour come in bursts: the colour is set once for each.
function drawParticles(ctx) {
  let color = null;
  for (const p of effects.particles) {
    if (p.color !== color) ctx.fillStyle = color = p.color;
    ctx.fillRect(nearest(p.x), nearest(p.y), 2, 2);
  }
}

export function draw(f) {
  const { ctx } = f;
  drawParticles(ctx);
  for (const e of effects.floats) drawFloat(e);
  drawFireflies(f);
}
