// The night layer: the night's shade with the light pools cut out of it,
// and a rainy night's wash over it, laid over the scene. The lights that
// stay put (the camp fire, shelters, the beacon) keep their place in the
// world, so the shade around them is painted once into pictures of its own
// and painted again only when those lights change. Each frame the shade is
// laid in pieces that never overlap: plain shade, those pictures, and
// around the hero a small picture with the hero's pool cut out. A
// view-sized overlay redrawn as the camera moves would be copied whole
// every frame.
//
// The pictures hold the shade at its full strength and are laid at the
// night's darkness as their opacity: as dusk deepens, the darkness steps
// several times a second, and no picture is painted again for it.
import { camp, beacon } from '../data/world.js';
import { phase, rain, darkness as darknessAt } from '../sim/time.js';
import { cutPool, poolBox } from './light.js';
import { makeCanvas } from './pictures.js';
import { intersectRect, subtractRect } from './rects.js';

export const RAIN_WASH = '#5f858c20';
const WASH = { r: 0x5f, g: 0x85, b: 0x8c, a: 0x20 / 255 };
const SHADE = { r: 7, g: 23, b: 33 };
const FULL_SHADE = `rgb(${SHADE.r},${SHADE.g},${SHADE.b})`;

const LIGHT = {
  hero: { lift: 10, torch: 135, bare: 42, s: 0.92 },
  fire: { lift: 10, r: 145, s: 1 },
  shelter: { lift: 12, r: 110, s: 1 },
  beacon: { lift: 40, r: 110, s: 0.9 },
};

// The still lights of this frame as flat (x, y, r, s) quadruples in world
// pixels, and those the pictures were painted for.
const pools = [];
let poolCount = 0;
const painted = { pools: [], count: -1 };
// Pictures of the shade around groups of still lights: { box, canvas }.
let still = [];
// How many times they were painted.
let stillPaints = 0;
const spareCanvases = [];
let heroPicture = null;

function pool4(x, y, r, s) {
  pools[poolCount++] = x;
  pools[poolCount++] = y;
  pools[poolCount++] = r;
  pools[poolCount++] = s;
}

function collectStillLights(f) {
  const G = f.G;
  poolCount = 0;
  if (f.home && G.fuel > 0) pool4(camp.x, camp.y - LIGHT.fire.lift, LIGHT.fire.r, LIGHT.fire.s);
  for (const s of G.shelters || []) {
    if (s.area === G.area && s.hp > 0 && s.fuel > 0) pool4(s.x, s.y - LIGHT.shelter.lift, LIGHT.shelter.r, LIGHT.shelter.s);
  }
  if (f.home && G.repaired) pool4(beacon.x, beacon.y - LIGHT.beacon.lift, LIGHT.beacon.r, LIGHT.beacon.s);
}

function unchanged() {
  if (painted.count !== poolCount) return false;
  for (let i = 0; i < poolCount; i++) if (painted.pools[i] !== pools[i]) return false;
  return true;
}

function union(a, b) {
  const x = Math.min(a.x, b.x);
  const y = Math.min(a.y, b.y);
  return { x, y, w: Math.max(a.x + a.w, b.x + b.w) - x, h: Math.max(a.y + a.h, b.y + b.h) - y };
}

// Pools whose squares touch share a picture, and so do groups whose boxes
// touch, so that no two pictures lie over one another.
function groupPools(list) {
  const groups = list.map((p) => ({ box: poolBox(p.x, p.y, p.r, p.s), pools: [p] }));
  for (let merged = true; merged;) {
    merged = false;
    for (let i = 0; i < groups.length && !merged; i++) {
      for (let j = i + 1; j < groups.length && !merged; j++) {
        if (!intersectRect(groups[i].box, groups[j].box)) continue;
        groups[i] = { box: union(groups[i].box, groups[j].box), pools: groups[i].pools.concat(groups[j].pools) };
        groups.splice(j, 1);
        merged = true;
      }
    }
  }
  return groups;
}

function paintStill() {
  const list = [];
  for (let i = 0; i < poolCount; i += 4) list.push({ x: pools[i], y: pools[i + 1], r: pools[i + 2], s: pools[i + 3] });
  for (const g of still) spareCanvases.push(g.canvas);
  still = groupPools(list).map(({ box, pools: lights }) => {
    const canvas = spareCanvases.pop() || makeCanvas(1, 1);
    canvas.width = box.w;
    canvas.height = box.h;
    const c = canvas.getContext('2d');
    c.fillStyle = FULL_SHADE;
    c.fillRect(0, 0, box.w, box.h);
    c.globalCompositeOperation = 'destination-out';
    for (const p of lights) cutPool(c, p.x - box.x, p.y - box.y, p.r, p.s);
    c.globalCompositeOperation = 'source-over';
    return { box, canvas };
  });
  stillPaints++;
  painted.count = poolCount;
  for (let i = 0; i < poolCount; i++) painted.pools[i] = pools[i];
}

