// The world renderer: the pre-painted ground, water glints, every thing of
// the area sorted by its foot point, labels and effects, then night with its
// light pools, rain, fog and the building ghost.
import * as X from '../expedition.js';
import { TILE, COLS, ROWS, WORLD_W, WORLD_H, camp, campChest, campCellar, campBed, farmPoint, farmBeds, beacon, landmarks } from '../data/world.js';
import { hash, distance } from '../sim/geometry.js';
import { phase, rain, fog, worldNow, darkness as darknessAt } from '../sim/time.js';
import { campFenceSegments } from '../sim/home.js';
import { generateTerrain as layoutTerrain } from '../sim/terrain.js';
import { art } from './art.js';
import { S, pageTime } from './context.js';
import { sprite, drawAsset, rect, nearest } from './draw.js';
import { hero } from './hero.js';
import { effects } from './effects.js';
import { drawLabel, plainLabel, drawFloat, drawCampFence } from './labels.js';
import { flushText } from './textlayer.js';
import { cameraFor } from './view.js';
import { cutPool } from './light.js';
import { makeCanvas, homeGroundPainter, areaGroundPainter, glintMask, seaIslandNames } from './ground.js';
import { lazyPainter } from './lazypaint.js';

// Rules owned elsewhere that the renderer asks once they exist: the interaction
// target, the shelter rules and the placement test.
export const renderHooks = {
  nearest: null, // () → thing in reach
  safeShelter: null, // () → the shelter the hero is safe in
  shelterTypes: null, // type → { name, hp, ... }
  shelterHeight: null, // shelter → label height
  canPlace: null, // (type, point) → allowed
};

const scene = { canvas: null, ctx: null, ground: null, painter: null, glints: null, darkness: null, terrain: null, areaId: null, paints: 0 };

// The ground is painted in squares of ten tiles, as the view comes to them:
// whole tiles, so that no coast curve is cut between two squares.
const GROUND_BLOCK = 240;

// The scene is opaque (whatever the ground leaves uncovered is painted the
// page's own background), which spares the compositor a blend of the whole
// canvas every frame.
const SCENE_BACK = '#0d1719';

export function attachScene(canvas) {
  scene.canvas = canvas;
  scene.ctx = canvas.getContext('2d', { alpha: false });
}

export function sceneContext() {
  return scene.ctx;
}

// How many times a ground has been set up for painting on this page.
export function groundPaints() {
  return scene.paints;
}

export function sceneTerrain() {
  return scene.terrain;
}

export function areaRecord(id) {
  return (X && X.areas && X.areas.find((a) => a.id === id)) || { id, kind: 'island' };
}

export function currentArea() {
  return areaRecord((S.G && S.G.area) || 'home');
}

// Sets the current area's ground up for painting (the terrain map is already
// laid out); the frames then paint it as the view reaches it. Without the
// art there is nothing worth painting: the title stays locked until it
// arrives, and its arrival sets the ground up again. An area already set up
// with the art is not set up again.
export function paintGround(terrain, id = (S.G && S.G.area) || 'home') {
  const area = areaRecord(id);
  const same = scene.areaId === area.id && scene.terrain === terrain;
  scene.glints = same ? scene.glints : glintMask(terrain);
  scene.terrain = terrain;
  scene.areaId = area.id;
  if (!art.artReady || (same && scene.painter)) return;
  // Every pixel is painted opaque, so the canvas needs no alpha and no clear.
  const canvas = scene.ground || makeCanvas(WORLD_W, WORLD_H);
  canvas.getContext('2d', { alpha: false });
  const paint = area.id === 'home'
    ? homeGroundPainter(canvas, terrain, art.terrainImages, { camp, pathTargets: [...landmarks, beacon] })
    : areaGroundPainter(canvas, terrain, art.terrainImages, area, (X && X.ports) || []);
  scene.ground = canvas;
  scene.painter = lazyPainter(WORLD_W, WORLD_H, GROUND_BLOCK, paint);
  scene.paints++;
}

// Lays out the area's terrain map and paints its ground; the current area
// unless told otherwise.
export function generateTerrain(area = (S.G && S.G.area) || 'home') {
  paintGround(layoutTerrain(area), area);
}

