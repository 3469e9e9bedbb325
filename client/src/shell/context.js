// Page-level state of the shell, shared by its modules and never saved: the
// state record in play, the run flags, input, the view and the camera.
import { initialScale } from './view.js';

export const S = {
  G: null, // the state record (the automatic save, or the demonstration island)
  started: false, // a run is being played
  paused: false, // a dialog is open
  panelOpen: false, // the journal panel is open
  buildMode: null, // the shelter being placed
  buildCursor: null, // world point under the pointer while placing
  keys: {}, // held keys by normalised name
  joy: { x: 0, y: 0 }, // touch-stick vector
  pointerMove: null, // walk target from a click on the scene
  holdInteract: false, // the touch interact button is held
  view: { w: 640, h: 360 }, // drawing buffer in world pixels
  cam: { x: 0, y: 0 }, // world point at the view's top-left
  viewCover: null, // CSS pixels of the view's middle column under the cards: { top, bottom }
  viewScale: initialScale(typeof window === 'undefined' ? Infinity : window.innerWidth),
  terrain: null, // tile kinds of the current area
};

// Drops every held input: used whenever a dialog, the panel, focus or a run changes.
export function clearInput() {
  for (const k in S.keys) S.keys[k] = false;
  S.joy.x = 0;
  S.joy.y = 0;
  S.pointerMove = null;
  S.holdInteract = false;
}

// Page running time in seconds (animations use the wall clock).
export function pageTime() {
  return performance.now() / 1000;
}
