// The gamepad: read once per animation frame, it turns the last used pad's
// buttons and left stick into the keyboard's keys, the touch stick's vector
// and the dialog focus, so every rule stays the one the keys already follow.
import { port } from '../sim/port.js';
import {
  PAD_BUTTONS, PAD_KEYS, PAD_NAV, TRIGGER_BUTTONS, TRIGGER_THRESHOLD, STICK_AXES, DEAD_ZONE, NAV_TILT,
  NAV_REPEAT, CURSOR_SPEED, MAX_PADS, RUMBLE, PAD_TEXT,
} from '../data/padmap.js';
import { placement } from '../data/shelters.js';
import { S } from './context.js';
import { actions } from './actions.js';
import { pressKey, releaseKey, pauseGame } from './input.js';

const COUNT = PAD_BUTTONS.length;
const CURSOR_REACH = placement.fromHero * 0.9;

// Whether each standard button is down; triggers count past the threshold.
export function readButtons(gp, out) {
  const list = gp.buttons || [];
  for (let i = 0; i < COUNT; i++) {
    const b = list[i];
    if (!b) out[i] = 0;
    else if (TRIGGER_BUTTONS.includes(i)) out[i] = b.value > TRIGGER_THRESHOLD ? 1 : 0;
    else out[i] = b.pressed ? 1 : 0;
  }
  return out;
}

// The stick as a heading: nothing inside the dead zone, a unit vector past it.
export function stickHeading(x, y, out) {
  const len = Math.hypot(x, y);
  if (!(len >= DEAD_ZONE)) {
    out.x = 0;
    out.y = 0;
  } else {
    out.x = x / len;
    out.y = y / len;
  }
  out.tilt = len || 0;
  return out;
}

// One record per pad slot, made once: the poll allocates nothing of its own.
const slots = Array.from({ length: MAX_PADS }, () => ({
  down: new Uint8Array(COUNT), was: new Uint8Array(COUNT), stick: { x: 0, y: 0, tilt: 0 }, busy: false,
}));

const FRESH = -1;
const MENU = 1;
const PLAY = 2;

export const pad = {
  active: -1, // index of the pad that drives
  using: false, // the pad is the device last used (prompts follow it)
  stickHeld: false, // the stick wrote the walking vector last frame
  stickLatched: false, // a dialog took the stick; it rests before it walks again
  context: FRESH, // what the stick drives: nothing, a menu or the hero
  navDir: null, // direction held in a menu
  navStick: false, // held by the stick rather than the d-pad
  navTimer: 0, // seconds to the next repeat
};

function usePad(on) {
  if (pad.using === on) return;
  pad.using = on;
  globalThis.document?.documentElement.classList.toggle('pad-prompts', on);
}

// A dialog, the open journal panel or the title card: where A, B and the
// d-pad move and press the focus.
const menuOpen = () => !!actions.padMenu?.();

// A d-pad press in a menu moves the focus at once, then repeats while held.
function navigate(dir) {
  pad.navDir = dir;
  pad.navStick = false;
  pad.navTimer = NAV_REPEAT.delay;
  actions.padFocus?.(dir);
}

function press(action) {
  if (menuOpen()) {
    if (PAD_NAV[action]) return navigate(PAD_NAV[action]);
    if (action === 'interact') return actions.padPress?.();
    if (action === 'dash') return pressKey('Escape');
  } else if (S.buildMode && !S.paused) {
    if (action === 'interact') return actions.placeBuilding?.(S.buildCursor);
    if (action === 'dash') return pressKey('Escape');
  }
  const key = PAD_KEYS[action];
  if (action === 'use') {
    if (S.started && !S.paused) actions.useHot?.();
  } else if (action === 'hotPrev' || action === 'hotNext') {
    if (S.started && !S.paused) actions.stepHot?.(action === 'hotPrev' ? -1 : 1);
  } else if (key) {
    pressKey(key);
  }
}

function release(action) {
  const key = PAD_KEYS[action];
  if (key) releaseKey(key);
}

// Keys the pad holds are let go when it stops driving.
function releaseAll(slot) {
  for (let i = 0; i < COUNT; i++) {
    if (slot.was[i] && PAD_BUTTONS[i]) release(PAD_BUTTONS[i]);
    slot.was[i] = 0;
    slot.down[i] = 0;
  }
  restStick();
  pad.navDir = null;
}

function restStick() {
  if (!pad.stickHeld) return;
  pad.stickHeld = false;
  S.joy.x = 0;
  S.joy.y = 0;
}

const stickDir = (s) => {
  if (s.tilt < NAV_TILT) return null;
  if (Math.abs(s.x) > Math.abs(s.y)) return s.x > 0 ? 'right' : 'left';
  return s.y > 0 ? 'down' : 'up';
};

