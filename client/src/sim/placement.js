// Where a shelter may stand: the placement test as one rule that names why a
// point is refused and what stands in the way, and the nearest point within
// reach that would be accepted, for the preview that follows the pointer.
import { beacon, landmarks } from '../data/world.js';
import { placement as P } from '../data/shelters.js';
import { distance2 } from './geometry.js';
import { isLand } from './terrain.js';
import { areaId, isHome } from './state.js';
import { areaKind } from './surroundings.js';
import { campBuildBlock } from './home.js';

const FIXED_MARKS = [{ id: 'beacon', x: beacon.x, y: beacon.y }, ...landmarks];
const near = (a, b, r) => distance2(a, b) < r * r;

export function onIsland(G) {
  const kind = areaKind(G);
  return kind !== 'sea' && kind !== 'cave';
}

// The one of `list` closest to p among those closer than r (or at r, when
// `atEdge`), or null.
function closest(list, p, r, keep, atEdge = false) {
  let best = null;
  let bestD = r * r;
  for (const t of list) {
    if (!t || !keep(t)) continue;
    const d = distance2(p, t);
    if (d < bestD || (atEdge && !best && d === bestD)) {
      best = t;
      bestD = d;
    }
  }
  return best;
}

const any = () => true;

// The rules in their order, the first that fails giving the answer. `hero`
// null leaves out the reach (the spot search applies it itself); `shelters`
// and `entities` are the lists to look through.
function refusal(G, p, hero, shelters, entities) {
  if (P.corners.some(([dx, dy]) => !isLand(p.x + dx, p.y + dy))) {
    const corners = P.corners.filter(([dx, dy]) => !isLand(p.x + dx, p.y + dy)).map(([dx, dy]) => ({ x: p.x + dx, y: p.y + dy }));
    return { reason: 'water', corners };
  }
  if (hero && !near(p, hero, P.fromHero)) return { reason: 'far', hero: { x: hero.x, y: hero.y }, reach: P.fromHero };
  if (isHome(G)) {
    const zone = campBuildBlock(p);
    if (zone) return { reason: 'camp', zone };
    // Only farther than the distance is allowed: exactly at it is refused.
    const mark = closest(FIXED_MARKS, p, P.fromLandmark, any, true);
    if (mark) return { reason: 'landmark', thing: mark, radius: P.fromLandmark };
  }
  const here = areaId(G);
  const shelter = closest(shelters, p, P.fromShelter, (s) => s.area === here);
  if (shelter) return { reason: 'shelter', thing: shelter, radius: P.fromShelter };
  const thing = closest(entities, p, P.fromEntity, (e) => e.amount > 0);
  if (thing) return { reason: 'thing', thing, radius: P.fromEntity };
  return null;
}

// Why a shelter may not stand at p, or null when it may: { reason } is
// "island" (sea or cave), "water" (with the footprint corners on water),
// "far" (with the hero and the reach), "camp" (with the camp's zone),
// "landmark", "shelter" or "thing" (with the nearest one in the way and the
// distance it keeps).
export function placementRefusal(G, p) {
  if (!p || !Number.isFinite(p.x) || !Number.isFinite(p.y) || !onIsland(G)) return { reason: 'island' };
  return refusal(G, p, G.p, G.shelters || [], G.entities || []);
}

// ---- the nearest free spot -------------------------------------------------
// The search runs while the pointer moves, so it is split in two: which grid
// points around the hero would take a shelter (reach aside) is worked out
// once for the hero's grid cell and what stands there; which of them is
// nearest the pointer is then a scan of that grid, kept per pointer cell.

const grid = {
  G: null, area: '', cx: NaN, cy: NaN, shelters: -1, live: -1,
  x0: 0, y0: 0, n: 0, fits: new Uint8Array(0), inner: new Uint8Array(0),
};
const pick = { grid: -1, cx: NaN, cy: NaN, hx: NaN, hy: NaN, spot: null };
let gridBuilds = 0;

function liveCount(G) {
  let n = 0;
  for (const e of G.entities || []) if (e && e.amount > 0) n++;
  return n;
}

