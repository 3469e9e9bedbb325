// The things layer: everything that stands in the world, drawn on the scene
// in one list sorted by its foot point (arrows in flight below them, the
// rings of the interaction target and of a walk target above).

import { camp, campChest, campCellar, campBed, farmPoint, farmBeds, beacon, landmarks } from '../data/world.js';
import { animal } from '../data/animals.js';
import { distance } from '../sim/geometry.js';
import { worldNow } from '../sim/time.js';
import { campFenceSegments } from '../sim/home.js';
import { art } from './art.js';
import { S, pageTime } from './context.js';
import { sprite, drawAsset, rect } from './draw.js';
import { hero } from './hero.js';
import { drawLabel, plainLabel, drawCampFence } from './labels.js';
import { setView, rectInView, labelInView, spriteInView, assetInView } from './inview.js';
import { renderHooks, currentArea } from './scene.js';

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

// Labels of the camp's things: words, baseline dy below the thing's point.
const CAMP_LABEL = { text: '南岸营地', dy: -47, color: '#eee3b8' };
const CHEST_LABEL = { text: '营地储物箱', dy: -30, color: '#e8d9ae' };
const CELLAR_LABEL = { text: '食物地窖', dy: 11, color: '#d2dcaa' };
const BED_LABEL = { text: '营地铺盖', dy: -27, color: '#b9c9ae' };
const GARDEN_LABEL = { text: '营地菜圃 · E', dy: 61, color: '#d8dcad' };
const LANDMARK_LABEL_DY = -134;

function label(l, x, y) {
  drawLabel(l.text, x, y + l.dy, l.color);
}

const LIT = { lit: true };
const OUT = { lit: false };

function drawCamp(ctx) {
  const G = S.G;
  if (G.build && G.build.fire) sprite(ctx, 'fire', camp.x, camp.y, G.fuel > 0 ? LIT : OUT);
  else {
    ctx.strokeStyle = '#c8d39c80';
    ctx.lineWidth = 1;
    ctx.setLineDash([3, 3]);
    ctx.strokeRect(camp.x - 20 + 0.5, camp.y - 20 + 0.5, 40, 29);
    ctx.setLineDash([]);
  }
  label(CAMP_LABEL, camp.x, camp.y);
}

function drawAt(ctx, type, p) {
  sprite(ctx, type, p.x, p.y);
}

function drawChest(ctx) {
  sprite(ctx, 'box', campChest.x, campChest.y);
  label(CHEST_LABEL, campChest.x, campChest.y);
}

const CELLAR_SIZE = { w: 68, h: 46 };
function drawCellar(ctx) {
  const img = art.cellarSprite;
  if (img && img.complete && img.naturalWidth) {
    ctx.drawImage(img, campCellar.x - CELLAR_SIZE.w / 2, campCellar.y - CELLAR_SIZE.h, CELLAR_SIZE.w, CELLAR_SIZE.h);
  }
  label(CELLAR_LABEL, campCellar.x, campCellar.y);
}

const BED_LABEL_RANGE = 100;
function drawBed(ctx) {
  sprite(ctx, 'bed', campBed.x, campBed.y);
  if (distance(S.G.p, campBed) < BED_LABEL_RANGE) label(BED_LABEL, campBed.x, campBed.y);
}

// The beacon's label stands over its picture, whichever it shows.
const BEACON_LABELS = [
  { text: '求救信标', color: '#b8c6a1', picture: 'world-beacon-out', dy: 0 },
  { text: '求救信标 · 已修复', color: '#f0d892', picture: 'world-beacon-lit', dy: 0 },
];
function beaconLabel() {
  const l = BEACON_LABELS[S.G.repaired ? 1 : 0];
  const e = art.ART[l.picture];
  l.dy = -((e ? e.h : 48) + 8);
  return l;
}

function drawBeacon(ctx) {
  sprite(ctx, 'beacon', beacon.x, beacon.y, S.G.repaired ? LIT : OUT);
  label(beaconLabel(), beacon.x, beacon.y);
}

