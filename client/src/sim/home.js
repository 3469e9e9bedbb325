// The home island: tile classification, the camp ground with its fence and
// build reservations, shore access and fishing spots, the corrections that
// keep any record consistent with this layout, and the new-game scatter.
import {
  TILE, COLS, ROWS, WATER, SAND, ROCK, GRASS, HOME_SHAPE,
  camp, beacon, homeDock, farmPoint, landmarks, caveEntrance, mineChest, MINE_CHEST_SNAP,
  campGround, CAMP_GROUND_MARGIN, wildCampTypes, footprints, fence, campFacilities,
  gateCorridor, FENCE_CLEARANCE, NEAR_CAMP, NEAR_FARM, fishing, campClearing,
  defaultAmounts, DEFAULT_AMOUNT, scatter, guaranteedSupplies, mineOres,
  fishReferencePoints, FISH_AMOUNT, CAVE_ENTRY_ID,
} from '../data/world.js';
import { distance, distance2, islandReach, pointGrid } from './geometry.js';
import { rng } from './rng.js';
import { makeEntityRoom } from './bounds.js';

const WILD = new Set(wildCampTypes);

export function homeTileAt(c, r) {
  if (c < 0 || c >= COLS || r < 0 || r >= ROWS) return WATER;
  const s = HOME_SHAPE;
  const d = islandReach(s, c, r);
  if (d > 1) return WATER;
  if (d > s.sandFrom) return SAND;
  if (c > s.rock.minCol && r > s.rock.minRow && r < s.rock.maxRow) return ROCK;
  return GRASS;
}

// Read from the map computed once: the scatter and the shore rules ask for
// thousands of tiles.
export function homeTile(x, y) {
  const c = Math.floor(x / TILE);
  const r = Math.floor(y / TILE);
  if (c < 0 || c >= COLS || r < 0 || r >= ROWS) return WATER;
  return homeTerrain()[r * COLS + c];
}

let homeMap = null;

// The home island's terrain map, computed once per page.
export function homeTerrain() {
  if (!homeMap) {
    homeMap = new Array(COLS * ROWS);
    for (let r = 0; r < ROWS; r++) for (let c = 0; c < COLS; c++) homeMap[r * COLS + c] = homeTileAt(c, r);
    Object.freeze(homeMap);
  }
  return homeMap;
}

function isHomeLand(x, y) {
  return homeTile(x, y) !== WATER;
}

export function defaultAmount(type) {
  return defaultAmounts[type] ?? DEFAULT_AMOUNT;
}

// ---- camp ground -----------------------------------------------------------

function footprint(type) {
  return type === 'tree' ? footprints.tree : footprints.other;
}

// Whether a node of the given type standing at (x, y) touches the camp
// ground grown by a margin.
function touchesCampGround(type, x, y, m = CAMP_GROUND_MARGIN) {
  const f = footprint(type);
  const g = campGround;
  return x + f.w / 2 >= g.left - m && x - f.w / 2 <= g.right + m && y >= g.top - m && y - f.h <= g.bottom + m;
}

export function campWildOverlap(e) {
  return WILD.has(e.type) && touchesCampGround(e.type, e.x, e.y);
}

export function nearCamp(G) {
  return (G.area ?? 'home') === 'home' && distance(G.p, camp) < NEAR_CAMP;
}

export function nearFarm(G) {
  return (G.area ?? 'home') === 'home' && !!G.build?.farm && distance(G.p, farmPoint) < NEAR_FARM;
}

// ---- fence -----------------------------------------------------------------

function cutEvenly(out, x0, y0, x1, y1, n) {
  for (let i = 0; i < n; i++) {
    out.push({
      x1: x0 + ((x1 - x0) * i) / n, y1: y0 + ((y1 - y0) * i) / n,
      x2: x0 + ((x1 - x0) * (i + 1)) / n, y2: y0 + ((y1 - y0) * (i + 1)) / n,
    });
  }
}

