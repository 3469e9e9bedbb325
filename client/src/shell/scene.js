// What every layer of the world renderer shares: the scene canvas they draw
// on, the area on show, and the rules owned elsewhere that the renderer asks
// once they exist.
import { areas } from '../data/areas.js';
import { S } from './context.js';

// The interaction target and the shelter rules.
export const renderHooks = {
  nearest: null, // () → thing in reach
  safeShelter: null, // () → the shelter the hero is safe in
  shelterTypes: null, // type → { name, hp, ... }
  shelterHeight: null, // shelter → label height
};

const scene = { canvas: null, ctx: null };

// The scene is opaque (whatever the ground leaves uncovered is painted the
// page's own background), which spares the compositor a blend of the whole
// canvas every frame.
export const SCENE_BACK = '#0d1719';

export function attachScene(canvas) {
  scene.canvas = canvas;
  scene.ctx = canvas.getContext('2d', { alpha: false });
}

export function sceneContext() {
  return scene.ctx;
}

export function areaRecord(id) {
  return (areas.find((a) => a.id === id)) || { id, kind: 'island' };
}

export function currentArea() {
  return areaRecord((S.G && S.G.area) || 'home');
}
