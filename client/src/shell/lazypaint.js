// A large canvas painted piece by piece: what the view needs before it is
// shown, the rest one piece a frame, so that no single frame (and not the
// start of the page) pays for all of it at once.

// paint(x, y, w, h) paints that part; painting a part twice must be harmless.
export function lazyPainter(width, height, block, paint) {
  const cols = Math.ceil(width / block);
  const rows = Math.ceil(height / block);
  const done = new Uint8Array(cols * rows);
  let left = cols * rows;
  let focus = { x: 0, y: 0 };

  // Paints blocks c0..c1 × r0..r1 as one rectangle.
  function paintBlocks(c0, r0, c1, r1) {
    const x = c0 * block;
    const y = r0 * block;
    paint(x, y, Math.min((c1 + 1) * block, width) - x, Math.min((r1 + 1) * block, height) - y);
    for (let r = r0; r <= r1; r++) {
      for (let c = c0; c <= c1; c++) {
        if (!done[r * cols + c]) left--;
        done[r * cols + c] = 1;
      }
    }
  }

  return {
    // Paints whatever of the rectangle is not painted yet, in one go.
    need(x, y, w, h) {
      focus = { x: x + w / 2, y: y + h / 2 };
      if (!left || w <= 0 || h <= 0) return;
      const cA = Math.max(0, Math.floor(x / block));
      const rA = Math.max(0, Math.floor(y / block));
      const cB = Math.min(cols - 1, Math.floor((x + w - 1) / block));
      const rB = Math.min(rows - 1, Math.floor((y + h - 1) / block));
      let c0 = cols;
      let r0 = rows;
      let c1 = -1;
      let r1 = -1;
      for (let r = rA; r <= rB; r++) {
        for (let c = cA; c <= cB; c++) {
          if (done[r * cols + c]) continue;
          c0 = Math.min(c0, c);
          r0 = Math.min(r0, r);
          c1 = Math.max(c1, c);
          r1 = Math.max(r1, r);
        }
      }
      if (c1 >= 0) paintBlocks(c0, r0, c1, r1);
    },
    // Whether every block the rectangle touches is painted.
    has(x, y, w, h) {
      if (!left) return true;
      const c1 = Math.min(cols - 1, Math.floor((x + w - 1) / block));
      const r1 = Math.min(rows - 1, Math.floor((y + h - 1) / block));
      for (let r = Math.max(0, Math.floor(y / block)); r <= r1; r++) {
        for (let c = Math.max(0, Math.floor(x / block)); c <= c1; c++) if (!done[r * cols + c]) return false;
      }
      return true;
    },
    // Paints the unpainted block nearest the last view; false when none is left.
    step() {
      if (!left) return false;
      let best = -1;
      let bestD = Infinity;
      for (let i = 0; i < done.length; i++) {
        if (done[i]) continue;
        const dx = ((i % cols) + 0.5) * block - focus.x;
        const dy = (Math.floor(i / cols) + 0.5) * block - focus.y;
        const d = dx * dx + dy * dy;
        if (d < bestD) {
          bestD = d;
          best = i;
        }
      }
      paintBlocks(best % cols, Math.floor(best / cols), best % cols, Math.floor(best / cols));
      return true;
    },
    get complete() {
      return left === 0;
    },
  };
}