let fenceSegments = null;

export function campFenceSegments() {
  if (fenceSegments) return fenceSegments;
  const g = campGround;
  const out = [];
  for (const y of [g.top, g.bottom]) {
    for (const [a, b] of [[g.left, camp.x - g.gate], [camp.x + g.gate, g.right]]) {
      cutEvenly(out, a, y, b, y, Math.ceil((b - a) / fence.maxSpan));
    }
  }
  const sideParts = Math.round((g.bottom - g.top) / fence.sideStep);
  for (const x of [g.left, g.right]) cutEvenly(out, x, g.top, x, g.bottom, sideParts);
  fenceSegments = Object.freeze(out.map((s) => Object.freeze(s)));
  return fenceSegments;
}

// Squared distance from p to a segment: the placement preview asks it for
// thousands of points at a time.
function segmentDistance2(p, s) {
  const dx = s.x2 - s.x1;
  const dy = s.y2 - s.y1;
  const len2 = dx * dx + dy * dy;
  const t = len2 ? Math.max(0, Math.min(1, ((p.x - s.x1) * dx + (p.y - s.y1) * dy) / len2)) : 0;
  const ex = p.x - (s.x1 + t * dx);
  const ey = p.y - (s.y1 + t * dy);
  return ex * ex + ey * ey;
}

export function atCampFence(p, margin = fence.nearMargin) {
  const m2 = margin * margin;
  for (const s of campFenceSegments()) if (segmentDistance2(p, s) < m2) return true;
  return false;
}

// Why the camp keeps a shelter off p: the facility footprint or gate
// corridor it falls in (as a box: centre and half sizes) or the band along
// the fence line; null when the camp allows it.
// Beyond this distance from the camp ground no reservation reaches: the
// fence's band, and the gate corridors where they pass the fence.
const CAMP_RULE_REACH = Math.max(
  FENCE_CLEARANCE, gateCorridor.far - (camp.y - campGround.top), gateCorridor.far - (campGround.bottom - camp.y),
);

export function campBuildBlock(p) {
  const g = campGround;
  const r = CAMP_RULE_REACH;
  if (p.x <= g.left - r || p.x >= g.right + r || p.y <= g.top - r || p.y >= g.bottom + r) return null;
  for (const f of campFacilities) {
    if (Math.abs(p.x - f.x) < f.hw && Math.abs(p.y - f.y) < f.hh) return { kind: 'facility', id: f.id, x: f.x, y: f.y, hw: f.hw, hh: f.hh };
  }
  const dy = p.y - camp.y;
  const c = gateCorridor;
  if (Math.abs(p.x - camp.x) < c.halfWidth && Math.abs(dy) > c.near && Math.abs(dy) < c.far) {
    return { kind: 'gate', x: camp.x, y: camp.y + Math.sign(dy) * (c.near + c.far) / 2, hw: c.halfWidth, hh: (c.far - c.near) / 2 };
  }
  return atCampFence(p, FENCE_CLEARANCE) ? { kind: 'fence', margin: FENCE_CLEARANCE } : null;
}

export function campBuildSpace(p) {
  return campBuildBlock(p) === null;
}

// ---- shore and fishing -----------------------------------------------------

export function homeShoreAccess(p) {
  if (homeTile(p.x, p.y) !== WATER) return null;
  const s = fishing.probe;
  const f = fishing.footing;
  for (const [dx, dy] of [[0, -s], [0, s], [-s, 0], [s, 0]]) {
    const x = p.x + dx;
    const y = p.y + dy;
    if (homeTile(x, y) !== SAND) continue;
    if (isHomeLand(x - f, y) && isHomeLand(x + f, y) && isHomeLand(x, y - f) && isHomeLand(x, y + f)) return { x, y };
  }
  return null;
}

let spots = null;

