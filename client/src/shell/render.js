// The world renderer: one frame, layer by layer from the ground up, each
// drawn on the scene over the one before; world text goes to the text layer.
import { WORLD_W, WORLD_H } from '../data/world.js';
import { art } from './art.js';
import { S, pageTime } from './context.js';
import { cameraFor, cameraLift } from './view.js';
import { flushText } from './textlayer.js';
import { sceneContext, currentArea, SCENE_BACK } from './scene.js';
import * as ground from './groundlayer.js';
import * as world from './stilllayer.js';
import * as effects from './effectslayer.js';
import * as night from './nightlayer.js';
import * as sky from './skylayer.js';

// What every layer draws from: the scene, the state, the page time, the
// view's top-left world pixel (ox, oy) and the area on show.
const frame = { ctx: null, G: null, t: 0, ox: 0, oy: 0, view: null, area: null, home: true, cave: false };

function begin(ctx) {
  const G = S.G;
  const { view } = S;
  const cam = cameraFor(G.p.x, G.p.y, view, WORLD_W, WORLD_H, S.cam, cameraLift(S.viewCover, S.viewScale));
  const area = currentArea();
  // Fields set one by one: the frame record is reused, nothing is allocated.
  frame.ctx = ctx;
  frame.G = G;
  frame.view = view;
  frame.area = area;
  frame.t = pageTime();
  frame.ox = Math.floor(cam.x);
  frame.oy = Math.floor(cam.y);
  frame.home = G.area === 'home' || !G.area;
  frame.cave = area.kind === 'cave';
  ctx.imageSmoothingEnabled = false;
  return frame;
}

export function render() {
  const ctx = sceneContext();
  if (!S.G || !ctx) return;
  const f = begin(ctx);
  // Until the art is in there is no island to show, only its backdrop.
  if (!art.artReady) {
    ctx.fillStyle = SCENE_BACK;
    ctx.fillRect(0, 0, f.view.w, f.view.h);
    return;
  }
  // The rest of the ground, a piece a frame, is painted before the view's
  // part is copied: painted after the copy, the copy's hold on the ground
  // would make the browser copy the whole world's ground to paint on it.
  ground.paintAhead();
  ctx.save();
  ctx.translate(-f.ox, -f.oy);
  world.draw(f);
  effects.draw(f);
  ctx.restore();
  night.draw(f);
  sky.draw(f);
  flushText(f.ox, f.oy, f.view);
}
