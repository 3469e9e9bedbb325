// Light pools cut out of the night overlay.

// Radial pool: strength s near its centre, fading to nothing at radius r.
export function cutPool(ctx, x, y, r, s) {
  const g = ctx.createRadialGradient(x, y, 5, x, y, r);
  g.addColorStop(0, `rgba(0,0,0,${s})`);
  g.addColorStop(0.5, `rgba(0,0,0,${0.8 * s})`);
  g.addColorStop(1, 'rgba(0,0,0,0)');
  ctx.fillStyle = g;
  ctx.fillRect(x - r, y - r, 2 * r, 2 * r);
}
