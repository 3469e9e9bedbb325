// The run identity a state carries (`journey`): one id per journey from a new
// adventure to its end, the key its run record is merged under.
import { runId } from '../data/state.js';

const isRecord = (v) => !!v && typeof v === 'object' && !Array.isArray(v);

// A whole non-negative number no larger than max; anything non-finite is 0.
const wholeUpTo = (v, max) => (Number.isFinite(v) ? Math.min(max, Math.max(0, Math.floor(v))) : 0);

export function newRunId(now = Date.now()) {
  const suffix = Math.random().toString(36).slice(2, 2 + runId.suffixDigits);
  return `${runId.prefix}${now.toString(36)}-${suffix}`;
}

export function createRun(now = Date.now()) {
  return { id: newRunId(now), startedAt: now };
}

// A state from before run identities gets one derived from its seed, so the
// same old save always names the same run.
export function ensureRun(G) {
  const j = G.journey;
  if (isRecord(j) && typeof j.id === 'string' && runId.valid.test(j.id)) return j;
  G.journey = {
    id: runId.legacyPrefix + wholeUpTo(G.seed, runId.maxLegacySeed),
    startedAt: wholeUpTo(G.savedAt, runId.maxLegacyStart),
  };
  return G.journey;
}
