// The gamepad: the default layout's buttons reach the same actions as their
// keys, triggers count past a threshold, the stick has a dead zone, menus
// take A, B and the d-pad, and the last pad used drives.
import { test, beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import { S, clearInput } from '../src/shell/context.js';
import { actions } from '../src/shell/actions.js';
import { installPort } from '../src/sim/port.js';
import { pollPads, readButtons, stickHeading, wirePad, pad } from '../src/shell/pad.js';
import { DEAD_ZONE, TRIGGER_THRESHOLD, NAV_REPEAT } from '../src/data/padmap.js';

const DT = 1 / 60;

function fakePad(index = 0) {
  return {
    index, connected: true, mapping: 'standard', axes: [0, 0, 0, 0],
    buttons: Array.from({ length: 17 }, () => ({ pressed: false, value: 0 })),
  };
}

function setButton(gp, i, value) {
  gp.buttons[i].value = value;
  gp.buttons[i].pressed = value > 0.1;
}

// A page with pads in the given slots and recorders for every action.
let calls;
let menu;
let nav;
function page(pads) {
  nav = { getGamepads: () => pads };
  return pads;
}
const poll = () => pollPads(DT, nav);

beforeEach(() => {
  calls = [];
  menu = false;
  const rec = (name) => (...a) => calls.push([name, ...a]);
  for (const k of Object.keys(actions)) delete actions[k];
  Object.assign(actions, {
    interact: rec('interact'), attack: rec('attack'), shoot: rec('shoot'), lightTorch: rec('torch'),
    showMap: rec('map'), showPause: rec('pause'), openPanel: rec('openPanel'), closePanel: rec('closePanel'),
    openBuildMenu: rec('build'), useHot: rec('useHot'), stepHot: rec('stepHot'), placeBuilding: rec('place'),
    padFocus: rec('focus'), padPress: rec('press'), dismissModal: rec('dismiss'), openPause: rec('openPause'),
    padMenu: () => menu, modalOpen: () => menu === 'modal',
  });
  installPort({ toast: rec('toast') });
  Object.assign(S, { started: true, paused: false, panelOpen: false, buildMode: null, buildCursor: null, G: { p: { x: 500, y: 500 }, dead: false, won: false } });
  clearInput();
  // Whatever pad drove before lets go.
  pad.active = -1;
  pollPads(DT, { getGamepads: () => [fakePad(0), fakePad(1), fakePad(2), fakePad(3)] });
  pad.active = -1;
  calls = [];
});

test('each button of the default layout reaches its action as its key does', () => {
  const cases = [
    // [button, what happens on press, held key]
    [0, ['interact'], 'e'],
    [1, null, 'Shift'],
    [2, ['attack'], ' '],
    [3, ['useHot'], null],
    [6, ['torch'], null],
    [7, ['shoot'], 'f'],
    [8, ['map'], null],
    [9, ['pause'], null],
    [12, ['openPanel', 'bag'], null],
    [13, ['build'], null],
    [14, ['stepHot', -1], null],
    [15, ['stepHot', 1], null],
  ];
  const [gp] = page([fakePad()]);
  for (const [button, call, key] of cases) {
    calls = [];
    setButton(gp, button, 1);
    poll();
    assert.deepEqual(calls, call ? [call] : [], `button ${button}`);
    if (key) assert.equal(S.keys[key], true, `button ${button} holds ${JSON.stringify(key)}`);
    poll();
    assert.equal(calls.length, call ? 1 : 0, `button ${button} acts once per press`);
    setButton(gp, button, 0);
    poll();
    if (key) assert.equal(S.keys[key], false, `button ${button} lets go`);
  }
  const scale = S.viewScale;
  setButton(gp, 5, 1);
  poll();
  assert.ok(S.viewScale > scale, 'RB zooms in');
  setButton(gp, 5, 0);
  setButton(gp, 4, 1);
  poll();
  assert.equal(S.viewScale, scale, 'LB zooms out');
});

test('triggers are buttons only past the threshold; other buttons follow their pressed flag', () => {
  const gp = fakePad();
  const out = new Uint8Array(16);
  for (const [value, down] of [[0, 0], [TRIGGER_THRESHOLD - 0.05, 0], [TRIGGER_THRESHOLD + 0.05, 1], [1, 1]]) {
    gp.buttons[6] = { pressed: value > 0.1, value };
    gp.buttons[7] = { pressed: value > 0.1, value };
    readButtons(gp, out);
    assert.deepEqual([out[6], out[7]], [down, down], `trigger at ${value}`);
  }
  gp.buttons[0] = { pressed: true, value: 0.3 };
  assert.equal(readButtons(gp, out)[0], 1, 'a face button reports pressed as it is');
  assert.equal(readButtons({ buttons: [] }, out)[0], 0, 'a pad with fewer buttons');
});

test('the stick rests inside the dead zone and walks at full speed past it', () => {
  const out = {};
  const cases = [
    // [x, y, heading]
    [0, 0, [0, 0]],
    [DEAD_ZONE * 0.9, 0, [0, 0]],
    [0.1, -0.2, [0, 0]],
    [0.3, 0, [1, 0]],
    [0.3, 0.4, [0.6, 0.8]],
    [-0.7, 0.7, [-Math.SQRT1_2, Math.SQRT1_2]],
    [NaN, 0, [0, 0]],
  ];
  for (const [x, y, [hx, hy]] of cases) {
    stickHeading(x, y, out);
    assert.ok(Math.abs(out.x - hx) < 1e-9 && Math.abs(out.y - hy) < 1e-9, `${x},${y} → ${out.x},${out.y}`);
  }

  const [gp] = page([fakePad()]);
  gp.axes[0] = 0.5;
  poll();
  assert.deepEqual(S.joy, { x: 1, y: 0 }, 'the walk takes the heading');
  gp.axes[0] = 0.1;
  poll();
  assert.deepEqual(S.joy, { x: 0, y: 0 }, 'back in the dead zone the hero stops');
});

test('in a menu the d-pad and stick move the focus, A presses, B goes back', () => {
  const [gp] = page([fakePad()]);
  menu = 'modal';
  S.paused = true;
  for (const [button, dir] of [[12, 'up'], [13, 'down'], [14, 'left'], [15, 'right']]) {
    calls = [];
    setButton(gp, button, 1);
    poll();
    setButton(gp, button, 0);
    poll();
    assert.deepEqual(calls, [['focus', dir]]);
  }
  calls = [];
  setButton(gp, 0, 1);
  poll();
  setButton(gp, 0, 0);
  setButton(gp, 1, 1);
  poll();
  setButton(gp, 1, 0);
  poll();
  assert.deepEqual(calls, [['press'], ['dismiss']], 'A presses the focus, B dismisses the dialog');
  assert.notEqual(S.keys.e, true, 'A in a menu holds no interaction');

  // A held direction repeats after the delay; the stick pushed far steps too.
  calls = [];
  setButton(gp, 13, 1);
  const frames = Math.ceil((NAV_REPEAT.delay + NAV_REPEAT.interval) / DT) + 1;
  for (let i = 0; i < frames; i++) poll();
  setButton(gp, 13, 0);
  poll();
  assert.deepEqual(calls, [['focus', 'down'], ['focus', 'down'], ['focus', 'down']]);
  calls = [];
  gp.axes[0] = 0.9;
  poll();
  gp.axes[0] = 0;
  poll();
  assert.deepEqual(calls, [['focus', 'right']]);
  assert.deepEqual(S.joy, { x: 0, y: 0 }, 'the stick does not walk behind a dialog');

  // The journal panel: B closes it.
  menu = 'panel';
  S.paused = false;
  S.panelOpen = true;
  calls = [];
  setButton(gp, 1, 1);
  poll();
  assert.deepEqual(calls, [['closePanel']]);
  assert.notEqual(S.keys.Shift, true, 'B in the panel does not dash');
});

test('a stick pushed when a dialog closes waits for rest before walking', () => {
  const [gp] = page([fakePad()]);
  menu = 'modal';
  S.paused = true;
  poll();
  gp.axes[1] = -1;
  poll();
  menu = false;
  S.paused = false;
  poll();
  assert.deepEqual(S.joy, { x: 0, y: 0 });
  gp.axes[1] = 0;
  poll();
  gp.axes[1] = -1;
  poll();
  assert.deepEqual(S.joy, { x: 0, y: -1 });
});

test('placing a building: the stick moves the ghost within reach, A places, B leaves', () => {
  const [gp] = page([fakePad()]);
  S.buildMode = 'tent';
  S.buildCursor = { x: 575, y: 500 };
  gp.axes[0] = 1;
  for (let i = 0; i < 600; i++) poll();
  gp.axes[0] = 0;
  poll();
  assert.deepEqual(S.joy, { x: 0, y: 0 }, 'the hero stands while the ghost moves');
  const reach = Math.hypot(S.buildCursor.x - 500, S.buildCursor.y - 500);
  assert.ok(reach > 100 && reach < 180, `the ghost stays placeable from the hero: ${reach}`);
  setButton(gp, 0, 1);
  poll();
  assert.deepEqual(calls, [['place', S.buildCursor]]);
  setButton(gp, 0, 0);
  setButton(gp, 1, 1);
  poll();
  assert.equal(S.buildMode, null, 'B leaves placement');
  assert.notEqual(S.keys.Shift, true);
});

test('the last pad used drives; a pulled pad lets go and pauses the run', () => {
  const pads = page([fakePad(0), fakePad(1)]);
  const target = new EventTarget();
  wirePad(target);
  setButton(pads[0], 0, 1);
  poll();
  assert.equal(S.keys.e, true);
  setButton(pads[1], 2, 1);
  poll();
  assert.equal(pad.active, 1, 'the second pad took over');
  assert.equal(S.keys.e, false, 'the first pad\'s held A is let go');
  assert.equal(S.keys[' '], true);
  setButton(pads[0], 2, 1);
  poll();
  assert.equal(calls.filter((c) => c[0] === 'attack').length, 1, 'the idle pad does not act while another drives');

  calls = [];
  const gone = new Event('gamepaddisconnected');
  gone.gamepad = pads[1];
  target.dispatchEvent(gone);
  assert.equal(S.keys[' '], false);
  assert.deepEqual(calls.map((c) => c[0]), ['toast', 'openPause']);
  target.dispatchEvent(Object.assign(new Event('gamepadconnected'), { gamepad: pads[1] }));
  assert.equal(calls[2][0], 'toast', 'a pad plugged in is greeted');
});