// The shade of the square around the hero, from the plain shade and the
// pictures it overlaps, with the hero's pool cut out of it. It is painted
// again only when it changes (a canvas painted again costs a flush each
// frame it is copied): away from the still lights it is the same wherever
// the hero stands; by them, while the hero stands still and they stay.
let heroLook = '';
function paintAroundHero(box, hero) {
  const cx = Math.round(hero.x - box.x);
  const cy = Math.round(hero.y - box.y);
  const alone = !still.some((g) => intersectRect(box, g.box));
  const look = `${hero.r} ${hero.s} ${box.w} ${box.h} ${cx} ${cy}${alone ? '' : ` ${box.x} ${box.y} ${stillPaints}`}`;
  if (look === heroLook) return heroPicture;
  heroLook = look;
  if (!heroPicture) heroPicture = makeCanvas(box.w, box.h);
  if (heroPicture.width !== box.w || heroPicture.height !== box.h) {
    heroPicture.width = box.w;
    heroPicture.height = box.h;
  }
  const c = heroPicture.getContext('2d');
  c.clearRect(0, 0, box.w, box.h);
  let plain = [box];
  for (const g of still) plain = subtractRect(plain, g.box);
  c.fillStyle = FULL_SHADE;
  for (const r of plain) c.fillRect(r.x - box.x, r.y - box.y, r.w, r.h);
  // The pictures lie apart, and the square's own edges cut them: each is
  // copied whole, which the browser does faster than a part of it.
  for (const g of still) if (intersectRect(box, g.box)) c.drawImage(g.canvas, g.box.x - box.x, g.box.y - box.y);
  c.globalCompositeOperation = 'destination-out';
  cutPool(c, cx, cy, hero.r, hero.s);
  c.globalCompositeOperation = 'source-over';
  return heroPicture;
}

const heroPool = { x: 0, y: 0, r: 0, s: 0 };

function setHeroPool(f) {
  const h = LIGHT.hero;
  heroPool.x = f.G.p.x;
  heroPool.y = f.G.p.y - h.lift;
  heroPool.r = f.G.torch > 0 || f.cave ? h.torch : h.bare;
  heroPool.s = h.s;
  return heroPool;
}

// Every light of a frame, the hero's first: { x, y, r, s } in world pixels.
export function lightsOf(f) {
  collectStillLights(f);
  const list = [{ ...setHeroPool(f) }];
  for (let i = 0; i < poolCount; i += 4) list.push({ x: pools[i], y: pools[i + 1], r: pools[i + 2], s: pools[i + 3] });
  return list;
}

// The shade's colour at darkness d.
export const shadeColor = (d) => `rgba(${SHADE.r},${SHADE.g},${SHADE.b},${d})`;

// The shade with the rain's wash laid over it, as one colour: laying one
// translucent layer over another is the same as laying their blend, and the
// view is blended once instead of twice.
export function washedShade(d) {
  const a = WASH.a + d * (1 - WASH.a);
  const mix = (w, s) => Math.round((w * WASH.a + s * d * (1 - WASH.a)) / a);
  return `rgba(${mix(WASH.r, SHADE.r)},${mix(WASH.g, SHADE.g)},${mix(WASH.b, SHADE.b)},${a})`;
}

// The shade of the view, with the rain's wash over it when `wash`: the plain
// shade in the colour of both, the wash over the pictures' pieces and over
// the hero's square. The pieces never overlap, so the washes may follow
// them all.
const laid = [];
function layShade(f, d, wash) {
  const { ctx, view } = f;
  collectStillLights(f);
  if (!unchanged()) paintStill();
  setHeroPool(f);
  const hero = poolBox(heroPool.x, heroPool.y, heroPool.r, heroPool.s);
  const seen = { x: f.ox, y: f.oy, w: view.w, h: view.h };
  ctx.save();
  ctx.translate(-f.ox, -f.oy);
  let plain = subtractRect([seen], hero);
  for (const g of still) plain = subtractRect(plain, g.box);
  ctx.fillStyle = wash ? washedShade(d) : shadeColor(d);
  for (const r of plain) ctx.fillRect(r.x, r.y, r.w, r.h);
  ctx.globalAlpha = d;
  laid.length = 0;
  for (const g of still) {
    const inView = intersectRect(g.box, seen);
    if (!inView) continue;
    for (const r of subtractRect([inView], hero)) {
      // The whole picture, cut to the piece: the browser copies a whole
      // picture faster than a part of it, and a clip on whole pixels
      // changes none of its pixels.
      ctx.save();
      ctx.beginPath();
      ctx.rect(r.x, r.y, r.w, r.h);
      ctx.clip();
      ctx.drawImage(g.canvas, g.box.x, g.box.y);
      ctx.restore();
      laid.push(r);
    }
  }
  if (intersectRect(hero, seen)) {
    ctx.drawImage(paintAroundHero(hero, heroPool), hero.x, hero.y);
    laid.push(hero);
  }
  ctx.globalAlpha = 1;
  if (wash) {
    ctx.fillStyle = RAIN_WASH;
    for (const r of laid) ctx.fillRect(r.x, r.y, r.w, r.h);
  }
  ctx.restore();
}

export function draw(f) {
  const { ctx, view } = f;
  const cave = f.area.kind === 'cave';
  // The shade's alpha in the 8 bits the canvas keeps, so that the plain
  // shade and the pictures laid at it step together.
  const d = Math.round(darknessAt(phase(f.G), cave) * 255) / 255;
  const wash = rain(f.G) && !cave;
  if (d > 0) {
    layShade(f, d, wash);
  } else if (wash) {
    ctx.fillStyle = RAIN_WASH;
    ctx.fillRect(0, 0, view.w, view.h);
  }
}
