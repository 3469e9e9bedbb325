// The minimap and the large map: tiles by kind, darker where unexplored, and
// the marks of the camp, landmarks, shelters, doors and the hero.
import { WORLD_W, WORLD_H, camp, beacon, landmarks } from '../data/world.js';
import { S } from './context.js';
import { tilePicture, paintTiles } from './maptiles.js';
import { currentArea, renderHooks } from './scene.js';
import { sceneTerrain } from './groundlayer.js';
import { placeLabels, labelBox } from './labelplace.js';

const MARK = { small: 3, large: 6, frame: '#122c2a', lift: 10 };
// The large map's words are drawn over it at the screen's resolution, each
// on a dark plate so that every mark colour reads on any ground.
export const MAP_TEXT = { font: '11px sans-serif', size: 11, plate: '#0c1d1c', padX: 2, gap: 3, reach: 4 };

// Mark colours by what they mark.
export const MARK_COLORS = {
  camp: '#edd18b', beacon: '#9ad6d0', landmarkStocked: '#d7a8bd', landmark: '#7b9683',
  shelter: '#e0ca93', shelterBroken: '#ad7a70', hero: '#fff2ba',
};

export const ENTITY_MARKS = {
  dock: { color: '#ead79d', label: '码头' },
  port: { color: '#eedb9b', label: '码头' },
  portal: { color: '#8ed9d1', label: '矿洞入口' },
  exit: { color: '#e3cc8d', label: '矿洞出口' },
  prism: { color: '#8be5e0', label: '矿心棱晶' },
  relic: { color: '#8be5e0', label: '聚光镜片' },
};
const CHEST_NEAR = 2;

// The tiles of a map canvas, kept per canvas: painted whole from pixels when
// the area or the size changes, else only where new tiles were explored.
const layers = new WeakMap();

function tileLayer(canvas, terrain, seen, allSeen, cave) {
  const { width: w, height: h } = canvas;
  let layer = layers.get(canvas);
  if (!layer) {
    const out = document.createElement('canvas');
    layer = { canvas: out, ctx: null, image: null, pic: null };
    layers.set(canvas, layer);
  }
  let pic = layer.pic;
  if (!pic || pic.w !== w || pic.h !== h || pic.terrain !== terrain || pic.cave !== cave || pic.allSeen !== allSeen) {
    layer.canvas.width = w;
    layer.canvas.height = h;
    layer.ctx = layer.canvas.getContext('2d');
    layer.image = layer.ctx.createImageData(w, h);
    pic = layer.pic = tilePicture(w, h, layer.image.data, terrain, cave, allSeen);
  }
  const box = paintTiles(pic, seen);
  if (box) layer.ctx.putImageData(layer.image, 0, 0, box.x, box.y, box.w, box.h);
  return layer.canvas;
}

// The large map's labels of its last drawing, in map canvas pixels.
const mapLabels = [];

