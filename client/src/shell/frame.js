// The page's one frame loop, wired to the simulation, the effects, the
// renderer, the minimap and whatever later rules install.
import { S } from './context.js';
import { createLoop } from './loop.js';
import { actions } from './actions.js';
import { stepEffects } from './effects.js';
import { render } from './render.js';
import { drawMap } from './map.js';
import { watchGlass, softwareRenderer } from './glass.js';
import { webglRendererName } from './gpu.js';
import { pollPads } from './pad.js';

let glass = null;

// Starts judging the frames for the floating cards' glass; the page's
// per-tab storage remembers a verdict of solid over a reload, and a page
// drawn without a GPU is solid from its first frame.
export function startGlassWatch() {
  let storage = null;
  try {
    storage = globalThis.sessionStorage;
  } catch {
    storage = null;
  }
  glass = watchGlass({
    root: document.documentElement,
    storage,
    media: globalThis.matchMedia?.bind(globalThis),
    software: () => softwareRenderer(webglRendererName()),
  });
}

export const frameLoop = createLoop({
  timing: (now) => glass?.(now),
  input: (dt) => pollPads(dt),
  update: (dt) => actions.update?.(dt),
  sound: (dt) => actions.soundUpdate?.(dt),
  effects: stepEffects,
  render,
  hideToast: () => document.getElementById('toast')?.classList.remove('show'),
  ui: () => actions.updateUI?.(),
  mini: () => drawMap(document.getElementById('mini')),
  save: () => actions.save?.(),
  started: () => S.started,
  paused: () => S.paused,
  request: (fn) => requestAnimationFrame(fn),
});
