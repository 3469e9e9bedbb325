// Drawing primitives: atlas sprites standing on their foot point, the hero's
// motion frames, world things by type with contact shadows, item icons.
import { art } from './art.js';
import { S, pageTime } from './context.js';
import { hero, heroPose } from './hero.js';
import { pictureCache, paintPicture } from './pictures.js';

export const nearest = Math.round;

export function rect(ctx, x, y, w, h, color) {
  ctx.fillStyle = color;
  ctx.fillRect(nearest(x), nearest(y), w, h);
}

// A part e of an atlas image cut out into a canvas w × h of its own,
// mirrored or not.
export function cutOut(img, e, w, h, flip = false) {
  return paintPicture(w, h, (g) => {
    if (flip) {
      g.translate(w, 0);
      g.scale(-1, 1);
    }
    g.drawImage(img, e.x, e.y, e.w, e.h, 0, 0, w, h);
  });
}

// Each atlas picture is cut out once, as it is drawn (mirrored or not, at
// its scale), and then copied whole: the browser copies a whole small
// picture several times faster than a part of a large one. The atlases
// hold a bounded set of pictures, so the cuts are kept.
const cuts = new Map();

function cutPicture(e, w, h, flip, scale) {
  let byEntry = cuts.get(e);
  if (!byEntry) cuts.set(e, (byEntry = new Map()));
  const key = flip ? -scale : scale;
  let c = byEntry.get(key);
  if (!c) {
    c = cutOut(e.extra ? art.extraAtlas : art.atlas, e, w, h, flip);
    byEntry.set(key, c);
  }
  return c;
}

// The sprite stands on (x, y), centred, its bottom edge on the point.
export function drawAsset(ctx, key, x, y, flip = false, scale = 1) {
  const e = art.ART[key];
  if (!e || !art.artReady) return false;
  const left = nearest((-e.w * scale) / 2);
  const top = nearest(-e.h * scale);
  const w = nearest(e.w * scale);
  const h = nearest(e.h * scale);
  if (w <= 0 || h <= 0) return true;
  // Mirrored about x, the picture's left edge lands where its right one was.
  const at = flip ? nearest(x) - left - w : nearest(x) + left;
  ctx.drawImage(cutPicture(e, w, h, flip, scale), at, nearest(y) + top);
  return true;
}

// The box drawAsset covers with the same arguments (unmirrored; a mirrored
// picture lies within a pixel of it); null when there is no such picture.
export function assetBox(key, x, y, scale = 1, out = {}) {
  const e = art.ART[key];
  if (!e) return null;
  const half = (e.w * scale) / 2 + 1;
  out.x0 = x - half;
  out.x1 = x + half;
  out.y0 = y - e.h * scale - 1;
  out.y1 = y + 1;
  return out;
}

// Motion frames carry their own anchor: the hero's feet. Each frame is cut
// out of the atlas once, and a mirrored one painted mirrored, so that every
// frame is one copy of a whole picture, no transform, and the atlas image
// is not asked for each frame.
const cutFrame = pictureCache(64, (f) => cutOut(art.motionAtlas, f, f.w, f.h));
const mirroredFrame = pictureCache(64, (f) => cutOut(art.motionAtlas, f, f.w, f.h, true));

// The motion frame f with its anchor on (x, y), mirrored about it or not.
export function drawFrame(ctx, f, x, y, flip) {
  const ax = f.ax ?? 40;
  const ay = f.ay ?? 60;
  if (flip) ctx.drawImage(mirroredFrame(f), nearest(x) + ax - f.w, nearest(y) - ay);
  else ctx.drawImage(cutFrame(f), nearest(x) - ax, nearest(y) - ay);
}

export function drawHero(ctx, x, y) {
  const pose = heroPose();
  if (!pose) return pose;
  const f = art.MOTION[pose.key];
  if (!f || !art.artReady) return pose;
  drawFrame(ctx, f, x, y + 1, pose.flip);
  return pose;
}

