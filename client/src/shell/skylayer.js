// The sky layer, over the night: the rain's streaks, the fog's bands and the
// placement preview.
import { hash } from '../sim/geometry.js';
import { rain, fog } from '../sim/time.js';
import { S } from './context.js';
import { nearest } from './draw.js';
import { drawPlacement } from './placeguide.js';

const RAIN = { streak: '#a2bdb650', count: 75, drift: 30, fall: 150 };
const FOG = { bands: 6, color: '#bdc9b414', w: 260, h: 22, drift: 0.06, shift: 120 };

function drawRain(ctx, t, w, h) {
  ctx.strokeStyle = RAIN.streak;
  ctx.lineWidth = 1;
  ctx.beginPath();
  for (let i = 0; i < RAIN.count; i++) {
    const x = nearest((hash(i, 3) * w + RAIN.drift * t) % w) + 0.5;
    const y = nearest((hash(i, 4) * h + RAIN.fall * t) % h);
    ctx.moveTo(x, y);
    ctx.lineTo(x - 3, y + 7);
  }
  ctx.stroke();
}

function drawFog(ctx, t, w, h) {
  ctx.fillStyle = FOG.color;
  for (let i = 0; i < FOG.bands; i++) {
    ctx.fillRect(nearest((0.5 * Math.sin(FOG.drift * t + i) + 0.5) * w - FOG.shift), nearest((i / FOG.bands) * h), FOG.w, FOG.h);
  }
}

export function draw(f) {
  const { ctx, view, t } = f;
  if (rain(f.G) && f.area.kind !== 'cave') drawRain(ctx, t, view.w, view.h);
  if (fog(f.G)) drawFog(ctx, t, view.w, view.h);
  if (S.buildMode && S.buildCursor) {
    ctx.save();
    ctx.translate(-f.ox, -f.oy);
    drawPlacement(ctx, f.G, S.buildMode, S.buildCursor);
    ctx.restore();
  }
}
