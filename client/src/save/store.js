// The saves kept in browser storage: reading and writing the automatic save,
// the manual slots and the recovery backups, the ordinary save of the run in
// play, and the progress a load or a new adventure would replace.
// Storage is any object with getItem/setItem/removeItem; every access is
// guarded, so storage that throws (full, denied, missing) never stops play.
// Text that cannot be read is only ever read here, never removed or replaced.

import { SAVE, SLOTS, PROGRESS_KEYS, slotKey, recoveryKey, recoveryKind } from './keys.js';
import { LABEL, TEXT } from './texts.js';

export const RECOVERY_FORMAT = 'conch-cove-recovery';
export const RECOVERY_VERSION = 1;

const isRecord = (v) => v !== null && typeof v === 'object' && !Array.isArray(v);

// JSON with every character outside ASCII written as a \u escape. The few
// Chinese names in a state would otherwise make the whole text two bytes a
// character, and browsers copy and store it at that width on every save.
const WIDE = /[\u0080-\uffff]/g;
const escapeWide = (c) => `\\u${c.charCodeAt(0).toString(16).padStart(4, '0')}`;
export function storedJSON(value) {
  const text = JSON.stringify(value);
  // Pieces joined by hand: far cheaper than a replace with a callback over a
  // text this long, and the usual text has only a dozen such characters.
  let out = '';
  let last = 0;
  WIDE.lastIndex = 0;
  for (let m = WIDE.exec(text); m !== null; m = WIDE.exec(text)) {
    out += text.slice(last, m.index) + escapeWide(m[0]);
    last = m.index + 1;
  }
  return last === 0 ? text : out + text.slice(last);
}

// The text inside a recovery envelope, or null when the envelope does not count.
export function envelopeData(text) {
  try {
    const env = JSON.parse(text);
    return isRecord(env) && env.format === RECOVERY_FORMAT && typeof env.data === 'string' ? env.data : null;
  } catch {
    return null;
  }
}