export function worldLabel(text, x, y, color) {
  drawLabel(text, x, y, color);
}

// ---- the draw list -------------------------------------------------------

// Items are pooled: each frame reuses the records of the last.
const pool = [];
const order = [];
let count = 0;

function add(y, fn, a, b) {
  let it = pool[count];
  if (!it) pool[count] = it = { y: 0, fn: null, a: null, b: null };
  it.y = y;
  it.fn = fn;
  it.a = a;
  it.b = b;
  count++;
}

// Array sort is stable, so equal foot points keep their insertion order.
function byY(p, q) {
  return p.y - q.y;
}

const DEPLETED_LOOK = { tree: 'stump', chest: 'chest' };

const ENTITY_LABELS = {
  portal: { text: '深岩矿洞 · E 进入', color: '#d3e2ce' },
  exit: { text: '出口 · 返回螺湾', above: 48, color: '#e9d6a0' },
  prism: { text: '矿心棱晶 · 铁镐', above: 48, color: '#a6e7dd' },
  relic: { text: '聚光镜片', above: 60, color: '#a6e7dd' },
};
const PORTAL_PICTURE = 'landmark-mine';

function drawEntity(ctx, e) {
  const left = e.amount > 0;
  if (e.type === 'loot') {
    if (!left) return;
    sprite(ctx, 'loot', e.x, e.y);
    drawLabel('战利品 · E', e.x, e.y - 29, '#ebdca5');
    return;
  }
  if (!left) {
    const look = DEPLETED_LOOK[e.type];
    if (look) sprite(ctx, look, e.x, e.y, { empty: true });
    return;
  }
  sprite(ctx, e.type, e.x, e.y, { variant: typeof e.id === 'number' ? e.id : 1 });
  // A port's name stands on its island's plate on the sea chart.
  if (e.type === 'chest') plainLabel('遗留物资', e.x, e.y - 29, '#e4d598');
  else if (ENTITY_LABELS[e.type]) {
    const l = ENTITY_LABELS[e.type];
    const above = l.above ?? ((art.ART[PORTAL_PICTURE] && art.ART[PORTAL_PICTURE].h) || 0) + 4;
    drawLabel(l.text, e.x, e.y - above, l.color);
  }
}

function drawCamp(ctx) {
  const G = S.G;
  if (G.build && G.build.fire) sprite(ctx, 'fire', camp.x, camp.y, { lit: G.fuel > 0 });
  else {
    ctx.strokeStyle = '#c8d39c80';
    ctx.lineWidth = 1;
    ctx.setLineDash([3, 3]);
    ctx.strokeRect(camp.x - 20 + 0.5, camp.y - 20 + 0.5, 40, 29);
    ctx.setLineDash([]);
  }
  drawLabel('南岸营地', camp.x, camp.y - 47, '#eee3b8');
}

function drawAt(ctx, type, p) {
  sprite(ctx, type, p.x, p.y);
}

function drawChest(ctx) {
  sprite(ctx, 'box', campChest.x, campChest.y);
  drawLabel('营地储物箱', campChest.x, campChest.y - 30, '#e8d9ae');
}

const CELLAR_SIZE = { w: 68, h: 46 };
function drawCellar(ctx) {
  const img = art.cellarSprite;
  if (img && img.complete && img.naturalWidth) {
    ctx.drawImage(img, campCellar.x - CELLAR_SIZE.w / 2, campCellar.y - CELLAR_SIZE.h, CELLAR_SIZE.w, CELLAR_SIZE.h);
  }
  drawLabel('食物地窖', campCellar.x, campCellar.y + 11, '#d2dcaa');
}

const BED_LABEL_RANGE = 100;
function drawBed(ctx) {
  sprite(ctx, 'bed', campBed.x, campBed.y);
  if (distance(S.G.p, campBed) < BED_LABEL_RANGE) drawLabel('营地铺盖', campBed.x, campBed.y - 27, '#b9c9ae');
}

