// Light pools cut out of the night's shade.
import { makeCanvas } from './pictures.js';

// Radial pool: strength s near its centre, fading to nothing at radius r.
function paintPool(ctx, x, y, r, s) {
  const g = ctx.createRadialGradient(x, y, 5, x, y, r);
  g.addColorStop(0, `rgba(0,0,0,${s})`);
  g.addColorStop(0.5, `rgba(0,0,0,${0.8 * s})`);
  g.addColorStop(1, 'rgba(0,0,0,0)');
  ctx.fillStyle = g;
  ctx.fillRect(x - r, y - r, 2 * r, 2 * r);
}

// Each pool is painted once into a picture of its own and then only copied:
// a radial gradient costs a square root a pixel, a walk by the fire redraws
// its pool every frame. Centres fall on whole pixels, where the copy is the
// very picture.
const pictures = new Map();

export function poolPicture(r, s) {
  const key = `${r}/${s}`;
  let c = pictures.get(key);
  if (!c) {
    const size = Math.ceil(2 * r);
    c = makeCanvas(size, size);
    paintPool(c.getContext('2d'), size / 2, size / 2, r, s);
    pictures.set(key, c);
  }
  return c;
}

// The square a pool covers, its centre at (x, y) rounded to a whole pixel.
export function poolBox(x, y, r, s) {
  const c = poolPicture(r, s);
  return { x: Math.round(x) - c.width / 2, y: Math.round(y) - c.height / 2, w: c.width, h: c.height };
}

export function cutPool(ctx, x, y, r, s) {
  const c = poolPicture(r, s);
  ctx.drawImage(c, Math.round(x) - c.width / 2, Math.round(y) - c.height / 2);
}