// The stick walks in play and moves the focus in a menu. A stick already
// pushed when the one turns into the other does nothing until it rests, so
// a dialog opening mid-walk neither walks on nor jumps the focus.
function stickFrame(slot, dt) {
  const s = slot.stick;
  const moving = s.x !== 0 || s.y !== 0;
  const menu = menuOpen();
  const context = menu ? MENU : S.started && !S.paused ? PLAY : 0;
  if (context !== pad.context) {
    // A pad that just took over drives at once.
    pad.stickLatched = moving && pad.context !== FRESH;
    pad.context = context;
    restStick();
  }
  if (pad.stickLatched && !moving) pad.stickLatched = false;
  const free = !pad.stickLatched;
  if (context === PLAY && free && S.buildMode && S.buildCursor) moveCursor(s, dt);
  else if (context === PLAY && free && moving && !S.buildMode) walk(s);
  else restStick();
  navFrame(slot, menu, menu && free ? stickDir(s) : null, dt);
}

function walk(s) {
  S.joy.x = s.x;
  S.joy.y = s.y;
  S.pointerMove = null;
  pad.stickHeld = true;
}

// The ghost follows the stick, kept within the distance a shelter may be
// placed from the hero.
function moveCursor(s, dt) {
  const c = S.buildCursor;
  const hero = S.G?.p;
  if (!hero || (s.x === 0 && s.y === 0)) return;
  let x = c.x + s.x * CURSOR_SPEED * dt;
  let y = c.y + s.y * CURSOR_SPEED * dt;
  const d = Math.hypot(x - hero.x, y - hero.y);
  if (d > CURSOR_REACH) {
    x = hero.x + ((x - hero.x) * CURSOR_REACH) / d;
    y = hero.y + ((y - hero.y) * CURSOR_REACH) / d;
  }
  c.x = x;
  c.y = y;
}

function heldDpad(slot) {
  for (let i = 0; i < COUNT; i++) if (slot.down[i] && PAD_NAV[PAD_BUTTONS[i]] === pad.navDir) return true;
  return false;
}

// A held direction in a menu repeats: the d-pad's since its press, or the
// stick's while pushed far.
function navFrame(slot, menu, stick, dt) {
  const dpad = menu && pad.navDir && !pad.navStick && heldDpad(slot);
  const want = dpad ? pad.navDir : stick;
  if (want !== pad.navDir) {
    pad.navDir = want;
    pad.navStick = true;
    pad.navTimer = NAV_REPEAT.delay;
    if (want) actions.padFocus?.(want);
    return;
  }
  pad.navStick = !dpad;
  if (!want) return;
  pad.navTimer -= dt;
  if (pad.navTimer > 0) return;
  pad.navTimer = NAV_REPEAT.interval;
  actions.padFocus?.(want);
}

function readSlot(gp, slot) {
  readButtons(gp, slot.down);
  const axes = gp.axes || [];
  stickHeading(axes[STICK_AXES[0]] || 0, axes[STICK_AXES[1]] || 0, slot.stick);
  let busy = slot.stick.x !== 0 || slot.stick.y !== 0;
  for (let i = 0; i < COUNT && !busy; i++) if (slot.down[i]) busy = true;
  const woke = busy && !slot.busy;
  slot.busy = busy;
  return woke;
}

// One poll per frame (dt in seconds): the pad that last woke drives.
export function pollPads(dt, nav = globalThis.navigator) {
  const list = nav?.getGamepads ? nav.getGamepads() : null;
  if (!list) return;
  for (let i = 0; i < list.length && i < MAX_PADS; i++) {
    const gp = list[i];
    if (!gp || gp.connected === false) continue;
    if (readSlot(gp, slots[i]) && pad.active !== i) {
      if (pad.active >= 0) releaseAll(slots[pad.active]);
      pad.active = i;
      pad.context = FRESH;
    }
  }
  if (pad.active < 0 || !list[pad.active]) return;
  const slot = slots[pad.active];
  if (slot.busy) usePad(true);
  for (let i = 0; i < COUNT; i++) {
    const action = PAD_BUTTONS[i];
    if (slot.down[i] === slot.was[i]) continue;
    slot.was[i] = slot.down[i];
    if (!action) continue;
    if (slot.down[i]) press(action);
    else release(action);
  }
  stickFrame(slot, dt);
}

// A short pulse on the driving pad, where it can vibrate.
export function rumble(nav = globalThis.navigator) {
  const gp = pad.active >= 0 && nav?.getGamepads ? nav.getGamepads()[pad.active] : null;
  gp?.vibrationActuator?.playEffect?.(RUMBLE.type, RUMBLE.effect)?.catch?.(() => {});
}

function onConnect() {
  port.toast(PAD_TEXT.connected);
}

function onDisconnect(e) {
  const i = e.gamepad?.index;
  if (i >= 0 && i < MAX_PADS) {
    const slot = slots[i];
    if (i === pad.active) {
      releaseAll(slot);
      pad.active = -1;
      if (S.started && !S.paused) port.toast(PAD_TEXT.disconnected);
      pauseGame();
    }
    slot.busy = false;
  }
}

// The keyboard or the mouse takes the prompts back.
export function wirePad(target = globalThis.window) {
  target.addEventListener('gamepadconnected', onConnect);
  target.addEventListener('gamepaddisconnected', onDisconnect);
  const back = () => usePad(false);
  target.addEventListener('keydown', back, true);
  target.addEventListener('pointerdown', back, { capture: true, passive: true });
}