function drawBeacon(ctx) {
  const lit = !!S.G.repaired;
  sprite(ctx, 'beacon', beacon.x, beacon.y, { lit });
  const e = art.ART[lit ? 'world-beacon-lit' : 'world-beacon-out'];
  const above = (e ? e.h : 48) + 8;
  if (lit) drawLabel('求救信标 · 已修复', beacon.x, beacon.y - above, '#f0d892');
  else drawLabel('求救信标', beacon.x, beacon.y - above, '#b8c6a1');
}

function drawLandmark(ctx, l) {
  drawAsset(ctx, 'landmark-' + l.id, l.x, l.y - 17);
  drawLabel(l.name, l.x, l.y - 134, '#eee3b8');
}

const GARDEN_GROWN = 240;
function drawGarden(ctx) {
  const G = S.G;
  const now = worldNow(G);
  for (let i = 0; i < farmBeds.count; i++) {
    const plot = (G.farms && G.farms[i]) || {};
    const key = !Number.isFinite(plot.at) ? 'garden-empty' : now - plot.at >= GARDEN_GROWN ? 'garden-ready' : 'garden-growing';
    drawAsset(ctx, key, camp.x + farmBeds.dx + farmBeds.step * i, camp.y + farmBeds.dy);
  }
}

function drawGardenLabel(ctx) {
  drawLabel('营地菜圃 · E', farmPoint.x, camp.y + 61, '#d8dcad');
}

const RUIN_ARCHES = [{ x: 1100, y: 750 }, { x: 1350, y: 550 }, { x: 1500, y: 340 }];
const FULL_STRUCTURE = 82;

function drawCreature(ctx, c) {
  const G = S.G;
  const before = ctx.globalAlpha;
  if (c.hit > 0) ctx.globalAlpha = 0.55;
  sprite(ctx, c.type, c.x, c.y, { facing: c.x < G.p.x ? 1 : -1 });
  ctx.globalAlpha = before;
  const rule = X && X.animal && X.animal[c.type];
  const full = (rule && rule.hp) || FULL_STRUCTURE;
  if (c.hp < full) {
    rect(ctx, c.x - 12, c.y - 28, 24, 2, '#324a3e');
    rect(ctx, c.x - 12, c.y - 28, Math.ceil((24 * c.hp) / full), 2, '#d7957b');
  }
}

const BOAT_KEYS = { front: 'boat-front', back: 'boat-back' };

function drawHeroItem(ctx) {
  const G = S.G;
  const p = G.p;
  const t = pageTime();
  if (currentArea().kind === 'sea') {
    const dir = hero ? hero.dir : 'front';
    const key = BOAT_KEYS[dir] || (hero && hero.facing < 0 ? 'boat-left' : 'boat-right');
    drawAsset(ctx, key, p.x, p.y + 20);
    ctx.strokeStyle = '#cde0c177';
    ctx.lineWidth = 1;
    ctx.beginPath();
    ctx.ellipse(p.x, p.y + 14, 40, 12, 0, 0, Math.PI * 2);
    ctx.stroke();
    return;
  }
  const tools = G.tools || {};
  const before = ctx.globalAlpha;
  if (renderHooks.safeShelter && renderHooks.safeShelter()) ctx.globalAlpha = 0.28;
  else if (p.invuln > 0 && Math.floor(12 * t) % 2 === 1) ctx.globalAlpha = 0.45;
  const bow = G.weapon === 'bow' && tools.bow;
  sprite(ctx, 'player', p.x, p.y, { spear: !!tools.spear && G.weapon !== 'bow', coat: !!tools.coat });
  if (bow) drawAsset(ctx, 'icon-bow', p.x + 12, p.y - 12, false, 0.65);
  if (G.attackAnim > 0) {
    const facing = p.facing || 1;
    ctx.strokeStyle = '#e9e6bb';
    ctx.lineWidth = 3;
    ctx.beginPath();
    ctx.arc(p.x, p.y - 10, tools.spear ? 43 : 25, -1.5 + facing, 1.5 + facing);
    ctx.stroke();
  }
  ctx.globalAlpha = before;
}

// Shelters of the current area join the draw list.
export function wildDraw() {
  const G = S.G;
  for (const s of G.shelters || []) {
    if (s.area !== G.area) continue;
    add(s.y, drawShelter, s, null);
  }
}