// The shelter names come from the shelter table once it exists. The large
// map's labels are kept for `drawMapText`.
export function drawMap(canvas, full = false) {
  const G = S.G;
  const terrain = sceneTerrain();
  const shelterNames = renderHooks.shelterTypes;
  if (!G || !canvas || !terrain) return;
  const ctx = canvas.getContext('2d');
  const sx = canvas.width / WORLD_W;
  const sy = canvas.height / WORLD_H;
  const area = currentArea();
  const cave = area.kind === 'cave';
  const allSeen = area.kind === 'sea';
  const seen = G.seen || [];
  if (!(canvas.width > 0 && canvas.height > 0)) return;
  ctx.imageSmoothingEnabled = false;
  ctx.drawImage(tileLayer(canvas, terrain, seen, allSeen, cave), 0, 0);
  if (full) mapLabels.length = 0;
  const mark = (x, y, color, label) => {
    const size = full ? MARK.large : MARK.small;
    const px = x * sx;
    const py = y * sy;
    ctx.fillStyle = MARK.frame;
    ctx.fillRect(Math.round(px - size / 2) - 1, Math.round(py - size / 2) - 1, size + 2, size + 2);
    ctx.fillStyle = color;
    ctx.fillRect(Math.round(px - size / 2), Math.round(py - size / 2), size, size);
    if (full && label) mapLabels.push({ text: label, x: px, y: py, color });
  };
  const entities = G.entities || [];
  if (G.area === 'home' || !G.area) {
    mark(camp.x, camp.y, MARK_COLORS.camp, '营地');
    mark(beacon.x, beacon.y, MARK_COLORS.beacon, '求救信标');
    for (const l of landmarks) {
      const chest = entities.find((e) => e.type === 'chest' && Math.hypot(e.x - l.x, e.y - l.y) <= CHEST_NEAR);
      mark(l.x, l.y, chest && chest.amount > 0 ? MARK_COLORS.landmarkStocked : MARK_COLORS.landmark, l.name);
    }
  }
  for (const s of G.shelters || []) {
    if (s.area !== G.area) continue;
    const name = shelterNames && shelterNames[s.type] ? shelterNames[s.type].name : '';
    mark(s.x, s.y, s.hp > 0 ? MARK_COLORS.shelter : MARK_COLORS.shelterBroken, name);
  }
  for (const e of entities) {
    const m = ENTITY_MARKS[e.type];
    if (m && e.amount > 0) mark(e.x, e.y, m.color, e.name || m.label);
  }
  mark(G.p.x, G.p.y, MARK_COLORS.hero, '你在这里');
}

// Spots for the large map's labels in a box of w × h: each label above its
// mark, else below, right or left of it, never over a mark or another label
// (the hero's first). `scale` is box pixels per map canvas pixel; `measure`
// gives a text's width in box pixels. Labels are
// { text, x, y, color } at their marks' centres in map canvas pixels.
export function layMapLabels(labels, w, h, scale, measure) {
  const half = (MARK.large / 2 + 1) * scale;
  const size = MAP_TEXT.size;
  const marks = labels.map((l) => ({ x0: l.x * scale - half, y0: l.y * scale - half, x1: l.x * scale + half, y1: l.y * scale + half }));
  const placed = labels.map((l) => {
    const width = measure(l.text);
    // On a shrunken map the words keep their size, so they stand off a little more.
    const lift = Math.max(MARK.lift * scale, half + size * 0.25 + 2);
    const below = half + MAP_TEXT.gap + size * 0.95 + lift;
    const side = half + MAP_TEXT.gap + width / 2 + MAP_TEXT.padX;
    // Beside the mark, a little low, to stay clear of a label above it.
    const middle = lift + size * 0.35 + MAP_TEXT.gap;
    return {
      ...l, width: width + 2 * MAP_TEXT.padX, size, x: l.x * scale, y: l.y * scale - lift,
      offsets: [[0, 0], [0, below], [side, middle], [-side, middle]],
    };
  });
  // The hero comes last on the map and first among its words.
  const order = [placed[placed.length - 1], ...placed.slice(0, -1)].filter(Boolean);
  placeLabels(order, { bounds: { x0: 0, y0: 0, x1: w, y1: h }, keepOut: marks, reach: MAP_TEXT.reach });
  return order;
}

// Draws the labels of the last large map over it: `text` is a canvas lying
// exactly on the map canvas `map`, sized to its box in device pixels.
// css: the box in CSS pixels.
export function drawMapText(text, map, css) {
  const ctx = text.getContext('2d');
  const ratio = text.width / css.w;
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  ctx.clearRect(0, 0, text.width, text.height);
  ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
  ctx.font = MAP_TEXT.font;
  ctx.textAlign = 'center';
  ctx.textBaseline = 'alphabetic';
  const laid = layMapLabels(mapLabels, css.w, css.h, css.w / map.width, (t) => ctx.measureText(t).width);
  const box = {};
  for (const l of laid) {
    if (!l.shown) continue;
    labelBox(l.px, l.py, l.width, l.size, box);
    ctx.fillStyle = MAP_TEXT.plate;
    ctx.fillRect(box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
    ctx.fillStyle = l.color;
    ctx.fillText(l.text, l.px, l.py);
  }
}