function drawLandmark(ctx, l) {
  drawAsset(ctx, 'landmark-' + l.id, l.x, l.y - 17);
  drawLabel(l.name, l.x, l.y + LANDMARK_LABEL_DY, '#eee3b8');
}

const GARDEN_GROWN = 240;
const GARDEN_KEYS = ['garden-empty', 'garden-growing', 'garden-ready'];
function drawGarden(ctx) {
  const G = S.G;
  const now = worldNow(G);
  for (let i = 0; i < farmBeds.count; i++) {
    const plot = (G.farms && G.farms[i]) || {};
    const key = GARDEN_KEYS[!Number.isFinite(plot.at) ? 0 : now - plot.at >= GARDEN_GROWN ? 2 : 1];
    drawAsset(ctx, key, camp.x + farmBeds.dx + farmBeds.step * i, camp.y + farmBeds.dy);
  }
}

function drawGardenLabel() {
  label(GARDEN_LABEL, farmPoint.x, camp.y);
}

const RUIN_ARCHES = [{ x: 1100, y: 750 }, { x: 1350, y: 550 }, { x: 1500, y: 340 }];
const FULL_STRUCTURE = 82;
const FACING_RIGHT = { facing: 1 };
const FACING_LEFT = { facing: -1 };

function drawCreature(ctx, c) {
  const G = S.G;
  const face = c.x < G.p.x ? FACING_RIGHT : FACING_LEFT;
  // The opacity is set back only where it was changed: each set is a call.
  if (c.hit > 0) {
    const before = ctx.globalAlpha;
    ctx.globalAlpha = 0.55;
    sprite(ctx, c.type, c.x, c.y, face);
    ctx.globalAlpha = before;
  } else sprite(ctx, c.type, c.x, c.y, face);
  const rule = animal[c.type];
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
function wildDraw() {
  const G = S.G;
  for (const s of G.shelters || []) {
    if (s.area !== G.area || !shelterInView(s)) continue;
    add(s.y, drawShelter, s, null);
  }
}

const SHELTER_BAR = { dx: -22, dy: 11, w: 44, h: 3 };
function shelterAbove(s) {
  return renderHooks.shelterHeight ? renderHooks.shelterHeight(s) : 0;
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
    drawLabel(type.name + inside, s.x, s.y - shelterAbove(s), '#e8d9ae');
    const b = SHELTER_BAR;
    const filled = (b.w * Math.max(0, s.hp)) / type.hp;
    // A full bar covers its back wholly.
    if (filled < b.w || ctx.globalAlpha !== 1) rect(ctx, s.x + b.dx, s.y + b.dy, b.w, b.h, '#25392d');
    rect(ctx, s.x + b.dx, s.y + b.dy, filled, b.h, '#c5bd8a');
  }
  if (broken) ctx.globalAlpha = before;
}

// Things that stand anywhere join the draw list only when they may show.
function shelterInView(s) {
  const b = SHELTER_BAR;
  if (assetInView('shelter-' + s.type, s.x, s.y + 8)) return true;
  if (rectInView(s.x + b.dx - 1, s.y + b.dy - 1, s.x - b.dx + 1, s.y + b.dy + b.h + 1)) return true;
  // The hero sheltering in it stands in the view, so its name alone serves.
  const type = renderHooks.shelterTypes && renderHooks.shelterTypes[s.type];
  return !!type && labelInView(type.name, s.x, s.y - shelterAbove(s));
}

const labelNear = (l, x, y) => labelInView(l.text, x, y + l.dy);

function fenceInView(s) {
  return rectInView(Math.min(s.x1, s.x2) - 6, Math.min(s.y1, s.y2) - 21, Math.max(s.x1, s.x2) + 7, Math.max(s.y1, s.y2) + 3);
}

function campInView(build) {
  // A lit fire is the larger picture; without one a dashed square marks the spot.
  const fire = build.fire
    ? spriteInView('fire', camp.x, camp.y, LIT)
    : rectInView(camp.x - 21, camp.y - 21, camp.x + 22, camp.y + 11);
  return fire || labelNear(CAMP_LABEL, camp.x, camp.y);
}