// Every tile centre from which a fishing spot can be reached, found once.
export function fishingSpots() {
  if (spots) return spots;
  const out = [];
  for (let r = 1; r < ROWS - 1; r++) {
    for (let c = 1; c < COLS - 1; c++) {
      const q = { x: c * TILE + TILE / 2, y: r * TILE + TILE / 2 };
      if (!homeShoreAccess(q)) continue;
      if (distance(q, beacon) <= fishing.fromBeacon || distance(q, homeDock) <= fishing.fromDock) continue;
      out.push(Object.freeze(q));
    }
  }
  spots = Object.freeze(out);
  return spots;
}

function homeShelters(shelters) {
  return (shelters || []).filter((s) => s && (s.area ?? 'home') === 'home');
}

// Points ordered by distance to p, ties by smaller y, then smaller x.
function nearestFirst(points, p) {
  return points
    .map((q) => ({ q, d: distance2(q, p) }))
    .sort((a, b) => a.d - b.d || a.q.y - b.q.y || a.q.x - b.q.x)
    .map((k) => k.q);
}

// Whether any of the others (other than self) stands closer than r to q.
function crowded(q, others, r, self) {
  const r2 = r * r;
  for (const o of others) if (o !== self && distance2(q, o) < r2) return true;
  return false;
}

export function homeFishPosition(p, entities, shelters) {
  const fish = (entities || []).filter((e) => e && e.type === 'fish' && e !== p);
  const sheds = homeShelters(shelters);
  const free = fishingSpots().filter((q) => !crowded(q, fish, fishing.fromFish) && !crowded(q, sheds, fishing.fromShelter));
  if (!free.length) return null;
  const best = nearestFirst(free, p)[0];
  return { x: best.x, y: best.y };
}

// ---- corrections -------------------------------------------------------------

function homeEntities(G) {
  return G.worlds.home.entities;
}

export function normalizeHomeCoast(G) {
  const list = homeEntities(G);
  for (const e of list) {
    if (e.type !== 'fish' || homeShoreAccess(e)) continue;
    const to = homeFishPosition(e, list, G.shelters);
    if (to) {
      e.x = to.x;
      e.y = to.y;
    }
  }
  return G;
}

const candidateCache = new Map();

// Grid points around the camp where a node of this footprint may be moved,
// before checking what already stands there.
function clearingCandidates(type) {
  const key = type === 'tree' ? 'tree' : 'other';
  if (candidateCache.has(key)) return candidateCache.get(key);
  const c = campClearing;
  const out = [];
  for (let y = camp.y - c.reach; y <= camp.y + c.reach; y += c.step) {
    for (let x = camp.x - c.reach; x <= camp.x + c.reach; x += c.step) {
      if (touchesCampGround(type, x, y)) continue;
      if (homeTile(x, y) <= SAND) continue;
      if (distance({ x, y }, beacon) < c.fromBeacon) continue;
      if (landmarks.some((l) => distance({ x, y }, l) < c.fromLandmark)) continue;
      out.push({ x, y });
    }
  }
  candidateCache.set(key, out);
  return out;
}

// The candidates of one footprint with, for each, how many entities stand too
// close to it, kept up to date as nodes move.
function clearingState(kind, list, sheds) {
  const c = campClearing;
  const spots = clearingCandidates(kind);
  const at = new Map(spots.map((q, i) => [q, i]));
  const grid = pointGrid(c.fromEntity);
  for (const q of spots) grid.add(q);
  const blocked = spots.map((q) => crowded(q, sheds, c.fromShelter));
  const count = new Array(spots.length).fill(0);
  const shift = (x, y, by) => grid.each(x, y, c.fromEntity, (q) => { count[at.get(q)] += by; });
  for (const e of list) shift(e.x, e.y, 1);
  const r2 = c.fromEntity * c.fromEntity;
  return {
    shift,
    // The nearest candidate (ties: smaller y, then smaller x) that no other
    // entity and no shelter crowds.
    freeSpot(node) {
      let best = null;
      let bestD = Infinity;
      for (let i = 0; i < spots.length; i++) {
        const q = spots[i];
        const d = distance2(q, node);
        if (blocked[i] || count[i] - (d < r2 ? 1 : 0) !== 0) continue;
        if (d < bestD || (d === bestD && (q.y < best.y || (q.y === best.y && q.x < best.x)))) {
          best = q;
          bestD = d;
        }
      }
      return best;
    },
  };
}

