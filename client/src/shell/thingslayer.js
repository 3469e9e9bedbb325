// The things that stand in the world: the list of those a box may show,
// sorted by foot point, each with the drawing that puts it on a canvas;
// the arrows in flight, drawn below them, and the rings of the interaction
// target and of a walk target, drawn above them.

import { animal } from '../data/animals.js';
import { art } from './art.js';
import { S, pageTime } from './context.js';
import { sprite, spriteAt, drawAsset, rect } from './draw.js';
import { hero } from './hero.js';
import { drawLabel, plainLabel } from './labels.js';
import { setView, rectInView, labelInView, spriteInView, assetInView } from './inview.js';
import { addCampFence, addCampThings } from './campthings.js';
import { renderHooks, currentArea } from './scene.js';

// A list of things to draw, in the order they are drawn: sorted by foot
// point, things at one foot point in the order they joined. Its records are
// pooled: each fill reuses those of the last.
export function thingList() {
  const list = { pool: [], items: [], count: 0, add: null };
  list.add = (y, fn, a, b) => {
    let it = list.pool[list.count];
    if (!it) list.pool[list.count] = it = { y: 0, fn: null, a: null, b: null, x0: 0, y0: 0, x1: 0, y1: 0, still: false };
    it.y = y;
    it.fn = fn;
    it.a = a;
    it.b = b;
    list.count++;
  };
  return list;
}

// Array sort is stable, so equal foot points keep their insertion order.
function byY(p, q) {
  return p.y - q.y;
}

const DEPLETED_LOOK = { tree: 'stump', chest: 'chest' };

const PORTAL_PICTURE = 'landmark-mine';
const ENTITY_LABELS = {
  loot: { text: '战利品 · E', above: 29, color: '#ebdca5' },
  chest: { text: '遗留物资', above: 29, color: '#e4d598', plain: true },
  portal: { text: '深岩矿洞 · E 进入', above: null, color: '#d3e2ce' },
  exit: { text: '出口 · 返回螺湾', above: 48, color: '#e9d6a0' },
  prism: { text: '矿心棱晶 · 铁镐', above: 48, color: '#a6e7dd' },
  relic: { text: '聚光镜片', above: 60, color: '#a6e7dd' },
};
// The mine's name stands over its picture.
const labelAbove = (l) => l.above ?? ((art.ART[PORTAL_PICTURE] && art.ART[PORTAL_PICTURE].h) || 0) + 4;

const EMPTY = { empty: true };
const variants = [];
function variantOf(e) {
  const v = typeof e.id === 'number' ? e.id : 1;
  return (variants[v] ||= { variant: v });
}

// What an entity shows: its look while some is left, a spent look (or
// nothing) once it is used up; a loot box taken leaves nothing. Its label
// only while some is left.
function entityLook(e) {
  if (e.amount > 0) return e.type;
  return e.type === 'loot' ? null : DEPLETED_LOOK[e.type] || null;
}

function drawEntity(ctx, e) {
  const look = entityLook(e);
  if (!look) return;
  if (!(e.amount > 0)) {
    sprite(ctx, look, e.x, e.y, EMPTY);
    return;
  }
  sprite(ctx, look, e.x, e.y, variantOf(e));
  // A port's name stands on its island's plate on the sea chart.
  const l = ENTITY_LABELS[e.type];
  if (!l) return;
  if (l.plain) plainLabel(l.text, e.x, e.y - labelAbove(l), l.color);
  else drawLabel(l.text, e.x, e.y - labelAbove(l), l.color);
}

// Whether an entity's picture or label may show in the view.
const ENTITY_REACH = 160;
function entityInView(e) {
  const look = entityLook(e);
  if (!look) return false;
  const left = e.amount > 0;
  if (spriteInView(look, e.x, e.y, left ? variantOf(e) : EMPTY)) return true;
  const l = left && ENTITY_LABELS[e.type];
  return !!l && labelInView(l.text, e.x, e.y - labelAbove(l));
}

const RUIN_ARCHES = [{ x: 1100, y: 750 }, { x: 1350, y: 550 }, { x: 1500, y: 340 }];
const FULL_STRUCTURE = 82;
// A creature's bar of structure floats over its head.
const CREATURE_BAR = { dx: -12, dy: -28, w: 24, h: 2 };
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
    const b = CREATURE_BAR;
    rect(ctx, c.x + b.dx, c.y + b.dy, b.w, b.h, '#324a3e');
    rect(ctx, c.x + b.dx, c.y + b.dy, Math.ceil((b.w * c.hp) / full), b.h, '#d7957b');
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
function wildDraw(add) {
  const G = S.G;
  for (const s of G.shelters || []) {
    if (s.area !== G.area || !shelterInView(s)) continue;
    add(s.y, drawShelter, s, null);
  }
}