function gardenInView() {
  for (let i = 0; i < farmBeds.count; i++) {
    for (const key of GARDEN_KEYS) if (assetInView(key, camp.x + farmBeds.dx + farmBeds.step * i, camp.y + farmBeds.dy)) return true;
  }
  return false;
}

// A creature's bar of structure floats over its head.
function creatureInView(c) {
  return spriteInView(c.type, c.x, c.y) || rectInView(c.x - 13, c.y - 29, c.x + 13, c.y - 25);
}

const BENCH = { x: camp.x - 40, y: camp.y - 25 };
const KILN = { x: camp.x - 85, y: camp.y - 30 };

function fillDrawList() {
  const G = S.G;
  const { view, cam } = S;
  const home = G.area === 'home' || !G.area;
  count = 0;
  setView(Math.floor(cam.x), Math.floor(cam.y), view.w, view.h);
  if (home && G.build && G.build.wall) {
    for (const s of campFenceSegments()) if (fenceInView(s)) add(s.y2, drawCampFence, s, null);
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
    if (campInView(build)) add(camp.y, drawCamp, null, null);
    if (build.bench && spriteInView('bench', BENCH.x, BENCH.y)) add(BENCH.y, drawAt, 'bench', BENCH);
    if (spriteInView('box', campChest.x, campChest.y) || labelNear(CHEST_LABEL, campChest.x, campChest.y)) add(campChest.y, drawChest, null, null);
    const c = campCellar;
    if (rectInView(c.x - CELLAR_SIZE.w / 2, c.y - CELLAR_SIZE.h, c.x + CELLAR_SIZE.w / 2, c.y) || labelNear(CELLAR_LABEL, c.x, c.y)) {
      add(c.y - CELLAR_SIZE.h, drawCellar, null, null);
    }
    if (spriteInView('bed', campBed.x, campBed.y) || labelNear(BED_LABEL, campBed.x, campBed.y)) add(campBed.y, drawBed, null, null);
    if (spriteInView('beacon', beacon.x, beacon.y, G.repaired ? LIT : OUT) || labelNear(beaconLabel(), beacon.x, beacon.y)) {
      add(beacon.y, drawBeacon, null, null);
    }
    for (const l of landmarks) {
      if (l.id === 'mine') continue;
      if (assetInView('landmark-' + l.id, l.x, l.y - 17) || labelInView(l.name, l.x, l.y + LANDMARK_LABEL_DY)) add(l.y - 16, drawLandmark, l, null);
    }
    if (build.kiln && spriteInView('kiln', KILN.x, KILN.y)) add(KILN.y, drawAt, 'kiln', KILN);
    if (build.farm) {
      if (gardenInView()) add(camp.y + farmBeds.dy, drawGarden, null, null);
      if (labelNear(GARDEN_LABEL, farmPoint.x, camp.y)) add(camp.y + 62, drawGardenLabel, null, null);
    }
  }
  if (G.area === 'ruins') for (const a of RUIN_ARCHES) if (spriteInView('arch', a.x, a.y)) add(a.y, drawAt, 'arch', a);
  for (const t of G.traps || []) if (spriteInView('trap', t.x, t.y)) add(t.y, drawAt, 'trap', t);
  for (const c of G.enemies || []) if (c.hp > 0 && creatureInView(c)) add(c.y, drawCreature, c, null);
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

export function draw(f) {
  const { ctx } = f;
  drawArrows(ctx);
  fillDrawList();
  drawList(ctx);
  if (S.started && renderHooks.nearest) {
    const target = renderHooks.nearest();
    if (target) ring(ctx, target.x, target.y + 3, 17, 5, '#dfdfa6b0');
  }
  if (S.pointerMove) ring(ctx, S.pointerMove.x, S.pointerMove.y, 5, 2, '#e1e5b3a0');
}
