// A playable home-island state per case, a recording port and a way to run
// the step for a while.
import { fresh, readyForPlay, bindCurrentWorld } from '../src/sim/state.js';
import { generateTerrain } from '../src/sim/terrain.js';
import { installPort, resetPort } from '../src/sim/port.js';
import { update } from '../src/sim/tick.js';

const BASE = fresh(24785);

// Calendar units: day 1 at noon, day 1 at night, day 3 (rain) by day and by night.
export const NOON = 100;
export const NIGHT = 180;
export const RAIN_DAY = 2 * 240 + 100;
export const RAIN_NIGHT = 2 * 240 + 180;

export function state(patch = {}) {
  generateTerrain('home');
  const G = readyForPlay(structuredClone(BASE));
  G.time = patch.time ?? NOON;
  G.worldTime = G.time;
  G.dayAnnounced = Math.floor(G.time / 240) + 1;
  const { p, ...rest } = patch;
  Object.assign(G, rest);
  Object.assign(G.p, p);
  if (G.area && G.area !== 'home') {
    bindCurrentWorld(G); // the area's own lists, made from the seed
    generateTerrain(G.area);
  }
  return G;
}

// A home state with exactly these stocks, tools and buildings (every other
// count at 0), standing at the camp unless told otherwise.
export const CAMP_POINT = { x: 1008, y: 954 };
export function stocked({ bag = {}, storage = {}, cellar = {}, tools = {}, build = {}, fuel = 0, p = CAMP_POINT, ...rest } = {}) {
  const G = state({ p, ...rest });
  for (const place of ['bag', 'storage', 'cellar']) for (const k of Object.keys(G[place])) G[place][k] = 0;
  Object.assign(G.bag, bag);
  Object.assign(G.storage, storage);
  Object.assign(G.cellar, cellar);
  Object.assign(G.tools, tools);
  Object.assign(G.build, build);
  G.fuel = fuel;
  return G;
}

export function input(patch = {}) {
  return { started: true, paused: false, keys: {}, joy: { x: 0, y: 0 }, pointerMove: null, ...patch };
}

// Records every port call as [name, ...args].
export function recorder() {
  const calls = [];
  const names = ['toast', 'sound', 'save', 'burst', 'float', 'heroAction', 'animate', 'clearInput', 'updateUI', 'openCraft', 'areaChanged'];
  installPort(Object.fromEntries(names.map((n) => [n, (...a) => { calls.push([n, ...a]); }])));
  calls.of = (name) => calls.filter((c) => c[0] === name).map((c) => c.slice(1));
  calls.toasts = () => calls.of('toast').map((c) => c[0]);
  return calls;
}

export { resetPort };

export const DT = 0.05;

// Runs whole steps for about `seconds`; each(step index) runs after every step.
export function run(G, seconds, inp = input(), each) {
  const n = Math.round(seconds / DT);
  for (let i = 0; i < n; i++) {
    update(G, DT, inp);
    each?.(i + 1);
  }
  return G;
}

export const close = (actual, expected, eps = 1e-6, what = '') => {
  if (!(Math.abs(actual - expected) <= eps)) throw new Error(`${what} ${actual} ≉ ${expected}`);
};