function drawShelter(ctx, s) {
  const G = S.G;
  const type = renderHooks.shelterTypes && renderHooks.shelterTypes[s.type];
  const broken = !(s.hp > 0);
  const before = ctx.globalAlpha;
  if (broken) ctx.globalAlpha = 0.35;
  const out = s.type === 'hearth' && (broken || !(s.fuel > 0));
  drawAsset(ctx, out ? 'shelter-hearth-out' : 'shelter-' + s.type, s.x, s.y + 8);
  if (type) {
    const inside = G.insideShelter === s.id ? ' · 避难中' : '';
    const above = renderHooks.shelterHeight ? renderHooks.shelterHeight(s) : 0;
    drawLabel(type.name + inside, s.x, s.y - above, '#e8d9ae');
    rect(ctx, s.x - 22, s.y + 11, 44, 3, '#25392d');
    rect(ctx, s.x - 22, s.y + 11, (44 * Math.max(0, s.hp)) / type.hp, 3, '#c5bd8a');
  }
  ctx.globalAlpha = before;
}

function fillDrawList() {
  const G = S.G;
  const { view, cam } = S;
  const home = G.area === 'home' || !G.area;
  count = 0;
  if (home && G.build && G.build.wall) {
    for (const s of campFenceSegments()) add(s.y2, drawCampFence, s, null);
  }
  const x0 = cam.x - 50;
  const x1 = cam.x + view.w + 50;
  const y0 = cam.y - 20;
  const y1 = cam.y + view.h + 60;
  for (const e of G.entities || []) {
    if (e.x >= x0 && e.x <= x1 && e.y >= y0 && e.y <= y1) add(e.y, drawEntity, e, null);
  }
  if (home) {
    const build = G.build || {};
    add(camp.y, drawCamp, null, null);
    if (build.bench) add(camp.y - 25, drawAt, 'bench', { x: camp.x - 40, y: camp.y - 25 });
    add(campChest.y, drawChest, null, null);
    add(campCellar.y - CELLAR_SIZE.h, drawCellar, null, null);
    add(campBed.y, drawBed, null, null);
    add(beacon.y, drawBeacon, null, null);
    for (const l of landmarks) if (l.id !== 'mine') add(l.y - 16, drawLandmark, l, null);
    if (build.kiln) add(camp.y - 30, drawAt, 'kiln', { x: camp.x - 85, y: camp.y - 30 });
    if (build.farm) {
      add(camp.y + farmBeds.dy, drawGarden, null, null);
      add(camp.y + 62, drawGardenLabel, null, null);
    }
  }
  if (G.area === 'ruins') for (const a of RUIN_ARCHES) add(a.y, drawAt, 'arch', a);
  for (const t of G.traps || []) add(t.y, drawAt, 'trap', t);
  for (const c of G.enemies || []) if (c.hp > 0) add(c.y, drawCreature, c, null);
  add(G.p.y, drawHeroItem, null, null);
  wildDraw();
}

function drawList(ctx) {
  order.length = count;
  for (let i = 0; i < count; i++) order[i] = pool[i];
  order.sort(byY);
  for (let i = 0; i < count; i++) {
    const it = order[i];
    it.fn(ctx, it.a, it.b);
  }
}

// ---- layers --------------------------------------------------------------

function drawGlints(ctx, t) {
  const { view, cam } = S;
  const mask = scene.glints;
  if (!mask) return;
  const c0 = Math.max(0, Math.floor(cam.x / TILE));
  const c1 = Math.min(COLS - 1, Math.floor((cam.x + view.w) / TILE));
  const r0 = Math.max(0, Math.floor(cam.y / TILE));
  const r1 = Math.min(ROWS - 1, Math.floor((cam.y + view.h) / TILE));
  ctx.fillStyle = '#9bb9a0';
  for (let r = r0; r <= r1; r++) {
    for (let c = c0; c <= c1; c++) {
      if (!mask[r * COLS + c]) continue;
      ctx.globalAlpha = 0.25 + 0.15 * Math.sin(1.5 * t + 0.7 * c + r);
      ctx.fillRect(nearest(TILE * c + 4 + 2 * Math.sin(t + r)), TILE * r + 10, 10, 1);
    }
  }
  ctx.globalAlpha = 1;
}

