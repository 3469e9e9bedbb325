// The home island's fixed things: the camp and its buildings, the beacon,
// the landmarks and the fence, each drawn only when its picture or its
// label may show in the view.
import { camp, campChest, campCellar, campBed, farmPoint, farmBeds, beacon, landmarks } from '../data/world.js';
import { distance } from '../sim/geometry.js';
import { worldNow } from '../sim/time.js';
import { campFenceSegments } from '../sim/home.js';
import { art } from './art.js';
import { S } from './context.js';
import { sprite, spriteAt, drawAsset } from './draw.js';
import { drawLabel } from './labels.js';
import { fenceRuns, drawFenceRun } from './fence.js';
import { pictureCache, paintPicture } from './pictures.js';
import { inView, rectInView, labelInView, spriteInView, assetInView } from './inview.js';

// Labels of the camp's things: words, baseline dy below the thing's point.
const CAMP_LABEL = { text: '南岸营地', dy: -47, color: '#eee3b8' };
// Until the fire is built its dashed spot says what goes there, inside it.
const FIRE_SITE_LABEL = { text: '篝火 · E', dy: -3, color: '#e2dca4' };
const CHEST_LABEL = { text: '营地储物箱', dy: -30, color: '#e8d9ae' };
const CELLAR_LABEL = { text: '食物地窖', dy: 11, color: '#d2dcaa' };
const BED_LABEL = { text: '营地铺盖', dy: -27, color: '#b9c9ae' };
const GARDEN_LABEL = { text: '营地菜圃 · E', dy: 61, color: '#d8dcad' };
// A landmark's picture stands above its point, its name higher still.
export const LANDMARK_DY = -17;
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
    label(FIRE_SITE_LABEL, camp.x, camp.y);
  }
  label(CAMP_LABEL, camp.x, camp.y);
}

function drawChest(ctx) {
  sprite(ctx, 'box', campChest.x, campChest.y);
  label(CHEST_LABEL, campChest.x, campChest.y);
}

const CELLAR_SIZE = { w: 68, h: 46 };
// The cellar's image is copied once into a picture: the scene then copies a
// canvas, and the image is not asked for each frame.
const cellarPicture = pictureCache(1, (img) => paintPicture(CELLAR_SIZE.w, CELLAR_SIZE.h, (g) => {
  g.drawImage(img, 0, 0, CELLAR_SIZE.w, CELLAR_SIZE.h);
}));
function drawCellar(ctx) {
  const img = art.cellarSprite;
  if (img && img.complete && img.naturalWidth) {
    ctx.drawImage(cellarPicture(img), campCellar.x - CELLAR_SIZE.w / 2, campCellar.y - CELLAR_SIZE.h);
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
  { text: '求救信标', color: '#b8c6a1', picture: 'world-beacon-out' },
  { text: '求救信标 · 已修复', color: '#f0d892', picture: 'world-beacon-lit' },
];
const beaconLabel = () => BEACON_LABELS[S.G.repaired ? 1 : 0];
function beaconLabelY(l) {
  const e = art.ART[l.picture];
  return beacon.y - (e ? e.h : 48) - 8;
}

function drawBeacon(ctx) {
  const l = beaconLabel();
  sprite(ctx, 'beacon', beacon.x, beacon.y, S.G.repaired ? LIT : OUT);
  drawLabel(l.text, beacon.x, beaconLabelY(l), l.color);
}

function drawLandmark(ctx, l) {
  drawAsset(ctx, 'landmark-' + l.id, l.x, l.y + LANDMARK_DY);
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

const labelNear = (l, x, y) => labelInView(l.text, x, y + l.dy);

function beaconInView() {
  const l = beaconLabel();
  return spriteInView('beacon', beacon.x, beacon.y, S.G.repaired ? LIT : OUT) || labelInView(l.text, beacon.x, beaconLabelY(l));
}

function landmarkInView(l) {
  return assetInView('landmark-' + l.id, l.x, l.y + LANDMARK_DY) || labelInView(l.name, l.x, l.y + LANDMARK_LABEL_DY);
}

function campInView(build) {
  // A lit fire is the larger picture; without one a dashed square marks the spot.
  const fire = build.fire
    ? spriteInView('fire', camp.x, camp.y, LIT)
    : rectInView(camp.x - 21, camp.y - 21, camp.x + 22, camp.y + 11);
  return fire || labelNear(CAMP_LABEL, camp.x, camp.y) || (!build.fire && labelNear(FIRE_SITE_LABEL, camp.x, camp.y));
}

function gardenInView() {
  for (let i = 0; i < farmBeds.count; i++) {
    for (const key of GARDEN_KEYS) if (assetInView(key, camp.x + farmBeds.dx + farmBeds.step * i, camp.y + farmBeds.dy)) return true;
  }
  return false;
}

const BENCH = { x: camp.x - 40, y: camp.y - 25 };
const KILN = { x: camp.x - 85, y: camp.y - 30 };

// add(y, draw, a, b) puts a thing on the draw list. The fence's segments,
// each at the y of its second end point, go before everything else: things
// at one y are drawn in the order they join the list.
let runs = null;
export function addCampFence(add) {
  const G = S.G;
  if (!G.build || !G.build.wall) return;
  runs ??= fenceRuns(campFenceSegments());
  for (const r of runs) if (inView(r)) add(r.y, drawFenceRun, r, null);
}

export function addCampThings(add) {
  const G = S.G;
  const build = G.build || {};
  if (campInView(build)) add(camp.y, drawCamp, null, null);
  if (build.bench && spriteInView('bench', BENCH.x, BENCH.y)) add(BENCH.y, spriteAt, 'bench', BENCH);
  if (spriteInView('box', campChest.x, campChest.y) || labelNear(CHEST_LABEL, campChest.x, campChest.y)) add(campChest.y, drawChest, null, null);
  const c = campCellar;
  if (rectInView(c.x - CELLAR_SIZE.w / 2, c.y - CELLAR_SIZE.h, c.x + CELLAR_SIZE.w / 2, c.y) || labelNear(CELLAR_LABEL, c.x, c.y)) {
    add(c.y - CELLAR_SIZE.h, drawCellar, null, null);
  }
  if (spriteInView('bed', campBed.x, campBed.y) || labelNear(BED_LABEL, campBed.x, campBed.y)) add(campBed.y, drawBed, null, null);
  if (beaconInView()) add(beacon.y, drawBeacon, null, null);
  for (const l of landmarks) if (l.id !== 'mine' && landmarkInView(l)) add(l.y - 16, drawLandmark, l, null);
  if (build.kiln && spriteInView('kiln', KILN.x, KILN.y)) add(KILN.y, spriteAt, 'kiln', KILN);
  if (build.farm) {
    if (gardenInView()) add(camp.y + farmBeds.dy, drawGarden, null, null);
    if (labelNear(GARDEN_LABEL, farmPoint.x, camp.y)) add(camp.y + 62, drawGardenLabel, null, null);
  }
}
