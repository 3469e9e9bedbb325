// Run records: one best-of record per run in its own storage key, the order
// they are ranked in, the store over any getItem/setItem storage and the
// provider contract a leaderboard reads through. Records never touch saves,
// and an unreadable store is only ever read, never replaced.
import {
  HISTORY_KEY, RECORDS_VERSION, MAX_RECORDS, RECORD_LIMITS as L, MEASURES, DEFAULT_MEASURE, TIE_ORDER, BEST_OF,
  outcomes, RECORD_ERRORS as E,
} from '../data/records.js';
import { ensureRun } from './run.js';

export { HISTORY_KEY, MAX_RECORDS, outcomes };

const isRecord = (v) => !!v && typeof v === 'object' && !Array.isArray(v);
const COUNTS = ['seed', 'seconds', 'gathered', 'kills', 'hunted', 'deaths'];
const TIMES = ['updatedAt', 'startedAt'];
const FIELDS = ['id', ...COUNTS, 'rescued', 'outcome', ...TIMES];

// A finite value's whole part within 0..max; anything else counts as 0.
export function clampCount(v, max = L.count) {
  return Number.isFinite(v) ? Math.min(max, Math.max(0, Math.floor(v))) : 0;
}

const inRange = (v, lo, hi) => Number.isSafeInteger(v) && v >= lo && v <= hi;

export function validRecord(r) {
  return isRecord(r)
    && typeof r.id === 'string' && L.id.test(r.id)
    && Object.hasOwn(outcomes, r.outcome)
    && COUNTS.every((k) => inRange(r[k], 0, L.count))
    && TIMES.every((k) => inRange(r[k], 0, L.time - 1))
    && typeof r.rescued === 'boolean';
}

export function recordFromState(state, outcome, now = Date.now()) {
  const run = ensureRun(state);
  const stats = isRecord(state.stats) ? state.stats : {};
  const kind = Object.hasOwn(outcomes, outcome) ? outcome : 'restart';
  return {
    id: run.id,
    seed: clampCount(state.seed),
    seconds: clampCount(state.time),
    gathered: clampCount(stats.gathered),
    kills: clampCount(stats.kills),
    hunted: clampCount(stats.hunted),
    // The fall is counted here before the state's own count rises on waking.
    deaths: clampCount(clampCount(stats.deaths) + (kind === 'defeat' ? 1 : 0)),
    rescued: !!(state.rescued || state.won || kind === 'rescued'),
    outcome: kind,
    updatedAt: clampCount(now, L.time - 1),
    // Held below the bound a stored record must keep, so a run with an odd
    // start time can still be recorded.
    startedAt: clampCount(run.startedAt, L.time - 1),
  };
}

// Larger first by the measure, then by the tie order.
export function sortRecords(records, measure = DEFAULT_MEASURE) {
  const keys = [MEASURES.includes(measure) ? measure : DEFAULT_MEASURE, ...TIE_ORDER];
  return [...records].sort((a, b) => {
    for (const k of keys) if (b[k] !== a[k]) return b[k] - a[k];
    return 0;
  });
}

const pick = (r) => Object.fromEntries(FIELDS.map((k) => [k, r[k]]));

// The best the run ever reached; seed, outcome and times follow the newer one.
export function mergeRecords(old, next) {
  const merged = pick(next);
  for (const k of BEST_OF) merged[k] = Math.max(old[k], next[k]);
  merged.rescued = old.rescued || next.rescued;
  return merged;
}

// storage: getItem/setItem; every access is guarded.
export function createStore(storage) {
  function read() {
    const fail = { records: [], error: E.unreadable };
    let text;
    try {
      text = storage.getItem(HISTORY_KEY);
    } catch {
      return fail; // what cannot be read might be there, so it is never written over
    }
    if (text === null || text === undefined) return { records: [], error: null };
    let stored;
    try {
      stored = JSON.parse(text);
    } catch {
      return fail;
    }
    if (!isRecord(stored) || stored.version !== RECORDS_VERSION || !Array.isArray(stored.records)
      || stored.records.length > MAX_RECORDS || !stored.records.every(validRecord)) return fail;
    return { records: stored.records, error: null };
  }

  // → { ok: true, record } or { ok: false, error }.
  function submit(record) {
    if (!validRecord(record)) return { ok: false, error: E.invalid };
    const { records, error } = read();
    if (error) return { ok: false, error };
    const old = records.find((r) => r.id === record.id);
    const merged = old ? mergeRecords(old, record) : pick(record);
    const kept = sortRecords([...records.filter((r) => r !== old), merged]).slice(0, MAX_RECORDS);
    const text = JSON.stringify({ version: RECORDS_VERSION, records: kept });
    try {
      storage.setItem(HISTORY_KEY, text);
      if (storage.getItem(HISTORY_KEY) !== text) return { ok: false, error: E.unstored };
    } catch {
      return { ok: false, error: E.unstored };
    }
    return { ok: true, record: merged };
  }

  async function list({ sort = DEFAULT_MEASURE, limit = 10 } = {}) {
    const { records, error } = read();
    const n = Math.min(MAX_RECORDS, Math.max(1, Math.floor(Number(limit)) || 1));
    return { records: sortRecords(records, sort).slice(0, n), error };
  }

  return { read, submit, list };
}

// Providers share one contract: available, async list(options), async submit(record).
const closedBoard = {
  available: false,
  list: async () => ({ records: [], status: E.unavailable }),
  submit: async () => ({ ok: false, status: E.unavailable }),
};

export const providers = { online: closedBoard };

export function localProvider(store) {
  return { available: true, list: (options) => store.list(options), submit: async (record) => store.submit(record) };
}

export function registerOnlineProvider(provider) {
  if (!provider || typeof provider.list !== 'function' || typeof provider.submit !== 'function') {
    throw new TypeError(E.provider);
  }
  providers.online = {
    available: true,
    list: (options) => provider.list(options),
    submit: (record) => provider.submit(record),
  };
  return providers.online;
}

// Records the run's present moment once: outcome, whole game time and death
// count make its signature, kept in the run identity (and so in the save).
// → the store's result, or { ok: true, written: false } for a moment
// already recorded.
export function rememberRun(store, outcome, state, now = Date.now()) {
  if (!state) return { ok: false, error: null };
  const run = ensureRun(state);
  const deaths = clampCount(isRecord(state.stats) ? state.stats.deaths : 0);
  const signature = `${outcome}:${clampCount(state.time)}:${deaths}`;
  if (run.recordedSignature === signature) return { ok: true, written: false };
  const result = store.submit(recordFromState(state, outcome, now));
  if (result.ok) run.recordedSignature = signature;
  return result;
}
