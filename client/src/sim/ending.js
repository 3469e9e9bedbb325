// Checking an ending record read back from a save: anything that does not
// belong to this run or is out of range is dropped whole.
import * as X from '../expedition.js';

const COUNTS = ['seconds', 'gathered', 'kills', 'hunted', 'deaths', 'voyages', 'shelters', 'tools', 'visited', 'campBuilt'];
const MAX_COUNT = 1e9;
const TIME_LIMIT = 9e12; // milliseconds, exclusive
const LAST_STEP = 5;
const AREA_IDS = new Set(X.areas.map((a) => a.id));

function whole(v, lo, hi) {
  return Number.isInteger(v) && v >= lo && v <= hi;
}

export function cleanEnding(value, runId) {
  if (!value || typeof value !== 'object') return null;
  const s = value.summary;
  if (value.version !== 1 || typeof value.completed !== 'boolean' || !whole(value.step, 0, LAST_STEP)) return null;
  if (!s || typeof s !== 'object' || s.id !== runId) return null;
  if (!COUNTS.every((k) => whole(s[k], 0, MAX_COUNT))) return null;
  if (!whole(s.startedAt, 0, TIME_LIMIT - 1) || !whole(s.endedAt, 0, TIME_LIMIT - 1)) return null;
  const list = s.areas;
  if (!Array.isArray(list) || list.length > X.areas.length || new Set(list).size !== list.length) return null;
  if (!list.every((a) => AREA_IDS.has(a))) return null;
  const summary = { id: s.id, startedAt: s.startedAt, endedAt: s.endedAt };
  for (const k of COUNTS) summary[k] = s[k];
  summary.areas = list.slice();
  return {
    version: 1,
    summary,
    step: value.step,
    completed: value.completed,
    source: value.source === 'passing-ship' ? 'passing-ship' : 'beacon',
  };
}
