// Shared pieces of the save tests: storages that behave, fail or fill up, a
// session around a live state, and recorders for what reaches the player.
import { fresh } from '../src/sim/state.js';

export function memoryStorage(initial = {}) {
  const map = new Map(Object.entries(initial));
  return {
    map,
    getItem: (k) => (map.has(k) ? map.get(k) : null),
    setItem: (k, v) => void map.set(k, String(v)),
    removeItem: (k) => void map.delete(k),
  };
}

// Reads work, every write throws as a full storage does.
export function fullStorage(initial = {}) {
  const s = memoryStorage(initial);
  s.setItem = () => {
    throw new DOMException('quota', 'QuotaExceededError');
  };
  return s;
}

// Every access throws, as when the browser denies storage to the page.
export const deniedStorage = {
  getItem() { throw new DOMException('denied', 'SecurityError'); },
  setItem() { throw new DOMException('denied', 'SecurityError'); },
  removeItem() { throw new DOMException('denied', 'SecurityError'); },
};

export function recorder() {
  const calls = [];
  const rec = (name) => (...args) => calls.push([name, ...args]);
  return {
    calls,
    report: {
      label: rec('label'), toast: rec('toast'), sound: rec('sound'), message: rec('message'),
      download: rec('download'), confirmImport: rec('confirmImport'), start: rec('start'), elsewhere: rec('elsewhere'),
    },
    of: (name) => calls.filter((c) => c[0] === name).map((c) => c.slice(1)),
  };
}

// One fresh home state, serialised once; tests take independent parses.
const BASE = JSON.stringify(fresh(24785));
export const freshState = () => JSON.parse(BASE);
export const freshText = () => BASE;

export function session(state = null, more = {}) {
  return { started: state !== null, state, deletePending: false, restartPending: false, ...more };
}
