// A page without a screen for the automatic player: the run in play, the
// input record the keys and the stick fill, the port the rules talk through,
// and the stored record the page's save writes. Time passes only through
// the rules' own step, one frame step at a time.
import { fresh, readyForPlay } from '../../client/src/sim/state.js';
import { installPort, resetPort } from '../../client/src/sim/port.js';
import { update } from '../../client/src/sim/tick.js';
import { interact } from '../../client/src/sim/gather.js';
import { attack, fireArrow, dash } from '../../client/src/sim/combat.js';
import { expeditionInteract, expeditionTypes } from '../../client/src/sim/voyage.js';
import { createSaves, SAVE } from '../../client/src/save/index.js';
import { rng } from '../../client/src/sim/rng.js';

// The page's frame step at 60 frames a second (the loop caps slower frames
// at 0.05 s).
export const FRAME = 1 / 60;

const EXPEDITION = new Set(expeditionTypes);

function memoryStorage() {
  const map = new Map();
  return {
    getItem: (k) => (map.has(k) ? map.get(k) : null),
    setItem: (k, v) => void map.set(k, String(v)),
    removeItem: (k) => void map.delete(k),
  };
}

// A new run with this seed, as the title's new adventure starts one: a fresh
// record, laid out for play, the run started and saved once.
export function newRun(seed, { step = FRAME } = {}) {
  resetPort();
  // The rules' chances (wolves by night, seeds in berry bushes) come from
  // the same seed, so a seed plays the same way every time.
  Math.random = rng(seed ^ 0x5eed);
  const G = readyForPlay(fresh(seed));
  const input = { started: true, paused: false, keys: {}, joy: { x: 0, y: 0 }, pointerMove: null };
  const storage = memoryStorage();
  const session = { started: true, get state() { return page.G; }, deletePending: false, restartPending: false };
  const { store } = createSaves({ storage, session, report: { toast: () => {}, sound: () => {} } });

  const page = {
    G,
    input,
    step,
    frames: 0,
    toasts: [],
    opened: null, // the dialog a place opened this frame: { kind, target }
    defeated: false,
    records: [],

    // One frame of play.
    tick() {
      update(page.G, step, input);
      page.frames++;
    },
    seconds() {
      return page.frames * step;
    },
    // The stick: any heading of length up to 1.
    stick(x, y) {
      input.joy.x = x;
      input.joy.y = y;
    },
    // A fresh key press as the key handler treats it, then held.
    press(k) {
      if (!input.started || input.paused) return;
      if (k === 'e') interact(page.G);
      else if (k === 'f') fireArrow(page.G);
      else if (k === ' ') attack(page.G);
      else if (k === 'Shift') dash(page.G);
      input.keys[k] = true;
    },
    release(k) {
      input.keys[k] = false;
    },
    releaseAll() {
      for (const k of Object.keys(input.keys)) input.keys[k] = false;
      input.joy.x = 0;
      input.joy.y = 0;
    },
    // A dialog the player is done with.
    close() {
      page.opened = null;
      input.paused = false;
    },
    // The text the page's save writes.
    saveText() {
      store.save();
      return storage.getItem(SAVE);
    },
    lastToast() {
      return page.toasts[page.toasts.length - 1] ?? '';
    },
  };

  installPort({
    toast: (text) => {
      page.toasts.push(String(text));
      if (page.toasts.length > 40) page.toasts.shift();
    },
    clearInput: () => page.releaseAll(),
    areaChanged: () => page.releaseAll(),
    // Docks, ports, doors and the two sites act at once, as the page's
    // handlers do; every other place opens its dialog, which pauses play.
    openPlace: (kind, target) => {
      if (EXPEDITION.has(kind)) {
        expeditionInteract(page.G, target);
        return;
      }
      page.opened = { kind, target };
      input.paused = true;
      page.releaseAll();
    },
    defeated: () => {
      page.defeated = true;
    },
    recordRun: (outcome) => page.records.push(outcome),
    storageChanged: (text) => page.toasts.push(String(text)),
  });
  return page;
}
