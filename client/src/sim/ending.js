// The ending record of a rescued run: the figures frozen at departure, the
// check of one read back from a save, and the island duration they show.
import { areas } from '../data/areas.js';
import { DWELLINGS } from '../data/shelters.js';
import {
  ENDING_VERSION, MAX_COUNT, TIME_LIMIT, HOMECOMING_PAGES, ENDING_AREAS, LANDMARK_CHESTS, CAMP_FACILITIES,
  ISLAND_MINUTES as M,
} from '../data/endings.js';

const COUNTS = ['seconds', 'gathered', 'kills', 'hunted', 'deaths', 'voyages', 'shelters', 'tools', 'visited', 'campBuilt'];
const LAST_STEP = HOMECOMING_PAGES - 1;
const AREA_IDS = new Set(areas.map((a) => a.id));
const DWELLING = new Set(DWELLINGS);

function whole(v, lo, hi) {
  return Number.isInteger(v) && v >= lo && v <= hi;
}

// A count as the record keeps it: whole, 0..1e9, anything else 0.
export function clampCount(v, max = MAX_COUNT) {
  return Number.isFinite(v) ? Math.min(max, Math.max(0, Math.floor(v))) : 0;
}

function startTime(journey) {
  const id = journey?.id;
  const at = journey?.startedAt;
  if (typeof id !== 'string' || id.startsWith('legacy-')) return 0;
  return Number.isInteger(at) && at > 0 && at < TIME_LIMIT ? at : 0;
}

// The frozen summary and a fresh record around it; `endedAt` is the departure
// time in milliseconds (0 when it is not known).
export function createEnding(G, endedAt = Date.now()) {
  const stats = G.stats || {};
  const shelters = Array.isArray(G.shelters) ? G.shelters.filter((s) => s && typeof s === 'object') : [];
  const dwellings = shelters.filter((s) => DWELLING.has(s.type)).length;
  const build = G.build || {};
  const progress = G.progress || {};
  const summary = {
    id: G.journey?.id,
    startedAt: startTime(G.journey),
    endedAt: clampCount(endedAt, TIME_LIMIT - 1),
    seconds: clampCount(G.time),
    gathered: clampCount(stats.gathered),
    kills: clampCount(stats.kills),
    hunted: clampCount(stats.hunted),
    deaths: clampCount(stats.deaths),
    voyages: clampCount(stats.voyages),
    shelters: dwellings,
    tools: Object.values(G.tools || {}).filter((v) => v === true).length,
    visited: Math.min(LANDMARK_CHESTS, new Set(Array.isArray(G.visited) ? G.visited : []).size),
    campBuilt: CAMP_FACILITIES.filter((k) => build[k]).length + shelters.length - dwellings,
    areas: ENDING_AREAS.map((a) => a.id).filter((id) => progress[id]),
  };
  return { version: ENDING_VERSION, summary, step: 0, completed: false, source: 'beacon' };
}

export function cleanEnding(value, runId) {
  if (!value || typeof value !== 'object') return null;
  const s = value.summary;
  if (value.version !== ENDING_VERSION || typeof value.completed !== 'boolean' || !whole(value.step, 0, LAST_STEP)) return null;
  if (!s || typeof s !== 'object' || s.id !== runId) return null;
  if (!COUNTS.every((k) => whole(s[k], 0, MAX_COUNT))) return null;
  if (!whole(s.startedAt, 0, TIME_LIMIT - 1) || !whole(s.endedAt, 0, TIME_LIMIT - 1)) return null;
  const list = s.areas;
  if (!Array.isArray(list) || list.length > areas.length || new Set(list).size !== list.length) return null;
  if (!list.every((a) => AREA_IDS.has(a))) return null;
  const summary = { id: s.id, startedAt: s.startedAt, endedAt: s.endedAt };
  for (const k of COUNTS) summary[k] = s[k];
  summary.areas = list.slice();
  return {
    version: ENDING_VERSION,
    summary,
    step: value.step,
    completed: value.completed,
    source: value.source === 'passing-ship' ? 'passing-ship' : 'beacon',
  };
}

// Calendar units as island days, hours and minutes.
export function islandDuration(units) {
  const m = Math.floor(clampCount(units) * M.perUnit);
  return `${Math.floor(m / M.day)} 天 ${Math.floor((m % M.day) / M.hour)} 时 ${m % M.hour} 分`;
}
