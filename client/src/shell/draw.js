// Drawing primitives: atlas sprites standing on their foot point, the hero's
// motion frames, world things by type with contact shadows, item icons.
import { art } from './art.js';
import { S, pageTime } from './context.js';
import { hero, heroPose } from './hero.js';

export const nearest = Math.round;

export function rect(ctx, x, y, w, h, color) {
  ctx.fillStyle = color;
  ctx.fillRect(nearest(x), nearest(y), w, h);
}

// The sprite stands on (x, y), centred, its bottom edge on the point.
export function drawAsset(ctx, key, x, y, flip = false, scale = 1) {
  const e = art.ART[key];
  if (!e || !art.artReady) return false;
  const img = e.extra ? art.extraAtlas : art.atlas;
  const left = nearest((-e.w * scale) / 2);
  const top = nearest(-e.h * scale);
  const w = nearest(e.w * scale);
  const h = nearest(e.h * scale);
  if (!flip) {
    // Unmirrored sprites need no transform of their own.
    ctx.drawImage(img, e.x, e.y, e.w, e.h, nearest(x) + left, nearest(y) + top, w, h);
    return true;
  }
  ctx.save();
  ctx.translate(nearest(x), nearest(y));
  ctx.scale(-1, 1);
  ctx.drawImage(img, e.x, e.y, e.w, e.h, left, top, w, h);
  ctx.restore();
  return true;
}

// Motion frames carry their own anchor: the hero's feet.
export function drawHero(ctx, x, y) {
  const pose = heroPose();
  if (!pose) return pose;
  const f = art.MOTION[pose.key];
  if (!f || !art.artReady) return pose;
  ctx.save();
  ctx.translate(nearest(x), nearest(y + 1));
  if (pose.flip) ctx.scale(-1, 1);
  ctx.drawImage(art.motionAtlas, f.x, f.y, f.w, f.h, -(f.ax ?? 40), -(f.ay ?? 60), f.w, f.h);
  ctx.restore();
  return pose;
}

const SHADOW = { tree: [16, 5], beacon: [13, 3], player: [8, 3] };
const SHADOW_DEFAULT = [11, 3];
const NO_SHADOW = new Set(['fish', 'fiber']);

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
function animalKey(a, t) {
  const i = S.paused ? 0 : Math.floor(a.fps * t) % a.frames;
  if (a.suffix === 'index') return a.base + '-' + i;
  return i === 0 ? a.base : a.base + '-' + i;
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
const shadowPictures = new Map();

function shadowPicture(rx, ry, color) {
  const key = `${rx}/${ry}/${color}`;
  let c = shadowPictures.get(key);
  if (!c) {
    c = document.createElement('canvas');
    c.width = 2 * rx + 2;
    c.height = 2 * ry + 2;
    const g = c.getContext('2d');
    g.fillStyle = color;
    g.beginPath();
    g.ellipse(rx + 1, ry + 1, rx, ry, 0, 0, Math.PI * 2);
    g.fill();
    shadowPictures.set(key, c);
  }
  return c;
}

function shadow(ctx, type, x, y) {
  const [rx, ry] = SHADOW[type] || SHADOW_DEFAULT;
  const c = shadowPicture(rx, ry, type === 'player' ? '#102f3645' : '#183a3633');
  ctx.drawImage(c, nearest(x) - rx - 1, nearest(y + 1) - ry - 1);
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

// Draws a world thing of a type standing at (x, y). Options: variant, lit,
// empty, facing, spear, coat.
export function sprite(ctx, type, x, y, o = {}) {
  const t = pageTime();
  if (!NO_SHADOW.has(type)) shadow(ctx, type, x, y);
  if (type === 'fish') return drawFish(ctx, x, y, t);
  if (type === 'player') return drawPlayer(ctx, x, y, o);
  const a = ANIMALS[type];
  if (a) {
    drawAsset(ctx, animalKey(a, t), x, y + a.offset, (o.facing ?? 1) < 0, a.scale || 1);
    return;
  }
  if (type === 'tree') {
    const v = typeof o.variant === 'number' ? o.variant : 1;
    const key = (S.G && S.G.area === PINE_AREA) || v % 3 === 0 ? 'world-pine' : 'world-tree';
    withAlpha(ctx, treeHidesHero(x, y) ? 0.5 : 1, () => drawAsset(ctx, key, x, y + 3));
    return;
  }
  const still = STILL[type];
  drawAsset(ctx, still ? still(o) : 'world-' + type, x, y + 3);
  if (type === 'fire' && o.lit) {
    withAlpha(ctx, 0.4, () => rect(ctx, x + 8 * Math.sin(2 * t), y - 35 - ((9 * t) % 12), 1, 2, '#ffe6a3'));
  }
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
