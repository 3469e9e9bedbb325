// The placement preview: the planned shelter at the pointer in its frame,
// and, when the spot is refused, what refuses it (drawn from the very rule
// that decides it) and a mark on the nearest spot within reach that fits.
import { placementWhy as WHY } from '../data/shelters.js';
import { placementRefusal, freeSpot } from '../sim/placement.js';
import { campFenceSegments } from '../sim/home.js';
import { drawAsset, assetBox, spriteBox, nearest } from './draw.js';
import { drawLabel } from './labels.js';
import { paintPicture } from './pictures.js';
import { SHELTER_STAND } from './thingslayer.js';
import { LANDMARK_DY } from './campthings.js';

export const GUIDE = {
  ok: '#bfe5a1', // the frame over a spot that takes the shelter, and the free-spot mark
  refused: '#eb897a', // the frame over a refused spot, and what refuses it
  zone: '#eb897a2e', // the camp's reserved ground, filled
  dark: '#122c2a', // the rim that keeps the small marks readable on any ground
  frame: { w: 70, h: 56 },
  lead: '#bfe5a199', // the line from the pointer to the free spot
  below: 12, // the reason's words stand this far under the frame
  above: 4, // or this far over it
  bracket: 8, // the arms of the brackets round the thing in the way
};

const box = {};

// The picture's box of the thing in the way, as the world draws it.
function thingBox(why, G) {
  const t = why.thing;
  if (why.reason === 'shelter') return assetBox('shelter-' + t.type, t.x, t.y + SHELTER_STAND, 1, box);
  if (why.reason === 'thing') return spriteBox(t.type, t.x, t.y, undefined, box);
  if (t.id === 'beacon') return spriteBox('beacon', t.x, t.y, { lit: !!G.repaired }, box);
  // The mine's picture is its cave entrance, standing on the same point.
  if (t.id === 'mine') return spriteBox('portal', t.x, t.y, undefined, box);
  return assetBox('landmark-' + t.id, t.x, t.y + LANDMARK_DY, 1, box);
}

function outlineRect(ctx, x0, y0, x1, y1) {
  ctx.strokeRect(nearest(x0) + 0.5, nearest(y0) + 0.5, nearest(x1) - nearest(x0), nearest(y1) - nearest(y0));
}

// Corner brackets round a box: a target's marks, unlike the frame's lines.
function brackets(ctx, x0, y0, x1, y1) {
  const [l, t, r, b] = [nearest(x0), nearest(y0), nearest(x1), nearest(y1)];
  const k = Math.max(3, Math.min(GUIDE.bracket, Math.floor((r - l) / 3), Math.floor((b - t) / 3)));
  ctx.fillStyle = GUIDE.refused;
  for (const [x, dx] of [[l, 1], [r, -1]]) {
    for (const [y, dy] of [[t, 1], [b, -1]]) {
      ctx.fillRect(dx > 0 ? x : x - k + 1, y, k, 1);
      ctx.fillRect(x, dy > 0 ? y : y - k + 1, 1, k);
    }
  }
}

// The thing in the way: a box around its picture and the ring it keeps free.
function drawThing(ctx, why, G) {
  const t = why.thing;
  const b = thingBox(why, G) || { x0: t.x - 12, y0: t.y - 12, x1: t.x + 12, y1: t.y + 12 };
  brackets(ctx, b.x0, b.y0, b.x1, b.y1);
  ctx.strokeStyle = GUIDE.refused;
  ctx.setLineDash([4, 3]);
  ctx.beginPath();
  ctx.arc(t.x, t.y, why.radius, 0, 2 * Math.PI);
  ctx.stroke();
  ctx.setLineDash([]);
}

// A small square with a dark rim, centred on a point.
function dot(ctx, x, y, color, r) {
  ctx.fillStyle = GUIDE.dark;
  ctx.fillRect(nearest(x) - r - 1, nearest(y) - r - 1, 2 * r + 3, 2 * r + 3);
  ctx.fillStyle = color;
  ctx.fillRect(nearest(x) - r, nearest(y) - r, 2 * r + 1, 2 * r + 1);
}

