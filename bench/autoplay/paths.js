// Finding a way across the current area: a search over the tile grid where
// the hero (or the boat) may stand, and the stick heading that follows it.
import { TILE, COLS, ROWS } from '../../client/src/data/world.js';
import { canStand } from '../../client/src/sim/footing.js';

const centre = (i) => ({ x: (i % COLS) * TILE + TILE / 2, y: Math.floor(i / COLS) * TILE + TILE / 2 });
export const tileOf = (x, y) => Math.floor(y / TILE) * COLS + Math.floor(x / TILE);

// Which tiles of the current area may be stood on at their centre; `avoid`
// lists tiles to treat as closed (where the hero was found stuck).
// The grid is kept while the area and its standing rocks stay the same.
const kept = { key: '', open: null };

export function footingGrid(G, avoid = new Set()) {
  let rocks = 0;
  for (const e of G.entities) if (e.type === 'rock' && e.amount > 0) rocks += e.x * 3 + e.y;
  const key = `${G.seed}:${G.area}:${rocks}`;
  if (kept.key !== key) {
    kept.key = key;
    kept.open = openTiles(G);
  }
  if (!avoid.size) return kept.open;
  const open = kept.open.slice();
  for (const i of avoid) open[i] = 0;
  return open;
}

function openTiles(G) {
  const open = new Uint8Array(COLS * ROWS);
  for (let i = 0; i < open.length; i++) {
    const { x, y } = centre(i);
    open[i] = canStand(G, x, y) ? 1 : 0;
  }
  return open;
}

// A binary heap of tile indices by cost.
function heap() {
  const items = [];
  const cost = [];
  return {
    get size() { return items.length; },
    push(i, c) {
      items.push(i);
      cost.push(c);
      let k = items.length - 1;
      while (k > 0) {
        const up = (k - 1) >> 1;
        if (cost[up] <= cost[k]) break;
        [items[up], items[k]] = [items[k], items[up]];
        [cost[up], cost[k]] = [cost[k], cost[up]];
        k = up;
      }
    },
    pop() {
      const top = items[0];
      const li = items.pop();
      const lc = cost.pop();
      if (items.length) {
        items[0] = li;
        cost[0] = lc;
        let k = 0;
        for (;;) {
          const a = 2 * k + 1;
          const b = a + 1;
          let m = k;
          if (a < items.length && cost[a] < cost[m]) m = a;
          if (b < items.length && cost[b] < cost[m]) m = b;
          if (m === k) break;
          [items[m], items[k]] = [items[k], items[m]];
          [cost[m], cost[k]] = [cost[k], cost[m]];
          k = m;
        }
      }
      return top;
    },
  };
}

const STEPS = [[1, 0, 1], [-1, 0, 1], [0, 1, 1], [0, -1, 1], [1, 1, 1.414], [1, -1, 1.414], [-1, 1, 1.414], [-1, -1, 1.414]];

// The tile centres from the hero's tile to the first tile whose centre lies
// within `within` of the goal point, or null when none can be reached.
export function findPath(open, from, goal, within) {
  const start = tileOf(from.x, from.y);
  const w2 = within * within;
  const isGoal = (i) => {
    const c = centre(i);
    return (c.x - goal.x) ** 2 + (c.y - goal.y) ** 2 <= w2;
  };
  const h = (i) => Math.hypot(centre(i).x - goal.x, centre(i).y - goal.y) / TILE;
  const g = new Float64Array(COLS * ROWS).fill(Infinity);
  const prev = new Int32Array(COLS * ROWS).fill(-1);
  const q = heap();
  g[start] = 0;
  q.push(start, h(start));
  let found = -1;
  let expanded = 0;
  while (q.size) {
    const i = q.pop();
    if (isGoal(i)) {
      found = i;
      break;
    }
    if (++expanded > COLS * ROWS * 2) break;
    const c = i % COLS;
    const r = Math.floor(i / COLS);
    for (const [dc, dr, len] of STEPS) {
      const nc = c + dc;
      const nr = r + dr;
      if (nc < 0 || nc >= COLS || nr < 0 || nr >= ROWS) continue;
      const j = nr * COLS + nc;
      if (!open[j] && j !== start) continue;
      // No cutting corners: both sides of a diagonal step must be open.
      if (dc && dr && (!open[r * COLS + nc] || !open[nr * COLS + c])) continue;
      const ng = g[i] + len;
      if (ng < g[j]) {
        g[j] = ng;
        prev[j] = i;
        q.push(j, ng + h(j));
      }
    }
  }
  if (found < 0) return null;
  const path = [];
  for (let i = found; i !== start && i >= 0; i = prev[i]) path.push(centre(i));
  path.reverse();
  return path;
}