// Contact shadows: an ellipse under the foot point, one pixel lower.
const WORLD_SHADOW = '#183a3633';
const SHADOWS = {
  tree: { rx: 16, ry: 5, color: WORLD_SHADOW },
  beacon: { rx: 13, ry: 3, color: WORLD_SHADOW },
  player: { rx: 8, ry: 3, color: '#102f3645' },
};
const SHADOW_DEFAULT = { rx: 11, ry: 3, color: WORLD_SHADOW };
const SHADOW_DROP = 1;
// Still things stand this far below their foot point.
const STAND = 3;
const NO_SHADOW = new Set(['fish', 'fiber']);
const NO_OPTIONS = {};

// Fixed sprite per type; types not listed draw "world-" + type.
const STILL = {
  chest: (o) => (o.empty ? 'world-chest-open' : 'world-chest'),
  ruinCache: () => 'world-chest',
  fire: (o) => (o.lit ? 'world-fire-lit' : 'world-fire-out'),
  beacon: (o) => (o.lit ? 'world-beacon-lit' : 'world-beacon-out'),
  bed: () => 'actor-bed',
  portal: () => 'landmark-mine',
  port: () => 'world-dock',
  loot: () => 'world-box',
  prism: () => 'world-crystal',
  herb: () => 'shelter-flowers',
  shell: () => 'icon-pearl',
  salt: () => 'icon-salt',
  hive: () => 'icon-honey',
  shadow: () => 'shelter-shadow',
};

function stillKey(type, o) {
  const key = STILL[type];
  return key ? key(o) : 'world-' + type;
}

// Animals: picture family, frames per second, frame count, offset, scale.
const ANIMALS = {
  wolf: { base: 'actor-wolf', fps: 6, frames: 3, offset: 2, suffix: 'plain' },
  boar: { base: 'actor-boar', fps: 6, frames: 3, offset: 2, suffix: 'plain' },
  guardian: { base: 'actor-boar', fps: 6, frames: 3, offset: 3, suffix: 'plain', scale: 1.7 },
  deer: { base: 'actor-deer', fps: 7, frames: 4, offset: 3, suffix: 'index' },
  rabbit: { base: 'actor-rabbit', fps: 7, frames: 4, offset: 3, suffix: 'index' },
  crab: { base: 'actor-crab', fps: 7, frames: 4, offset: 3, suffix: 'index' },
};

// Frame 0 is "base" for the plain families, "base-1", "base-2" after it.
for (const a of Object.values(ANIMALS)) {
  a.keys = [];
  for (let i = 0; i < a.frames; i++) a.keys.push(a.suffix === 'plain' && i === 0 ? a.base : a.base + '-' + i);
}

function animalKey(a, t) {
  return a.keys[S.paused ? 0 : Math.floor(a.fps * t) % a.frames];
}

const PINE_AREA = 'pine';
// A hero this far above a tree's foot (exclusive) and this close beside it
// sees the tree faded.
const BEHIND_TREE = { above: 69, below: 4, side: 24 };

function treeHidesHero(x, y) {
  const p = S.G && S.G.p;
  if (!S.started || !p) return false;
  return p.y > y - BEHIND_TREE.above && p.y < y - BEHIND_TREE.below && Math.abs(p.x - x) < BEHIND_TREE.side;
}

// Each shadow is painted once into a picture of its own and then only
// copied: a hundred ellipses a frame cost twice what a hundred copies do.
// Centres fall on whole pixels, where the copy is the very picture.
const shadowPicture = pictureCache(8, (sh) => paintPicture(2 * sh.rx + 2, 2 * sh.ry + 2, (g) => {
  g.fillStyle = sh.color;
  g.beginPath();
  g.ellipse(sh.rx + 1, sh.ry + 1, sh.rx, sh.ry, 0, 0, Math.PI * 2);
  g.fill();
}));

function drawShadow(ctx, sh, x, y) {
  ctx.drawImage(shadowPicture(sh), nearest(x) - sh.rx - 1, nearest(y + SHADOW_DROP) - sh.ry - 1);
}

const shadowOf = (type) => SHADOWS[type] || SHADOW_DEFAULT;

export function shadow(ctx, type, x, y) {
  drawShadow(ctx, shadowOf(type), x, y);
}

// How a picture stands over its shadow: the shadow, how far below the foot
// point the picture's bottom edge lies, its scale, mirrored or not; and the
// pictures baked so, by atlas entry.
const BAKED_LIMIT = 64;
function look(sh, stand, scale = 1, flip = false) {
  const l = { sh, stand, scale, flip, baked: null };
  l.baked = pictureCache(BAKED_LIMIT, (e) => bake(e, l));
  return l;
}