function gridCurrent(G, cx, cy, live) {
  return grid.G === G && grid.area === areaId(G) && grid.cx === cx && grid.cy === cy
    && grid.shelters === (G.shelters || []).length && grid.live === live;
}

function buildGrid(G, cx, cy, live) {
  const step = P.spotStep;
  const reach = P.fromHero + step;
  const half = Math.ceil(reach / step) + 1;
  const n = 2 * half + 1;
  const mid = { x: (cx + 0.5) * step, y: (cy + 0.5) * step };
  // Only what could stand in the way of some point of the grid is looked at.
  const span = (r) => (reach + step + r) ** 2;
  const shelters = (G.shelters || []).filter((s) => s && distance2(s, mid) < span(P.fromShelter));
  const entities = (G.entities || []).filter((e) => e && e.amount > 0 && distance2(e, mid) < span(P.fromEntity));
  Object.assign(grid, { G, area: areaId(G), cx, cy, shelters: (G.shelters || []).length, live, x0: (cx - half) * step, y0: (cy - half) * step, n });
  if (grid.fits.length !== n * n) {
    grid.fits = new Uint8Array(n * n);
    grid.inner = new Uint8Array(n * n);
  }
  const p = { x: 0, y: 0 };
  for (let j = 0; j < n; j++) {
    for (let i = 0; i < n; i++) {
      p.x = grid.x0 + i * step;
      p.y = grid.y0 + j * step;
      grid.fits[j * n + i] = distance2(p, mid) < span(0) && refusal(G, p, null, shelters, entities) === null ? 1 : 0;
    }
  }
  // A point whose four neighbours fit too leaves room for an unsteady click.
  const f = grid.fits;
  for (let j = 0; j < n; j++) {
    for (let i = 0; i < n; i++) {
      const k = j * n + i;
      grid.inner[k] = f[k] && i > 0 && j > 0 && i < n - 1 && j < n - 1 && f[k - 1] && f[k + 1] && f[k - n] && f[k + n] ? 1 : 0;
    }
  }
  gridBuilds++;
}

// The grid point nearest p (by the pointer's cell) that would take a
// shelter and lies within reach of the hero (one with room around it when
// that is at most a step farther); null when none does.
export function freeSpot(G, p) {
  if (!G || !G.p || !p || !onIsland(G)) return null;
  const step = P.spotStep;
  const live = liveCount(G);
  const hx = Math.floor(G.p.x / step);
  const hy = Math.floor(G.p.y / step);
  if (!gridCurrent(G, hx, hy, live)) buildGrid(G, hx, hy, live);
  const px = Math.floor(p.x / step);
  const py = Math.floor(p.y / step);
  if (pick.grid === gridBuilds && pick.cx === px && pick.cy === py && pick.hx === G.p.x && pick.hy === G.p.y) return pick.spot;
  const limit = (P.fromHero - P.spotSlack) ** 2;
  const ax = (px + 0.5) * step;
  const ay = (py + 0.5) * step;
  const { n, x0, y0, fits, inner } = grid;
  let roomy = -1;
  let roomyD = Infinity;
  let tight = -1;
  let tightD = Infinity;
  for (let k = 0; k < n * n; k++) {
    if (!fits[k]) continue;
    const x = x0 + (k % n) * step;
    const y = y0 + Math.floor(k / n) * step;
    if ((x - G.p.x) ** 2 + (y - G.p.y) ** 2 >= limit) continue;
    const d = (x - ax) ** 2 + (y - ay) ** 2;
    if (inner[k] && d < roomyD) {
      roomy = k;
      roomyD = d;
    } else if (!inner[k] && d < tightD) {
      tight = k;
      tightD = d;
    }
  }
  // Room around the spot is worth a step farther from the pointer, no more.
  const best = roomy >= 0 && Math.sqrt(roomyD) <= Math.sqrt(tightD) + step ? roomy : tight >= 0 ? tight : roomy;
  Object.assign(pick, { grid: gridBuilds, cx: px, cy: py, hx: G.p.x, hy: G.p.y });
  pick.spot = best < 0 ? null : { x: x0 + (best % n) * step, y: y0 + Math.floor(best / n) * step };
  return pick.spot;
}