// The band along the fence line, painted once: the strokes of the fence's
// segments as wide as the band fill it exactly, and a thin edge shows its rim.
let fenceBand = null;
function fenceBandPicture(margin) {
  if (fenceBand) return fenceBand;
  const segs = campFenceSegments();
  const x0 = Math.min(...segs.map((s) => Math.min(s.x1, s.x2))) - margin - 2;
  const y0 = Math.min(...segs.map((s) => Math.min(s.y1, s.y2))) - margin - 2;
  const x1 = Math.max(...segs.map((s) => Math.max(s.x1, s.x2))) + margin + 2;
  const y1 = Math.max(...segs.map((s) => Math.max(s.y1, s.y2))) + margin + 2;
  const trace = (g, width) => {
    g.lineWidth = width;
    g.lineCap = 'round';
    g.beginPath();
    for (const s of segs) {
      g.moveTo(s.x1 - x0, s.y1 - y0);
      g.lineTo(s.x2 - x0, s.y2 - y0);
    }
    g.stroke();
  };
  const canvas = paintPicture(Math.ceil(x1 - x0), Math.ceil(y1 - y0), (g) => {
    g.strokeStyle = GUIDE.refused;
    trace(g, 2 * margin + 2);
    g.globalCompositeOperation = 'destination-out';
    trace(g, 2 * margin - 2);
    g.globalCompositeOperation = 'source-over';
    g.strokeStyle = GUIDE.zone;
    trace(g, 2 * margin - 2);
  });
  fenceBand = { canvas, x: nearest(x0), y: nearest(y0) };
  return fenceBand;
}

function drawZone(ctx, zone) {
  if (zone.kind === 'fence') {
    const band = fenceBandPicture(zone.margin);
    ctx.drawImage(band.canvas, band.x, band.y);
    return;
  }
  ctx.fillStyle = GUIDE.zone;
  ctx.fillRect(nearest(zone.x - zone.hw), nearest(zone.y - zone.hh), 2 * zone.hw, 2 * zone.hh);
  ctx.strokeStyle = GUIDE.refused;
  outlineRect(ctx, zone.x - zone.hw, zone.y - zone.hh, zone.x + zone.hw, zone.y + zone.hh);
}

function drawRefusal(ctx, why, G) {
  ctx.lineWidth = 1;
  if (why.reason === 'water') {
    for (const c of why.corners) dot(ctx, c.x, c.y, GUIDE.refused, 2);
  } else if (why.reason === 'far') {
    ctx.strokeStyle = GUIDE.refused;
    ctx.lineWidth = 2;
    ctx.beginPath();
    ctx.arc(why.hero.x, why.hero.y, why.reach, 0, 2 * Math.PI);
    ctx.stroke();
    ctx.lineWidth = 1;
  } else if (why.reason === 'camp') {
    drawZone(ctx, why.zone);
  } else if (why.thing) {
    drawThing(ctx, why, G);
  }
}

// The words under the frame: why, by reason (the camp's by its part).
function reasonText(why) {
  return why.reason === 'camp' ? WHY[why.zone.kind] : WHY[why.reason];
}

// The preview at the cursor, in world coordinates: the shelter's picture at
// 55 % opacity, the frame, and for a refused spot what refuses it and the
// nearest spot that fits (or words saying there is none within reach).
export function drawPlacement(ctx, G, type, cur) {
  const before = ctx.globalAlpha;
  ctx.globalAlpha = 0.55;
  drawAsset(ctx, 'shelter-' + type, cur.x, cur.y);
  ctx.globalAlpha = before;
  const why = placementRefusal(G, cur);
  if (why) drawRefusal(ctx, why, G);
  const f = GUIDE.frame;
  ctx.strokeStyle = why ? GUIDE.refused : GUIDE.ok;
  ctx.lineWidth = 1;
  ctx.strokeRect(nearest(cur.x - f.w / 2) + 0.5, nearest(cur.y - f.h / 2) + 0.5, f.w, f.h);
  if (!why || why.reason === 'island') return;
  const spot = freeSpot(G, cur);
  if (spot) drawSpot(ctx, cur, spot);
  // The words keep clear of the mark: under the frame, or over it when the
  // mark lies below.
  const y = spot && spot.y > cur.y ? cur.y - f.h / 2 - GUIDE.above : cur.y + f.h / 2 + GUIDE.below;
  const words = spot ? reasonText(why) : `${reasonText(why)} · ${WHY.noSpot}`;
  if (words) drawLabel(words, cur.x, y, GUIDE.refused);
}

// The free spot: a faint dashed line from the pointer leads to its mark.
function drawSpot(ctx, cur, spot) {
  ctx.strokeStyle = GUIDE.lead;
  ctx.lineWidth = 1;
  ctx.setLineDash([3, 3]);
  ctx.beginPath();
  ctx.moveTo(nearest(cur.x) + 0.5, nearest(cur.y) + 0.5);
  ctx.lineTo(nearest(spot.x) + 0.5, nearest(spot.y) + 0.5);
  ctx.stroke();
  ctx.setLineDash([]);
  dot(ctx, spot.x, spot.y, GUIDE.ok, 3);
}
