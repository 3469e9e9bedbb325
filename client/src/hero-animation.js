// The hero's animation clock: which motion frame to show, from time, the
// distance actually walked and the one-shot action in progress. Pure data in,
// plain data out; no drawing and no DOM.

// Frames per mode, as laid out in the motion atlas.
export const counts = Object.freeze({
  walk: 6,
  run: 6,
  chop: 6,
  mine: 6,
  attack: 6,
  pickup: 4,
  punch: 4,
  idle: 2,
  hurt: 2,
  death: 2,
});

// Who may interrupt whom. Idle, walk and run are states, not actions.
const PRIORITY = Object.freeze({
  pickup: 30,
  chop: 30,
  mine: 30,
  punch: 50,
  attack: 50,
  hurt: 80,
  death: 100,
});

const MIN_DURATION = 0.1;
// The same action restarts only once most of it has played.
const RESTART_SHARE = 0.75;
const MIN_FACE_LENGTH = 0.01;
const MIN_STEP = 0.001;
// Pixels of travel per frame: a walk cycle takes 48, a run cycle 54.
const WALK_STRIDE = 8;
const RUN_STRIDE = 9;
const BLINK_PERIOD = 3.8;
const BLINK_OPEN = 3.65;

const finite = (v) => (typeof v === 'number' && Number.isFinite(v) ? v : 0);

export function create() {
  return { clock: 0, distance: 0, mode: 'idle', dir: 'front', facing: 1, action: null };
}

// Turns the hero toward (dx, dy); also takes a {dx, dy} record.
export function face(state, dx, dy) {
  if (dx !== null && typeof dx === 'object') ({ dx, dy } = dx);
  const x = finite(dx);
  const y = finite(dy);
  if (Math.hypot(x, y) < MIN_FACE_LENGTH) return;
  state.dir = Math.abs(y) > Math.abs(x) ? (y < 0 ? 'back' : 'front') : 'side';
  if (x !== 0) state.facing = x < 0 ? -1 : 1;
}

export function trigger(state, name, duration, target) {
  if (!Object.hasOwn(counts, name) || !Object.hasOwn(PRIORITY, name)) return false;
  const running = state.action;
  if (running) {
    if (PRIORITY[running.name] > PRIORITY[name]) return false;
    if (running.name === name && running.elapsed < running.duration * RESTART_SHARE) return false;
  }
  if (target) face(state, target.dx, target.dy);
  state.action = { name, duration: Math.max(MIN_DURATION, finite(duration)), elapsed: 0 };
  state.mode = name;
  return true;
}

export function advance(state, dt, movement) {
  const step = Math.max(0, finite(dt));
  state.clock += step;
  const action = state.action;
  if (action) {
    action.elapsed = Math.min(action.duration, action.elapsed + step);
    // The fall is final: its last frame stays until the state is replaced.
    if (action.elapsed >= action.duration && action.name !== 'death') state.action = null;
  }
  const d = finite(Number(movement?.distance));
  const moved = d > MIN_STEP;
  if (moved) {
    state.distance += d;
    if (!state.action) face(state, movement.dx, movement.dy);
  }
  if (state.action) state.mode = state.action.name;
  else if (moved) state.mode = movement.running ? 'run' : 'walk';
  else state.mode = 'idle';
}

export function sample(state) {
  const { mode, dir } = state;
  let index = 0;
  if (state.action) {
    const n = counts[state.action.name];
    index = Math.min(n - 1, Math.floor((state.action.elapsed / state.action.duration) * n));
  } else if (mode === 'walk') {
    index = Math.floor(state.distance / WALK_STRIDE) % counts.walk;
  } else if (mode === 'run') {
    index = Math.floor(state.distance / RUN_STRIDE) % counts.run;
  } else {
    index = state.clock % BLINK_PERIOD > BLINK_OPEN ? 1 : 0;
  }
  const flip = dir === 'side' && state.facing < 0;
  return { mode, index, dir, flip, key: `${dir}-${mode}-${index}` };
}
