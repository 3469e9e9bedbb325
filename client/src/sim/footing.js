// Where the hero, or on the sea chart his boat, may stand; and the nearest
// such ground for a hero loaded where he could not move.
import { TILE, COLS, ROWS, WORLD_W, WORLD_H } from '../data/world.js';
import { areas } from '../data/areas.js';
import { FOOTING, ROCK_BLOCK, SEA_MARGIN } from '../data/survival.js';
import { isLand, terrainMap, terrainOf } from './terrain.js';

const ROCK_BLOCK2 = ROCK_BLOCK * ROCK_BLOCK;
const AT_SEA = new Set(areas.filter((a) => a.kind === 'sea').map((a) => a.id));

function rockAt(entities, x, y) {
  for (const e of entities) {
    if (e.type !== 'rock' || !(e.amount > 0)) continue;
    const ex = e.x - x;
    const ey = e.y - y;
    if (ex * ex + ey * ey <= ROCK_BLOCK2) return true;
  }
  return false;
}

// The ground alone: land under every side of the feet, or open water with a
// margin from the chart's edge for the boat.
function ground(sea, x, y, map) {
  if (sea) {
    return x > SEA_MARGIN && x < WORLD_W - SEA_MARGIN && y > SEA_MARGIN && y < WORLD_H - SEA_MARGIN && !isLand(x, y, map);
  }
  return isLand(x - FOOTING, y, map) && isLand(x + FOOTING, y, map) && isLand(x, y - FOOTING, map) && isLand(x, y + FOOTING, map);
}

// Whether the hero (or the boat) may stand at a point of the current area,
// or of the map given. Trees, spent rocks, creatures and the fence never block.
export function canStand(G, x, y, map = terrainMap()) {
  const sea = AT_SEA.has(G.area);
  return ground(sea, x, y, map) && (sea || !rockAt(G.entities, x, y));
}

// A hero stored where he cannot stand moves to the nearest tile centre where
// he can (ties: smaller y, then smaller x), as loading moves nodes off the
// camp ground. Needs the current area's lists bound.
export function settleHero(G) {
  const p = G.p;
  const map = terrainOf(G.area);
  if (!Number.isFinite(p.x) || !Number.isFinite(p.y) || canStand(G, p.x, p.y, map)) return G;
  const sea = AT_SEA.has(G.area);
  const spots = [];
  for (let r = 0; r < ROWS; r++) {
    for (let c = 0; c < COLS; c++) {
      const x = c * TILE + TILE / 2;
      const y = r * TILE + TILE / 2;
      if (ground(sea, x, y, map)) spots.push({ x, y, d: (x - p.x) ** 2 + (y - p.y) ** 2 });
    }
  }
  spots.sort((a, b) => a.d - b.d || a.y - b.y || a.x - b.x);
  const to = spots.find((q) => canStand(G, q.x, q.y, map));
  if (to) {
    p.x = to.x;
    p.y = to.y;
  }
  return G;
}
