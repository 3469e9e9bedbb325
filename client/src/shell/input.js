// Input: the keyboard with its press rules, focus and visibility, click to
// walk, the touch stick and buttons, and the one delegated button handler.
import { port } from '../sim/port.js';
import { isLand, tileAt } from '../sim/terrain.js';
import { S, clearInput } from './context.js';
import { normKey, NO_SCROLL_KEYS, ZOOM_KEYS, keepsKey } from './keys.js';
import { screenToWorld } from './view.js';
import { changeZoom } from './viewport.js';
import { actions, BUTTON_ATTRS, attrActions, idActions } from './actions.js';
import { currentArea } from './scene.js';

export const STICK_RADIUS = 28;
const DEEP_WATER = '海水太深，去南岸码头造船出海吧';

// The stick offset held inside its radius, and the vector it gives.
export function stickVector(dx, dy, radius = STICK_RADIUS) {
  const k = Math.max(1, Math.hypot(dx, dy) / radius);
  const x = dx / k;
  const y = dy / k;
  return { x, y, vx: x / radius, vy: y / radius };
}

const runLive = () => S.started && !S.paused && S.G && !S.G.dead && !S.G.won;

export function pauseGame() {
  if (runLive()) actions.openPause?.();
}

function modalOpen() {
  return !!actions.modalOpen?.();
}

// The key rules from a normalised key name on. The keyboard and the gamepad
// both end here, so a pad button acts exactly as its key; only typed keys
// feed the hidden sequence (offerSecret).
export function pressKey(k, repeat = false, offerSecret = false) {
  if (k === 'Escape' && modalOpen()) {
    if (!repeat) actions.dismissModal?.();
    return;
  }
  if (!S.started) return;
  if (repeat) {
    if (!S.paused) S.keys[k] = true;
    return;
  }
  if (offerSecret && actions.secretKey?.(k)) return;
  if (k === 'Escape' && S.buildMode) {
    S.buildMode = null;
    S.buildCursor = null;
    return;
  }
  if (k === 'v' && !S.paused && actions.openBuildMenu) return actions.openBuildMenu();
  if (k === 't' && !S.paused && actions.lightTorch) return actions.lightTorch();
  if (k === 'Escape' && S.panelOpen && actions.closePanel) return actions.closePanel();
  if ((k === 'Escape' || k === 'p') && actions.showPause) return actions.showPause();
  if ((k === 'b' || k === 'c') && !modalOpen() && actions.openPanel) {
    if (k === 'c') return actions.openPanel('craft');
    return S.panelOpen ? actions.closePanel?.() : actions.openPanel('bag');
  }
  if (k in ZOOM_KEYS && !S.paused) return changeZoom(ZOOM_KEYS[k]);
  if (k === 'm' && actions.showMap && !S.G.dead && !S.G.won) return actions.showMap();
  if (S.paused) return;
  const held = { e: actions.interact, f: actions.shoot, ' ': actions.attack }[k];
  if (held) {
    held();
    S.keys[k] = true;
    return;
  }
  if (k >= '1' && k <= '9' && k.length === 1 && actions.selectHot) return actions.selectHot(Number(k) - 1);
  S.keys[k] = true;
}

export function releaseKey(k) {
  S.keys[k] = false;
}

function onKeyDown(e) {
  if (e.metaKey || e.ctrlKey || e.altKey) {
    actions.clearSecret?.();
    return;
  }
  const k = normKey(e.key);
  if (k === 'Escape' && modalOpen()) {
    e.preventDefault();
  } else {
    if (!S.started) return;
    if (k !== 'Escape' && keepsKey(document.activeElement, e.key)) {
      actions.clearSecret?.();
      return;
    }
    if (NO_SCROLL_KEYS.has(k)) e.preventDefault();
  }
  pressKey(k, e.repeat, true);
}

function onKeyUp(e) {
  releaseKey(normKey(e.key));
}