export function normalizeCampGround(G) {
  const list = homeEntities(G);
  const sheds = homeShelters(G.shelters);
  const states = {};
  for (const node of list) {
    if (!campWildOverlap(node)) continue;
    const kind = node.type === 'tree' ? 'tree' : 'other';
    states[kind] ??= clearingState(kind, list, sheds);
    const spot = states[kind].freeSpot(node);
    if (!spot) continue;
    for (const s of Object.values(states)) {
      s.shift(node.x, node.y, -1);
      s.shift(spot.x, spot.y, 1);
    }
    node.x = spot.x;
    node.y = spot.y;
  }
  return G;
}

export function normalizeHomeLandmarks(G) {
  const list = homeEntities(G);
  let portal = null;
  for (let i = 0; i < list.length; i++) {
    if (list[i].type !== 'portal') continue;
    if (!portal) portal = list[i];
    else list.splice(i--, 1);
  }
  if (!portal && makeEntityRoom(list)) {
    portal = { id: CAVE_ENTRY_ID, type: 'portal', x: caveEntrance.x, y: caveEntrance.y, amount: 1, max: 1, ready: 0 };
    list.push(portal);
  }
  if (portal) {
    portal.x = caveEntrance.x;
    portal.y = caveEntrance.y;
  }
  for (const e of list) {
    if (e.type === 'chest' && distance(e, caveEntrance) < MINE_CHEST_SNAP) {
      e.x = mineChest.x;
      e.y = mineChest.y;
    }
  }
  return G;
}

// ---- new-game scatter ----------------------------------------------------------

function place(list, type, x, y, amount = defaultAmount(type)) {
  list.push({ id: list.length, type, x, y, amount, max: amount, ready: 0 });
}

function pick(mix, r) {
  return mix.find(([below]) => r < below)[1];
}

// The home resources of a new game, a pure function of the seed.
export function scatterHome(seed) {
  const random = rng(seed);
  const s = scatter;
  const list = [];
  const placed = pointGrid(s.fromPlaced);
  for (let i = 0; i < s.attempts; i++) {
    const x = s.x0 + random() * s.xSpan;
    const y = s.y0 + random() * s.ySpan;
    const tile = homeTile(x, y);
    if (tile === WATER || tile === SAND) continue;
    // The scatter keeps off the bare camp ground; the clearing later uses
    // the grown one, so nodes in the margin move out with the rest.
    if (touchesCampGround('tree', x, y, 0)) continue;
    const p = { x, y };
    if (distance(p, beacon) < s.fromBeacon) continue;
    if (landmarks.some((l) => distance(p, l) < s.fromLandmark)) continue;
    if (placed.near(x, y, s.fromPlaced)) continue;
    place(list, pick(tile === ROCK ? s.rockMix : s.grassMix, random()), x, y);
    placed.add(p);
  }
  for (const g of guaranteedSupplies) place(list, g.type, camp.x + g.dx, camp.y + g.dy);
  const mine = landmarks.find((l) => l.id === 'mine');
  for (const o of mineOres) place(list, 'ore', mine.x + o.dx, mine.y + o.dy);
  for (const l of landmarks) place(list, 'chest', l.x, l.y, 1);
  for (const ref of fishReferencePoints) {
    const at = homeFishPosition(ref, list, []);
    if (at) place(list, 'fish', at.x, at.y, FISH_AMOUNT);
  }
  return list;
}
