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

// Points bucketed into square cells, so that asking which of them lie
// closer than r (r at most the cell's side) looks at nine cells, not at all
// the points: the scatters and clearings of new worlds ask it hundreds of
// times at boot.
export function pointGrid(cell) {
  const cells = new Map();
  const key = (cx, cy) => cx * 1e5 + cy;
  // Calls fn for every point closer than r to (x, y) until fn answers true;
  // says whether it did.
  const some = (x, y, r, fn) => {
    if (r > cell) throw new RangeError('pointGrid: radius larger than the cell');
    const cx = Math.floor(x / cell);
    const cy = Math.floor(y / cell);
    const r2 = r * r;
    for (let i = cx - 1; i <= cx + 1; i++) {
      for (let j = cy - 1; j <= cy + 1; j++) {
        const list = cells.get(key(i, j));
        if (!list) continue;
        for (const q of list) if ((q.x - x) * (q.x - x) + (q.y - y) * (q.y - y) < r2 && fn(q)) return true;
      }
    }
    return false;
  };
  return {
    add(p) {
      const k = key(Math.floor(p.x / cell), Math.floor(p.y / cell));
      const list = cells.get(k);
      if (list) list.push(p);
      else cells.set(k, [p]);
    },
    near: (x, y, r) => some(x, y, r, () => true),
    each(x, y, r, fn) {
      some(x, y, r, (q) => {
        fn(q);
        return false;
      });
    },
  };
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
