// Terrain of the areas beyond the home island and the generation of their
// worlds, each a pure function of the run's seed and the area.
import { COLS, ROWS, TILE, WATER, SAND, GRASS, ROCK } from '../data/world.js';
import {
  areas, ports, SEA_SHORE_FROM, caveRooms, ISLAND_SHAPE, tideFlats, ruinsPaving,
  WORLD_SEED_STEP, DEFAULT_COUNT, worldScatter, scatterMix, salvagePoints, caveVeins,
  relicPoint, prismPoint, ruinCachePoint,
} from '../data/areas.js';
import { animal, islandResidents, guardian } from '../data/animals.js';
import { islandReach, pointGrid } from './geometry.js';
import { rng } from './rng.js';

function seaTile(x, y) {
  const px = x * TILE + TILE / 2;
  const py = y * TILE + TILE / 2;
  for (const p of ports) {
    const v = ((px - p.cx) / p.rx) ** 2 + ((py - p.cy) / p.ry) ** 2;
    if (v < 1) return v > SEA_SHORE_FROM ? SAND : GRASS;
  }
  return WATER;
}

function caveTile(x, y) {
  return caveRooms.some((r) => r.x0 < x && x < r.x1 && r.y0 < y && y < r.y1) ? GRASS : WATER;
}

function islandTile(id, x, y) {
  const d = islandReach(ISLAND_SHAPE, x, y);
  if (d > 1) return WATER;
  if (d > ISLAND_SHAPE.sandFrom) return SAND;
  if (id === 'tide') return Math.sin(tideFlats.colFreq * x + tideFlats.rowFreq * y) > tideFlats.above ? SAND : GRASS;
  if (id === 'ruins') return ruinsPaving.minCol < x && x < ruinsPaving.maxCol && y < ruinsPaving.maxRow ? ROCK : GRASS;
  return GRASS;
}

const tileRules = {
  sea: seaTile,
  cave: caveTile,
  pine: (x, y) => islandTile('pine', x, y),
  tide: (x, y) => islandTile('tide', x, y),
  ruins: (x, y) => islandTile('ruins', x, y),
};

const maps = new Map();

// The tile values of an area other than home, row by row; null for home and
// unknown ids. Computed once per area and shared, so callers must not write.
export function terrain(id) {
  const rule = tileRules[id];
  if (!rule) return null;
  if (!maps.has(id)) {
    const map = new Array(COLS * ROWS);
    for (let y = 0; y < ROWS; y++) for (let x = 0; x < COLS; x++) map[y * COLS + x] = rule(x, y);
    maps.set(id, Object.freeze(map));
  }
  return maps.get(id);
}

function tileOf(map, x, y) {
  const c = Math.floor(x / TILE);
  const r = Math.floor(y / TILE);
  if (c < 0 || c >= COLS || r < 0 || r >= ROWS) return WATER;
  return map[r * COLS + c];
}

function resident(id, type, x, y, index) {
  return { id, type, x, y, homeX: x, homeY: y, hp: animal[type].hp, hit: 0, attack: 0, wander: index, ready: 0 };
}

// A new world record for an area; null for home and unknown ids (the home
// world is built by the state's initialisation).
export function makeWorld(id, seed) {
  const index = areas.findIndex((a) => a.id === id);
  if (index <= 0) return null;
  const area = areas[index];
  const random = rng(seed + WORLD_SEED_STEP * index);
  const entities = [];
  const enemies = [];
  const add = (type, x, y, count = DEFAULT_COUNT, extra) => {
    entities.push({ id: `${id}-${entities.length}`, type, x, y, amount: count, max: count, ready: 0, ...extra });
  };
  const world = { entities, enemies, traps: [], seen: [] };

  if (area.kind === 'sea') {
    for (const p of ports) add('port', p.x, p.y, 1, { dest: p.id, name: p.name });
    for (const s of salvagePoints) add('salvage', s.x, s.y, 1);
    return world;
  }

  const map = terrain(id);
  const s = worldScatter;
  const blocked = [area.spawn, area.dock, area.exit, ...s.blocked].filter(Boolean);
  const { count, mix } = scatterMix[id];
  const nearAny = (list, x, y, r) => {
    for (const q of list) if ((q.x - x) * (q.x - x) + (q.y - y) * (q.y - y) < r * r) return true;
    return false;
  };
  const placed = pointGrid(s.fromPlaced);
  for (const e of entities) placed.add(e);
  for (let i = 0; i < s.attempts; i++) {
    const x = s.x0 + s.xSpan * random();
    const y = s.y0 + s.ySpan * random();
    if (tileOf(map, x, y) < s.minTile) continue;
    if (nearAny(blocked, x, y, s.fromBlocked) || placed.near(x, y, s.fromPlaced)) continue;
    const r = random();
    add(mix.find(([below]) => r < below)[1], x, y, count);
    placed.add(entities[entities.length - 1]);
  }

  if (id === 'cave') {
    add('exit', area.exit.x, area.exit.y, 1);
    add('prism', prismPoint.x, prismPoint.y, 1);
    caveVeins.types.forEach((type, i) => add(type, caveVeins.x0 + caveVeins.dx * i, caveVeins.y, caveVeins.count));
  }
  if (area.dock) add('dock', area.dock.x, area.dock.y, 1);
  if (id === 'ruins') {
    add('relic', relicPoint.x, relicPoint.y, 1);
    enemies.push(resident(guardian.id, guardian.type, guardian.x, guardian.y, 0));
    add('ruinCache', ruinCachePoint.x, ruinCachePoint.y, 1);
  }
  const kinds = islandResidents[id];
  if (Array.isArray(kinds)) {
    const r = islandResidents;
    kinds.forEach((type, i) => {
      const x = r.x0 + r.dx * (i % r.perRow);
      const y = r.y0 + r.dy * Math.floor(i / r.perRow);
      enemies.push(resident(`${id}-animal-${i}`, type, x, y, i));
    });
  }
  return world;
}