const ARROW_LIFE = 0.22;
function drawArrows(ctx) {
  const list = S.G.projectiles;
  if (!list || !list.length) return;
  ctx.strokeStyle = '#e3d5ae';
  ctx.lineWidth = 1;
  ctx.beginPath();
  for (const a of list) {
    const f = 1 - a.life / ARROW_LIFE;
    const g = Math.max(0, f - 0.1);
    ctx.moveTo(a.x + (a.tx - a.x) * g, a.y + (a.ty - a.y) * g);
    ctx.lineTo(a.x + (a.tx - a.x) * f, a.y + (a.ty - a.y) * f);
  }
  ctx.stroke();
}

function ring(ctx, x, y, rx, ry, color) {
  ctx.strokeStyle = color;
  ctx.lineWidth = 1;
  ctx.beginPath();
  ctx.ellipse(x, y, rx, ry, 0, 0, Math.PI * 2);
  ctx.stroke();
}

function drawEffects(ctx) {
  for (const p of effects.particles) rect(ctx, p.x, p.y, 2, 2, p.color);
  for (const f of effects.floats) drawFloat(f);
}

export const FIREFLIES = { count: 14, cx: 1008, cy: 954, rx: 270, ry: 180, color: '#e1eab0' };
function drawFireflies(ctx, t) {
  const f = FIREFLIES;
  ctx.fillStyle = f.color;
  for (let i = 0; i < f.count; i++) {
    ctx.globalAlpha = (Math.sin(2 * t + i) + 1) * 0.25;
    ctx.fillRect(nearest(f.cx + f.rx * Math.sin(0.13 * t + 8 * i)), nearest(f.cy + f.ry * Math.cos(0.19 * t + 5 * i)), 1, 1);
  }
  ctx.globalAlpha = 1;
}

const LIGHT = {
  hero: { lift: 10, torch: 135, bare: 42, s: 0.92 },
  fire: { lift: 10, r: 145, s: 1 },
  shelter: { lift: 12, r: 110, s: 1 },
  beacon: { lift: 40, r: 110, s: 0.9 },
};

// Pools of this frame as flat (x, y, r, s) quadruples in view coordinates.
const pools = [];
let poolCount = 0;
function pool4(x, y, r, s) {
  pools[poolCount++] = x;
  pools[poolCount++] = y;
  pools[poolCount++] = r;
  pools[poolCount++] = s;
}

// What the darkness canvas last held, so a still scene reuses it as it is.
const lastDark = { d: -1, wash: null, w: 0, h: 0, pools: [], count: 0 };

function sameDarkness(d, wash, w, h) {
  if (lastDark.d !== d || lastDark.wash !== wash || lastDark.w !== w || lastDark.h !== h || lastDark.count !== poolCount) return false;
  for (let i = 0; i < poolCount; i++) if (lastDark.pools[i] !== pools[i]) return false;
  return true;
}

function collectPools() {
  const G = S.G;
  const cx = Math.floor(S.cam.x);
  const cy = Math.floor(S.cam.y);
  const cave = currentArea().kind === 'cave';
  const home = G.area === 'home' || !G.area;
  const h = LIGHT.hero;
  poolCount = 0;
  pool4(G.p.x - cx, G.p.y - h.lift - cy, G.torch > 0 || cave ? h.torch : h.bare, h.s);
  if (home && G.fuel > 0) pool4(camp.x - cx, camp.y - LIGHT.fire.lift - cy, LIGHT.fire.r, LIGHT.fire.s);
  for (const s of G.shelters || []) {
    if (s.area === G.area && s.hp > 0 && s.fuel > 0) pool4(s.x - cx, s.y - LIGHT.shelter.lift - cy, LIGHT.shelter.r, LIGHT.shelter.s);
  }
  if (home && G.repaired) pool4(beacon.x - cx, beacon.y - LIGHT.beacon.lift - cy, LIGHT.beacon.r, LIGHT.beacon.s);
}

