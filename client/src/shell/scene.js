// What every layer of the world renderer shares: the scene canvas the
// things are drawn on, the area on show, and the rules owned elsewhere that
// the renderer asks once they exist.
import * as X from '../expedition.js';
import { S } from './context.js';

// The interaction target, the shelter rules and the placement test.
export const renderHooks = {
  nearest: null, // () → thing in reach
  safeShelter: null, // () → the shelter the hero is safe in
  shelterTypes: null, // type → { name, hp, ... }
  shelterHeight: null, // shelter → label height
  canPlace: null, // (type, point) → allowed
};

const scene = { canvas: null, ctx: null };

// The scene canvas is transparent: the ground shows through it from its own
// layer below.
export function attachScene(canvas) {
  scene.canvas = canvas;
  scene.ctx = canvas.getContext('2d');
}

export function sceneContext() {
  return scene.ctx;
}

export function areaRecord(id) {
  return (X && X.areas && X.areas.find((a) => a.id === id)) || { id, kind: 'island' };
}

export function currentArea() {
  return areaRecord((S.G && S.G.area) || 'home');
}

// A layer of the view's size, stretched like the scene: its drawing buffer
// follows the view, and it is shown only while it holds something.
export function viewLayer(canvas) {
  const ctx = canvas ? canvas.getContext('2d') : null;
  let shown = !!canvas && !canvas.hidden;
  return {
    ctx,
    // Matches the buffer to the view; true when that cleared it.
    fit(view) {
      if (!canvas || (canvas.width === view.w && canvas.height === view.h)) return false;
      canvas.width = view.w;
      canvas.height = view.h;
      return true;
    },
    show(on) {
      if (!canvas || shown === on) return;
      shown = on;
      canvas.hidden = !on;
    },
    get shown() {
      return shown;
    },
  };
}
