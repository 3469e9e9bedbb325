// The state record of a run: a brand-new record, and the one initialisation
// chain that completes any record, new or loaded, in place.
import { animal } from '../data/animals.js';
import { areas } from '../data/areas.js';
import { makeWorld } from './areas.js';
import { homeExtras, HOME_EXTRAS_FIRST_ID, STARTING_SEEDS, homeResidents } from '../data/world.js';
import {
  VITAL_MAX, newPlayer, newBag, coolKeys, FARM_PLOTS, SCHEMA, SEED_MASK,
  durableTools, FULL_DURABILITY, HERO_DIRS,
} from '../data/state.js';
import { foodKeys, perish } from '../data/items.js';
import { itemKeys } from './items.js';
import { cleanEnding } from './ending.js';
import { createRun, ensureRun } from './run.js';
import { cleanLoot } from './loot.js';
import { hasRoom, makeEntityRoom } from './bounds.js';
import { settleHero } from './footing.js';
import { generateTerrain } from './terrain.js';
import { scatterHome, normalizeHomeLandmarks, normalizeHomeCoast, normalizeCampGround } from './home.js';

const AREA_IDS = new Set(areas.map((a) => a.id));

function isRecord(v) {
  return !!v && typeof v === 'object' && !Array.isArray(v);
}

function has(o, k) {
  return Object.prototype.hasOwnProperty.call(o, k);
}

function clamp(v, lo, hi) {
  return Math.min(hi, Math.max(lo, v));
}

// How many tiles of the current area the hero has explored.
export function exploredTiles(seen) {
  let n = 0;
  for (let i = 0; i < seen.length; i++) if (seen[i] === 1) n++;
  return n;
}

export function areaId(G) {
  return (G && G.area) || 'home';
}

export function isHome(G) {
  return areaId(G) === 'home';
}

function base(seed) {
  const now = Date.now();
  const zeros = Object.fromEntries(Object.keys(newBag).map((k) => [k, 0]));
  return {
    seed,
    journey: createRun(now),
    time: 0,
    worldTime: 0,
    dayAnnounced: 1,
    schema: SCHEMA,
    tip: 0,
    p: { ...newPlayer },
    bag: { ...newBag },
    storage: zeros,
    freshness: { bag: {}, storage: {}, cellar: {} },
    tools: {},
    build: {},
    fuel: 0,
    entities: [],
    enemies: [],
    traps: [],
    seen: [],
    visited: [],
    repaired: false,
    won: false,
    staying: false,
    homecoming: null,
    dead: false,
    stats: { gathered: 0, kills: 0, nights: 0 },
    cool: Object.fromEntries(coolKeys.map((k) => [k, 0])),
    dash: 0,
  };
}

// A complete new state record; the home resources are a pure function of the
// seed, which defaults to the low bits of the clock.
export function fresh(seed = Date.now() & SEED_MASK) {
  const G = base(seed);
  G.entities = scatterHome(seed);
  return initExpedition(G);
}

export function initDurability(G) {
  if (!isRecord(G.tools)) G.tools = {};
  const prev = isRecord(G.durability) ? G.durability : {};
  const next = {};
  for (const k of durableTools) {
    if (G.tools[k] === true) {
      const v = has(prev, k) ? (Number.isFinite(prev[k]) ? clamp(Math.round(prev[k]), 0, FULL_DURABILITY) : FULL_DURABILITY) : FULL_DURABILITY;
      next[k] = v;
      if (v === 0) G.tools[k] = false;
    } else if (has(prev, k)) {
      next[k] = 0;
    }
  }
  G.durability = next;
  return G;
}

function ensureContainers(G) {
  if (!isRecord(G.worlds)) G.worlds = {};
  if (!isRecord(G.progress)) G.progress = { home: true };
  const plots = Array.isArray(G.farms) ? G.farms.filter(isRecord).slice(0, FARM_PLOTS) : [];
  while (plots.length < FARM_PLOTS) plots.push({});
  G.farms = plots;
  if (G.weapon !== 'spear' && G.weapon !== 'bow') G.weapon = 'spear';
  if (!isRecord(G.stats)) G.stats = {};
  for (const k of ['gathered', 'kills', 'nights', 'deaths', 'hunted', 'voyages']) {
    if (!Number.isFinite(G.stats[k])) G.stats[k] = 0;
  }
  if (!isRecord(G.build)) G.build = {};
}

function ensureItems(G) {
  for (const place of ['bag', 'storage']) {
    const old = isRecord(G[place]) ? G[place] : {};
    const next = {};
    for (const k of itemKeys) next[k] = Number.isFinite(old[k]) ? Math.max(0, old[k]) : 0;
    G[place] = next;
  }
}

// Older records kept one world at the top level: it becomes the home world,
// with the extras every home world carries.
function ensureHomeWorld(G) {
  if (isRecord(G.worlds.home)) return;
  for (const k of ['entities', 'enemies', 'traps', 'seen']) if (!Array.isArray(G[k])) G[k] = [];
  G.worlds.home = { entities: G.entities, enemies: G.enemies, traps: G.traps, seen: G.seen };
  homeExtras.forEach((e, i) => {
    if (!makeEntityRoom(G.entities)) return;
    G.entities.push({ id: HOME_EXTRAS_FIRST_ID + i, type: e.type, x: e.x, y: e.y, amount: e.amount, max: e.amount, ready: 0 });
  });
  G.bag.seed = STARTING_SEEDS;
}

