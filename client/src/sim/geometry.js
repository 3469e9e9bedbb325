// Small pure helpers every rule uses: distances and the tile detail hash.

export function distance(a, b) {
  return Math.hypot(a.x - b.x, a.y - b.y);
}

// Squared distance, for comparisons in the hot loops of placement.
export function distance2(a, b) {
  const dx = a.x - b.x;
  const dy = a.y - b.y;
  return dx * dx + dy * dy;
}

// A fixed noise value in [0, 1] per integer pair, for painting details and
// rain streaks that do not flicker between frames.
export function hash(x, y) {
  let n = (Math.imul(x + 113, 374761393) + Math.imul(y + 731, 668265263)) | 0;
  n ^= n >>> 13;
  return (Math.imul(n, 1274126177) >>> 0) / 4294967295;
}

// How far out a tile lies on an island drawn as an ellipse of tiles with a
// wobbled shore: above 1 is sea.
export function islandReach(shape, c, r) {
  const nx = (c - shape.cx) / shape.rx;
  const ny = (r - shape.cy) / shape.ry;
  return nx * nx + ny * ny + shape.waveA * Math.sin(shape.waveRowFreq * r) + shape.waveA * Math.cos(shape.waveColFreq * c);
}