// The shadow with the picture over it, painted once: one copy a frame
// instead of two (or, mirrored, of a transform and two), the same pixels.
// Placed from the shadow's centre.
function bake(e, l) {
  const sh = l.sh;
  const w = nearest(e.w * l.scale);
  const h = nearest(e.h * l.scale);
  const left = nearest((-e.w * l.scale) / 2);
  const top = nearest(-e.h * l.scale);
  // The picture's foot point lies this far below the shadow's centre.
  const lift = l.stand - SHADOW_DROP;
  const from = l.flip ? -(left + w) : left;
  const x0 = Math.min(-sh.rx - 1, from);
  const y0 = Math.min(-sh.ry - 1, lift + top);
  const x1 = Math.max(sh.rx + 1, from + w);
  const y1 = Math.max(sh.ry + 1, lift + top + h);
  const canvas = paintPicture(x1 - x0, y1 - y0, (g) => {
    g.drawImage(shadowPicture(sh), -sh.rx - 1 - x0, -sh.ry - 1 - y0);
    g.translate(-x0, lift - y0);
    if (l.flip) g.scale(-1, 1);
    g.drawImage(e.extra ? art.extraAtlas : art.atlas, e.x, e.y, e.w, e.h, left, top, w, h);
  });
  return { canvas, x: x0, y: y0 };
}

// The picture `key` standing at (x, y) over its shadow as the look says.
// Drawn translucent, a picture would let its own shadow through, so then
// (and before the art is in) the two are drawn one after the other.
function standing(ctx, key, l, x, y) {
  const e = art.ART[key];
  const ny = nearest(y + SHADOW_DROP);
  if (!e || !art.artReady || ctx.globalAlpha !== 1 || nearest(y + l.stand) !== ny + l.stand - SHADOW_DROP) {
    drawShadow(ctx, l.sh, x, y);
    drawAsset(ctx, key, x, y + l.stand, l.flip, l.scale);
    return;
  }
  const b = l.baked(e);
  ctx.drawImage(b.canvas, nearest(x) + b.x, ny + b.y);
}

const STILL_LOOKS = new Map([SHADOW_DEFAULT, ...Object.values(SHADOWS)].map((sh) => [sh, look(sh, STAND)]));
for (const [type, a] of Object.entries(ANIMALS)) {
  a.looks = [false, true].map((flip) => look(shadowOf(type), a.offset, a.scale || 1, flip));
}

function withAlpha(ctx, a, fn) {
  const before = ctx.globalAlpha;
  ctx.globalAlpha = before * a;
  fn();
  ctx.globalAlpha = before;
}

function drawFish(ctx, x, y, t) {
  withAlpha(ctx, 0.72, () => {
    ctx.strokeStyle = '#b3d9c0';
    ctx.lineWidth = 1;
    ctx.beginPath();
    ctx.ellipse(x, y, 17 + 2 * Math.sin(2 * t), 5, 0, 0, Math.PI * 2);
    ctx.stroke();
    drawAsset(ctx, 'icon-fish', x + 2 * Math.sin(t), y + 2, false, 0.55);
  });
}

function drawPlayer(ctx, x, y, o) {
  const pose = drawHero(ctx, x, y);
  if (!pose || !art.artReady) return;
  const mirrored = pose.flip;
  if (o.spear && (pose.mode === 'idle' || pose.mode === 'walk' || pose.mode === 'run')) {
    const e = art.ART['icon-spear'];
    if (e) {
      ctx.save();
      ctx.translate(x + (mirrored ? -12 : 12), y - 13);
      ctx.rotate(mirrored ? -0.6 : 0.6);
      ctx.drawImage(e.extra ? art.extraAtlas : art.atlas, e.x, e.y, e.w, e.h, -6, -22, 12, 27);
      ctx.restore();
    }
  }
  if (o.coat) rect(ctx, x - 2, y - 22, 3, 2, '#a7d7b7');
}

// A lit fire's spark: it swings beside the flame and rises over it.
const SPARK = { swing: 8, rise: 35, speed: 9, drift: 12 };