export function ensureHomeWildlife(G) {
  const home = G.worlds.home;
  if (!Array.isArray(home.enemies)) home.enemies = [];
  const r = homeResidents;
  for (let i = 0; i < r.count; i++) {
    const id = r.idPrefix + i;
    if (home.enemies.some((c) => c && c.id === id)) continue;
    // A home already as full of creatures as a save may hold gets no more.
    if (!hasRoom(home.enemies, 'animals')) break;
    const type = i % 2 === 0 ? r.even : r.odd;
    const x = r.x0 + r.dx * i;
    const y = r.y0 + r.dy * (i % 2);
    home.enemies.push({ id, type, x, y, homeX: x, homeY: y, hp: animal[type].hp, hit: 0, attack: 0, wander: i, ready: 0 });
  }
  return G;
}

export function bindCurrentWorld(G) {
  if (!isRecord(G.worlds[G.area])) G.worlds[G.area] = makeWorld(G.area, G.seed);
  const world = G.worlds[G.area];
  for (const k of ['entities', 'enemies', 'traps', 'seen']) {
    if (!Array.isArray(world[k])) world[k] = [];
    G[k] = world[k];
  }
}

function clampVital(v, fallback) {
  return Number.isFinite(v) ? clamp(v, 0, VITAL_MAX) : fallback;
}

export function wildInit(G) {
  if (!isRecord(G.p)) G.p = { ...newPlayer };
  // A facing the animation does not know is dropped, as if never stored.
  if (!HERO_DIRS.includes(G.p.dir)) delete G.p.dir;
  if (G.p.facing !== -1) G.p.facing = 1;
  G.p.sanity = clampVital(G.p.sanity, VITAL_MAX);
  G.p.wet = clampVital(G.p.wet, 0);
  if (!Array.isArray(G.shelters)) G.shelters = [];
  if (!Number.isFinite(G.worldTime)) G.worldTime = G.time;
  if (!isRecord(G.freshness)) G.freshness = {};
  for (const place of ['bag', 'storage']) if (!isRecord(G.freshness[place])) G.freshness[place] = {};
  G.torch = Number.isFinite(G.torch) ? Math.max(0, G.torch) : 0;
  G.darkExposure = 0;
  if (!Number.isFinite(G.raidDay)) G.raidDay = 0;
  G.shadowClock = 0;
  G.insideShelter = null;
  return G;
}

function count(v) {
  return Number.isFinite(v) ? Math.max(0, v) : 0;
}

export function initCellar(G) {
  const old = isRecord(G.cellar) ? G.cellar : {};
  G.cellar = Object.fromEntries(foodKeys.map((k) => [k, count(old[k])]));
  if (!isRecord(G.freshness)) G.freshness = { bag: {}, storage: {} };
  if (!isRecord(G.freshness.cellar)) G.freshness.cellar = {};
  if (!isRecord(G.freshness.storage)) G.freshness.storage = {};
  if (!isRecord(G.storage)) G.storage = {};
  const ages = G.freshness;
  for (const k of foodKeys) {
    const n = count(G.storage[k]);
    if (n <= 0) continue;
    if (has(perish, k)) {
      const from = count(ages.storage[k]);
      ages.cellar[k] = G.cellar[k] > 0 ? Math.max(count(ages.cellar[k]), from) : from;
      ages.storage[k] = 0;
    }
    G.cellar[k] += n;
    G.storage[k] = 0;
  }
  return G;
}

// Completes a new or loaded record in place; safe on a complete one.
export function initExpedition(G) {
  initDurability(G);
  ensureRun(G);
  G.homecoming = cleanEnding(G.homecoming, G.journey.id);
  G.staying = G.staying === true && G.won !== true && G.rescued !== true;
  G.schema = SCHEMA;
  if (!AREA_IDS.has(G.area)) G.area = 'home';
  ensureContainers(G);
  ensureItems(G);
  ensureHomeWorld(G);
  ensureHomeWildlife(G);
  normalizeHomeLandmarks(G);
  normalizeHomeCoast(G);
  normalizeCampGround(G);
  bindCurrentWorld(G);
  wildInit(G);
  settleHero(G);
  initCellar(G);
  cleanLoot(G);
  return G;
}

// Whenever a game starts or resumes: no cooldown, dash, movement or swing
// carries over, and the current area's terrain is laid out.
export function readyForPlay(G) {
  G.cool = Object.fromEntries(coolKeys.map((k) => [k, 0]));
  G.dash = 0;
  G.moving = false;
  G.attackAnim = 0;
  generateTerrain(areaId(G));
  return G;
}

// Store the current area's lists back into its world record.
export function captureWorld(G) {
  const area = areaId(G);
  if (!isRecord(G.worlds)) G.worlds = {};
  const world = isRecord(G.worlds[area]) ? G.worlds[area] : (G.worlds[area] = {});
  world.entities = G.entities;
  world.enemies = G.enemies;
  world.traps = G.traps;
  world.seen = G.seen;
  return G;
}