// env:
//   storage     getItem/setItem/removeItem, or null when the page has none
//   validSave   parsed value -> normalised state or null
//   session     what the page knows of the run: `started`, `state` (the live
//               record), `deletePending` (the automatic save is about to be
//               deleted, so nothing may write it)
//   world       captureWorld(state), cleanLoot(state)
//   report      label(text), toast(text), sound(name), elsewhere() (another
//               page wrote the automatic save); all optional
//   now         clock in milliseconds
export function createStore({ storage, validSave, session, world, report = {}, now = Date.now }) {
  // `elsewhere`: another page of the game wrote or removed the automatic save
  // under this page's run, so this page no longer writes it.
  const store = { label: LABEL.start, elsewhere: false };
  // The automatic save's text as this page last took it for its run or wrote
  // it (null: nothing stored). Any other text under the key came from
  // another page, and writing over it would throw that page's progress away.
  let known = null;
  // The backup envelope this page wrote when it stepped aside, so that later
  // saves of the same run refresh it but never replace another page's.
  let asideEnvelope = null;

  function setLabel(text) {
    store.label = text;
    report.label?.(text);
  }

  function rawSave(key) {
    try {
      const text = storage.getItem(key);
      return typeof text === 'string' ? text : null;
    } catch {
      return null;
    }
  }

  // Writes that replace progress are trusted only once they read back whole.
  // One that does not is undone, so a failed write leaves the old text.
  function writeChecked(key, text) {
    const before = rawSave(key);
    try {
      storage.setItem(key, text);
    } catch {
      return false;
    }
    if (rawSave(key) === text) return true;
    try {
      if (before === null) storage.removeItem(key);
      else storage.setItem(key, before);
    } catch {
      // nothing more can be done; the caller reports the failure
    }
    return false;
  }

  // What a list shows of a stored entry, { time, area, savedAt }, or null
  // when it does not read as a state. Judged by the acceptance rules alone
  // and remembered per stored text (a backup's under its envelope's): the
  // title card and the save manager name every slot and backup each time
  // they are shown, and a crowded state costs far more to load (rebuilding
  // its worlds), or even to unwrap, than to name once.
  const BRIEFS_KEPT = 8;
  const briefs = { state: new Map(), backup: new Map() };
  const briefOfState = (s) => ({ time: s.time, area: s.area, savedAt: s.savedAt });
  function briefFrom(raw) {
    try {
      const s = validSave.accepted(JSON.parse(raw));
      return s && briefOfState(s);
    } catch {
      return null;
    }
  }
  function remembered(cache, raw, read) {
    if (typeof raw !== 'string') return null;
    if (!cache.has(raw)) {
      if (cache.size >= BRIEFS_KEPT) cache.clear();
      cache.set(raw, read(raw));
    }
    return cache.get(raw);
  }
  const briefOf = (raw) => remembered(briefs.state, raw, briefFrom);
  const unwrapped = (envelope) => {
    const data = envelopeData(envelope);
    return data === null ? null : briefFrom(data);
  };
  const recoveryBrief = (kind) => remembered(briefs.backup, rawSave(recoveryKey(kind)), unwrapped);

  function stateFromRaw(raw) {
    if (typeof raw !== 'string') return null;
    let state;
    try {
      state = validSave(JSON.parse(raw));
    } catch {
      return null;
    }
    // A state read whole is named for free: the title card reads the
    // automatic save whole, and the save manager then names it at no cost.
    if (state) remembered(briefs.state, raw, () => briefOfState(state));
    return state;
  }

  const readSave = () => stateFromRaw(rawSave(SAVE));
  const readSlot = (slot) => stateFromRaw(rawSave(slotKey(slot)));

  function recoveryRaw(kind) {
    const text = rawSave(recoveryKey(kind));
    return text === null ? null : envelopeData(text);
  }

  const readRecovery = (kind) => stateFromRaw(recoveryRaw(kind));
  const slotReadable = (slot) => briefOf(rawSave(slotKey(slot))) !== null;
  const recoveryReadable = (kind) => recoveryBrief(kind) !== null;
  const hasSavedProgress = () => PROGRESS_KEYS.some((k) => rawSave(k) !== null);

  // The live record as it would be written, its current area stored back first.
  function liveText() {
    const G = session.started ? session.state : null;
    if (!G) return null;
    world.captureWorld(G);
    return storedJSON(G);
  }

  // Slots newest first by their save time (unreadable ones count as 0; ties
  // keep slot order), each with its text and state.
  function slotsByAge() {
    return SLOTS.map((slot) => {
      const raw = rawSave(slotKey(slot));
      const state = stateFromRaw(raw);
      const at = state && Number.isFinite(state.savedAt) ? state.savedAt : 0;
      return { raw, state, at };
    }).sort((a, b) => b.at - a.at);
  }

  // The newest readable slot by save time names the run; of that run's slots
  // the one with the most play wins, so that a clock set back between two
  // saves of one run cannot make the earlier one look current. Ties keep
  // the save-time order.
  function furthestOfNewestRun(slots) {
    const newest = slots.find((s) => s.state);
    if (!newest) return null;
    const run = newest.state.journey?.id;
    return slots.reduce((best, s) => (s.state && s.state.journey?.id === run && s.state.time > best.state.time ? s : best), newest);
  }

  function currentProgressRaw() {
    const live = liveText();
    if (live !== null) return live;
    const auto = rawSave(SAVE);
    if (auto !== null) return auto;
    const slots = slotsByAge();
    const readable = furthestOfNewestRun(slots);
    if (readable) return readable.raw;
    for (const kind of ['restart', 'load']) {
      const inner = recoveryRaw(kind);
      if (stateFromRaw(inner)) return inner;
    }
    return slots.find((s) => s.raw !== null)?.raw ?? null;
  }

  function storeRecovery(raw, kind) {
    if (raw === null || raw === undefined) return true;
    const envelope = storedJSON({
      format: RECOVERY_FORMAT,
      version: RECOVERY_VERSION,
      reason: recoveryKind(kind),
      capturedAt: now(),
      data: raw,
    });
    return writeChecked(recoveryKey(kind), envelope);
  }

  // A page that replaces the automatic save on purpose (a load, a new
  // adventure) owns what it wrote.
  function persistState(state) {
    try {
      state.savedAt = now();
      const text = storedJSON(state);
      if (!writeChecked(SAVE, text)) return false;
      own(text);
      return true;
    } catch {
      return false;
    }
  }

  function own(text) {
    known = text;
    store.elsewhere = false;
    asideEnvelope = null;
  }

  // The automatic save taken as the run to play: from now on it is this
  // page's to write.
  function claimSave() {
    const raw = rawSave(SAVE);
    const state = stateFromRaw(raw);
    if (state) own(raw);
    return state;
  }

  // This page's run as the before-load backup: written when another page's
  // save is first seen, then refreshed by each later save as long as the
  // backup is still the one this page wrote.
  function keepAside(text) {
    const key = recoveryKey('load');
    if (asideEnvelope !== null && rawSave(key) !== asideEnvelope) return false;
    if (!storeRecovery(text, 'load')) return false;
    asideEnvelope = rawSave(key);
    return true;
  }

  function stepAside(text) {
    const first = !store.elsewhere;
    store.elsewhere = true;
    const kept = keepAside(text);
    setLabel(LABEL.elsewhere);
    if (first) report.elsewhere?.(kept);
  }

  // Another page may have written the automatic save (the page's `storage`
  // event): a run in play steps aside at once rather than at its next save.
  function checkOwner() {
    if (!session.started || !session.state || store.elsewhere) return false;
    if (rawSave(SAVE) === known) return false;
    const text = liveText();
    stepAside(text);
    return true;
  }

  // The ordinary save; returns the text written, or null when nothing was.
  function writeLive() {
    const G = session.state;
    if (!session.started || !G || session.deletePending) return null;
    try {
      world.cleanLoot(G);
      world.captureWorld(G);
      G.savedAt = now();
      const text = storedJSON(G);
      if (store.elsewhere || rawSave(SAVE) !== known) {
        stepAside(text);
        return null;
      }
      storage.setItem(SAVE, text);
      known = text;
      setLabel(LABEL.saved);
      return text;
    } catch {
      setLabel(LABEL.failed);
      return null;
    }
  }

  const save = () => writeLive() !== null;

  function saveSlot(slot) {
    if (!SLOTS.includes(slot) || !session.started) return false;
    const text = writeLive();
    if (text === null) return false;
    try {
      storage.setItem(slotKey(slot), text);
    } catch {
      report.toast?.(TEXT.slotFailed);
      return false;
    }
    report.toast?.(TEXT.slotSaved + slot);
    report.sound?.('save');
    return true;
  }

  Object.assign(store, {
    rawSave, stateFromRaw, readSave, readSlot, recoveryRaw, readRecovery, briefOf, recoveryBrief, slotReadable, recoveryReadable, hasSavedProgress,
    currentProgressRaw, storeRecovery, persistState, save, saveSlot, setLabel, claimSave, checkOwner,
  });
  return store;
}