// A shelter's picture stands below its point, its bar of structure lower.
export const SHELTER_STAND = 8;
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
  drawAsset(ctx, out ? 'shelter-hearth-out' : 'shelter-' + s.type, s.x, s.y + SHELTER_STAND);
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
  if (assetInView('shelter-' + s.type, s.x, s.y + SHELTER_STAND)) return true;
  if (rectInView(s.x + b.dx - 1, s.y + b.dy - 1, s.x - b.dx + 1, s.y + b.dy + b.h + 1)) return true;
  // The hero sheltering in it stands in the view, so its name alone serves.
  const type = renderHooks.shelterTypes && renderHooks.shelterTypes[s.type];
  return !!type && labelInView(type.name, s.x, s.y - shelterAbove(s));
}

// A creature just in front of the hero would cover him in a fight, his
// facing too: it is drawn just before him instead. Farther in front than
// the tallest creature stands (the deer and the ruins' guardian, 44), or off
// to his side, it keeps its place by its foot point.
const HERO_COVER = { depth: 45, side: 48 };
function creatureDepth(c, p) {
  const dy = c.y - p.y;
  return dy > 0 && dy < HERO_COVER.depth && Math.abs(c.x - p.x) < HERO_COVER.side ? p.y : c.y;
}

function creatureInView(c) {
  const b = CREATURE_BAR;
  return spriteInView(c.type, c.x, c.y) || rectInView(c.x + b.dx - 1, c.y + b.dy - 1, c.x - b.dx + 1, c.y + b.dy + b.h + 1);
}

// Fills `list` with the things of the current area whose picture or label
// may show in the box of w × h world pixels from (x, y), in drawing order.
export function collectThings(list, x, y, w, h) {
  const G = S.G;
  const home = G.area === 'home' || !G.area;
  const add = list.add;
  list.count = 0;
  setView(x, y, w, h);
  if (home) addCampFence(add);
  // A cheap first test: no entity's picture or label reaches further than
  // this from its point.
  const x0 = x - ENTITY_REACH;
  const x1 = x + w + ENTITY_REACH;
  const y0 = y - ENTITY_REACH;
  const y1 = y + h + ENTITY_REACH;
  for (const e of G.entities || []) {
    if (e.x >= x0 && e.x <= x1 && e.y >= y0 && e.y <= y1 && entityInView(e)) add(e.y, drawEntity, e, null);
  }
  if (home) addCampThings(add);
  if (G.area === 'ruins') for (const a of RUIN_ARCHES) if (spriteInView('arch', a.x, a.y)) add(a.y, spriteAt, 'arch', a);
  for (const t of G.traps || []) if (spriteInView('trap', t.x, t.y)) add(t.y, spriteAt, 'trap', t);
  // Added before the hero, so one sorted at his foot point is drawn under him.
  for (const c of G.enemies || []) if (c.hp > 0 && creatureInView(c)) add(creatureDepth(c, G.p), drawCreature, c, null);
  add(G.p.y, drawHeroItem, null, null);
  wildDraw(add);
  const { items } = list;
  items.length = list.count;
  for (let i = 0; i < list.count; i++) items[i] = list.pool[i];
  items.sort(byY);
  return items;
}

// The hero and the creatures move: they are drawn anew each frame.
export const moving = (it) => it.fn === drawHeroItem || it.fn === drawCreature;

// What a thing on the list is, from frame to frame, among the things of its
// drawing: a world thing or a shelter by its id (the same after a save is
// loaded again), any other by the record it draws; null for the one thing a
// drawing draws.
export function thingKey(it) {
  const { a, b } = it;
  if (a && typeof a === 'object') return (it.fn === drawEntity || it.fn === drawShelter) && a.id !== undefined ? a.id : a;
  if (b && typeof b === 'object') return b;
  return null;
}

const ARROW_LIFE = 0.22;
export function drawArrows(ctx) {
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

// The rings of the interaction target and of a walk target, over the things.
export function drawRings(ctx) {
  if (S.started && renderHooks.nearest) {
    const target = renderHooks.nearest();
    if (target) ring(ctx, target.x, target.y + 3, 17, 5, '#dfdfa6b0');
  }
  if (S.pointerMove) ring(ctx, S.pointerMove.x, S.pointerMove.y, 5, 2, '#e1e5b3a0');
}