// The box a thing drawn by `sprite` covers, its shadow (and a fire's spark)
// included; null when there is no picture for it. An animal is taken at its
// first frame (all its frames are one size).
export function spriteBox(type, x, y, o = NO_OPTIONS, out = {}) {
  const a = ANIMALS[type];
  const key = a ? a.keys[0] : stillKey(type, o);
  if (!assetBox(key, x, y + (a ? a.offset : STAND), (a && a.scale) || 1, out)) return null;
  if (!NO_SHADOW.has(type)) {
    const sh = shadowOf(type);
    out.x0 = Math.min(out.x0, x - sh.rx - 2);
    out.x1 = Math.max(out.x1, x + sh.rx + 2);
    out.y1 = Math.max(out.y1, y + SHADOW_DROP + sh.ry + 2);
  }
  if (type === 'fire' && o.lit) {
    out.x0 = Math.min(out.x0, x - SPARK.swing - 1);
    out.x1 = Math.max(out.x1, x + SPARK.swing + 2);
    out.y0 = Math.min(out.y0, y - SPARK.rise - SPARK.drift - 1);
  }
  return out;
}

// Draws a world thing of a type standing at (x, y). Options: variant, lit,
// empty, facing, spear, coat.
export function sprite(ctx, type, x, y, o = NO_OPTIONS) {
  // The clock is read only by what moves by it: a still thing never asks.
  if (type === 'fish') return drawFish(ctx, x, y, pageTime());
  if (type === 'player') {
    shadow(ctx, type, x, y);
    return drawPlayer(ctx, x, y, o);
  }
  const a = ANIMALS[type];
  if (a) return standing(ctx, animalKey(a, pageTime()), a.looks[(o.facing ?? 1) < 0 ? 1 : 0], x, y);
  const l = NO_SHADOW.has(type) ? null : STILL_LOOKS.get(shadowOf(type));
  if (type === 'tree') {
    const v = typeof o.variant === 'number' ? o.variant : 1;
    const key = (S.G && S.G.area === PINE_AREA) || v % 3 === 0 ? 'world-pine' : 'world-tree';
    if (!treeHidesHero(x, y)) return standing(ctx, key, l, x, y);
    // Only the tree fades; its shadow stays as it was.
    shadow(ctx, type, x, y);
    withAlpha(ctx, 0.5, () => drawAsset(ctx, key, x, y + STAND));
    return;
  }
  const key = stillKey(type, o);
  if (l) standing(ctx, key, l, x, y);
  else drawAsset(ctx, key, x, y + STAND);
  if (type === 'fire' && o.lit) {
    const t = pageTime();
    withAlpha(ctx, 0.4, () => rect(ctx, x + SPARK.swing * Math.sin(2 * t), y - SPARK.rise - ((SPARK.speed * t) % SPARK.drift), 1, 2, '#ffe6a3'));
  }
}

// A thing of a type standing at a point { x, y }.
export function spriteAt(ctx, type, p) {
  sprite(ctx, type, p.x, p.y);
}

// Item icons: the item's picture fitted into a square canvas.
export function icon(canvas, key) {
  // Before the art arrives every icon canvas is still blank; touching one
  // would only allocate its pixels early.
  if (!art.artReady) return;
  const ctx = canvas.getContext('2d');
  const size = canvas.width;
  ctx.clearRect(0, 0, size, size);
  const e = art.ART['icon-' + (key === 'prism' ? 'crystal' : key)];
  if (!e) return;
  const scale = Math.min((size - 2) / e.w, (size - 2) / e.h);
  ctx.imageSmoothingEnabled = false;
  ctx.drawImage(
    e.extra ? art.extraAtlas : art.atlas,
    e.x, e.y, e.w, e.h,
    nearest((size - e.w * scale) / 2), nearest((size - e.h * scale) / 2),
    nearest(e.w * scale), nearest(e.h * scale),
  );
}

export function iconHTML(key, size = 32) {
  return `<canvas class="item-icon" data-icon="${key}" width="${size}" height="${size}" aria-hidden="true"></canvas>`;
}

export function paintIcons(root = document) {
  for (const c of root.querySelectorAll('canvas[data-icon]')) icon(c, c.dataset.icon);
}

export { hero };