// The box of pools whose place or size changed since the darkness was last
// drawn, old and new places both; null when nothing moved.
function movedPoolsBox() {
  let x0 = Infinity;
  let y0 = Infinity;
  let x1 = -Infinity;
  let y1 = -Infinity;
  const add = (x, y, r) => {
    x0 = Math.min(x0, Math.floor(x - r));
    y0 = Math.min(y0, Math.floor(y - r));
    x1 = Math.max(x1, Math.ceil(x + r));
    y1 = Math.max(y1, Math.ceil(y + r));
  };
  const was = lastDark.pools;
  for (let i = 0; i < poolCount; i += 4) {
    if (was[i] === pools[i] && was[i + 1] === pools[i + 1] && was[i + 2] === pools[i + 2] && was[i + 3] === pools[i + 3]) continue;
    add(was[i], was[i + 1], was[i + 2]);
    add(pools[i], pools[i + 1], pools[i + 2]);
  }
  return x1 > x0 ? { x: x0, y: y0, w: x1 - x0, h: y1 - y0 } : null;
}

// Darkness over a box of the overlay: the night's shade with every pool cut
// out, then the rain's wash if any, the rest of the overlay left as it is.
function shadeBox(c, d, wash, box) {
  c.save();
  c.beginPath();
  c.rect(box.x, box.y, box.w, box.h);
  c.clip();
  c.clearRect(box.x, box.y, box.w, box.h);
  c.fillStyle = `rgba(7,23,33,${d})`;
  c.fillRect(box.x, box.y, box.w, box.h);
  c.globalCompositeOperation = 'destination-out';
  for (let i = 0; i < poolCount; i += 4) cutPool(c, pools[i], pools[i + 1], pools[i + 2], pools[i + 3]);
  if (wash) {
    c.globalCompositeOperation = 'source-over';
    c.fillStyle = wash;
    c.fillRect(box.x, box.y, box.w, box.h);
  }
  c.restore();
}

// The overlay is redrawn only where it changed: all of it when the shade,
// the wash or the view changes, else only around pools that moved (walking
// by the camp fire moves its pool across the screen every frame). A rainy
// night's wash lies in the overlay too (laying one translucent layer over
// another is the same as laying their blend), which spares a blend of the
// whole view every frame.
function drawDarkness(ctx, shade, wash) {
  const { view } = S;
  // The overlay holds its alpha in 8 bits: finer steps of the shade would
  // redraw it for nothing.
  const d = Math.round(shade * 255) / 255;
  if (!scene.darkness) scene.darkness = makeCanvas(view.w, view.h);
  const dk = scene.darkness;
  collectPools();
  if (!sameDarkness(d, wash, view.w, view.h)) {
    const whole = { x: 0, y: 0, w: view.w, h: view.h };
    const partial = lastDark.d === d && lastDark.wash === wash && lastDark.w === view.w && lastDark.h === view.h && lastDark.count === poolCount;
    let box = partial ? movedPoolsBox() : whole;
    if (!box || box.w * box.h > (whole.w * whole.h) / 2) box = whole;
    if (dk.width !== view.w || dk.height !== view.h) {
      dk.width = view.w;
      dk.height = view.h;
    }
    shadeBox(dk.getContext('2d'), d, wash, box);
    lastDark.d = d;
    lastDark.wash = wash;
    lastDark.w = view.w;
    lastDark.h = view.h;
    lastDark.count = poolCount;
    for (let i = 0; i < poolCount; i++) lastDark.pools[i] = pools[i];
  }
  ctx.drawImage(dk, 0, 0);
}

const RAIN = { wash: '#5f858c20', streak: '#a2bdb650', count: 75, drift: 30, fall: 150 };
// The rain's streaks; its wash is laid first, alone by day, in the darkness
// overlay by night.
function drawRain(ctx, t, washed) {
  const { w, h } = S.view;
  if (!washed) {
    ctx.fillStyle = RAIN.wash;
    ctx.fillRect(0, 0, w, h);
  }
  ctx.strokeStyle = RAIN.streak;
  ctx.lineWidth = 1;
  ctx.beginPath();
  for (let i = 0; i < RAIN.count; i++) {
    const x = nearest((hash(i, 3) * w + RAIN.drift * t) % w) + 0.5;
    const y = nearest((hash(i, 4) * h + RAIN.fall * t) % h);
    ctx.moveTo(x, y);
    ctx.lineTo(x - 3, y + 7);
  }
  ctx.stroke();
}