function pointToWorld(canvas, e) {
  return screenToWorld(e.clientX, e.clientY, canvas.getBoundingClientRect(), S.view, S.cam);
}

function onScenePress(canvas, e) {
  if (!S.started || S.paused) return;
  const pt = pointToWorld(canvas, e);
  if (S.buildMode) {
    actions.placeBuilding?.(pt);
    return;
  }
  const ok = currentArea().kind === 'sea' ? tileAt(pt.x, pt.y) === 0 : isLand(pt.x, pt.y);
  if (ok) S.pointerMove = pt;
  else port.toast(DEEP_WATER);
  canvas.focus({ preventScroll: true });
}

function wireStick(stick) {
  const knob = stick.firstElementChild;
  const moveJoy = (e) => {
    const box = stick.getBoundingClientRect();
    const v = stickVector(e.clientX - (box.left + box.width / 2), e.clientY - (box.top + box.height / 2));
    S.joy.x = v.vx;
    S.joy.y = v.vy;
    if (knob) knob.style.transform = `translate(${v.x}px, ${v.y}px)`;
    S.pointerMove = null;
  };
  const resetJoy = () => {
    S.joy.x = 0;
    S.joy.y = 0;
    if (knob) knob.style.transform = '';
  };
  stick.addEventListener('pointerdown', (e) => {
    stick.setPointerCapture(e.pointerId);
    moveJoy(e);
    e.preventDefault();
  });
  stick.addEventListener('pointermove', (e) => {
    if (stick.hasPointerCapture(e.pointerId)) moveJoy(e);
  });
  stick.addEventListener('pointerup', resetJoy);
  stick.addEventListener('pointercancel', resetJoy);
}

function wireTouchButtons() {
  const interact = document.getElementById('touchInteract');
  interact?.addEventListener('pointerdown', (e) => {
    e.preventDefault();
    S.holdInteract = true;
    interact.setPointerCapture(e.pointerId);
    actions.interact?.();
  });
  for (const type of ['pointerup', 'pointercancel']) {
    interact?.addEventListener(type, () => {
      S.holdInteract = false;
    });
  }
  const once = { touchAttack: 'attack', touchDash: 'dash' };
  for (const [id, name] of Object.entries(once)) {
    document.getElementById(id)?.addEventListener('pointerdown', (e) => {
      e.preventDefault();
      actions[name]?.();
    });
  }
}

function onButtonClick(e) {
  const btn = e.target.closest && e.target.closest('button');
  if (!btn) return;
  if (btn.id !== 'soundBtn') {
    actions.unlockAudio?.();
    actions.uiSound?.('button');
  }
  for (const attr of BUTTON_ATTRS) {
    const act = attrActions[attr];
    if (act && btn.hasAttribute(attr)) act(btn.getAttribute(attr), btn);
  }
  idActions[btn.id]?.(btn);
}

export function wireInput(canvas) {
  const unlock = () => actions.unlockAudio?.();
  window.addEventListener('keydown', unlock, true);
  window.addEventListener('pointerdown', unlock, { capture: true, passive: true });
  window.addEventListener('keydown', onKeyDown);
  window.addEventListener('keyup', onKeyUp);
  window.addEventListener('blur', () => {
    actions.clearSecret?.();
    clearInput();
    pauseGame();
  });
  document.addEventListener('visibilitychange', () => {
    if (!document.hidden) return;
    actions.quietSound?.();
    actions.save?.();
    clearInput();
    pauseGame();
  });
  window.addEventListener('beforeunload', () => actions.save?.());
  canvas.addEventListener('pointerdown', (e) => onScenePress(canvas, e));
  canvas.addEventListener('pointermove', (e) => {
    if (S.buildMode) S.buildCursor = pointToWorld(canvas, e);
  });
  const stick = document.getElementById('joystick');
  if (stick) wireStick(stick);
  wireTouchButtons();
  document.addEventListener('click', onButtonClick);
  idActions.zoomOut = () => changeZoom(-1);
  idActions.zoomIn = () => changeZoom(1);
}
