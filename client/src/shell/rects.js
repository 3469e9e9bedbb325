// Axis-aligned rectangles { x, y, w, h } on whole pixels: overlap and
// difference, for drawing a region in pieces that never overlap.

export function intersectRect(a, b) {
  const x = Math.max(a.x, b.x);
  const y = Math.max(a.y, b.y);
  const w = Math.min(a.x + a.w, b.x + b.w) - x;
  const h = Math.min(a.y + a.h, b.y + b.h) - y;
  return w > 0 && h > 0 ? { x, y, w, h } : null;
}

// The parts of each rectangle of `list` outside `cut`: at most four a
// rectangle (the bands above and below the cut, then left and right of it),
// never overlapping one another.
export function subtractRect(list, cut) {
  const out = [];
  for (const r of list) {
    const o = intersectRect(r, cut);
    if (!o) {
      out.push(r);
      continue;
    }
    if (o.y > r.y) out.push({ x: r.x, y: r.y, w: r.w, h: o.y - r.y });
    if (o.y + o.h < r.y + r.h) out.push({ x: r.x, y: o.y + o.h, w: r.w, h: r.y + r.h - o.y - o.h });
    if (o.x > r.x) out.push({ x: r.x, y: o.y, w: o.x - r.x, h: o.h });
    if (o.x + o.w < r.x + r.w) out.push({ x: o.x + o.w, y: o.y, w: r.x + r.w - o.x - o.w, h: o.h });
  }
  return out;
}