const FOG = { bands: 6, color: '#bdc9b414', w: 260, h: 22, drift: 0.06, shift: 120 };
function drawFog(ctx, t) {
  const { w, h } = S.view;
  ctx.fillStyle = FOG.color;
  for (let i = 0; i < FOG.bands; i++) {
    ctx.fillRect(nearest((0.5 * Math.sin(FOG.drift * t + i) + 0.5) * w - FOG.shift), nearest((i / FOG.bands) * h), FOG.w, FOG.h);
  }
}

function drawGhost(ctx) {
  const cur = S.buildCursor;
  const before = ctx.globalAlpha;
  ctx.globalAlpha = 0.55;
  drawAsset(ctx, 'shelter-' + S.buildMode, cur.x, cur.y);
  ctx.globalAlpha = before;
  const ok = renderHooks.canPlace ? renderHooks.canPlace(S.buildMode, cur) : false;
  ctx.strokeStyle = ok ? '#bfe5a1' : '#eb897a';
  ctx.lineWidth = 1;
  ctx.strokeRect(nearest(cur.x - 35) + 0.5, nearest(cur.y - 28) + 0.5, 70, 56);
}

// ---- one frame -----------------------------------------------------------

export function render() {
  const G = S.G;
  const ctx = scene.ctx;
  if (!G || !ctx) return;
  const { view } = S;
  const t = pageTime();
  ctx.imageSmoothingEnabled = false;
  const cam = cameraFor(G.p.x, G.p.y, view, WORLD_W, WORLD_H);
  S.cam.x = cam.x;
  S.cam.y = cam.y;
  // Until the art is in there is no island to show, only its backdrop.
  if (!art.artReady) {
    ctx.fillStyle = SCENE_BACK;
    ctx.fillRect(0, 0, view.w, view.h);
    return;
  }
  const ox = Math.floor(cam.x);
  const oy = Math.floor(cam.y);
  // The ground is opaque: only a view reaching past the world needs a backdrop.
  const w = Math.min(view.w, WORLD_W - ox);
  const h = Math.min(view.h, WORLD_H - oy);
  if (!scene.ground || ox < 0 || oy < 0 || w < view.w || h < view.h) {
    ctx.fillStyle = SCENE_BACK;
    ctx.fillRect(0, 0, view.w, view.h);
  }
  ctx.save();
  ctx.translate(-ox, -oy);
  if (scene.ground && w > 0 && h > 0) {
    scene.painter?.need(ox, oy, w, h);
    ctx.drawImage(scene.ground, ox, oy, w, h, ox, oy, w, h);
  }
  drawGlints(ctx, t);
  const home = G.area === 'home' || !G.area;
  if (home) {
    ctx.fillStyle = '#cfb48039';
    ctx.beginPath();
    ctx.ellipse(camp.x, camp.y + 2, 52, 30, 0, 0, Math.PI * 2);
    ctx.fill();
  }
  drawArrows(ctx);
  fillDrawList();
  drawList(ctx);
  if (S.started && renderHooks.nearest) {
    const target = renderHooks.nearest();
    if (target) ring(ctx, target.x, target.y + 3, 17, 5, '#dfdfa6b0');
  }
  if (S.pointerMove) ring(ctx, S.pointerMove.x, S.pointerMove.y, 5, 2, '#e1e5b3a0');
  drawEffects(ctx);
  drawFireflies(ctx, t);
  ctx.restore();
  if (currentArea().kind === 'sea') for (const port of X.ports || []) seaIslandNames(port);
  const cave = currentArea().kind === 'cave';
  const d = darknessAt(phase(G), cave);
  const wet = rain(G) && !cave;
  if (d > 0) drawDarkness(ctx, d, wet ? RAIN.wash : null);
  if (wet) drawRain(ctx, t, d > 0);
  if (fog(G)) drawFog(ctx, t);
  if (S.buildMode && S.buildCursor) {
    ctx.save();
    ctx.translate(-ox, -oy);
    drawGhost(ctx);
    ctx.restore();
  }
  flushText(ox, oy, view);
  // The rest of the ground, a piece a frame, before the hero walks there.
  scene.painter?.step();
}
