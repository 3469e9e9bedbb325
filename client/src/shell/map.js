// The minimap and the large map: tiles by kind, darker where unexplored, and
// the marks of the camp, landmarks, shelters, doors and the hero.
import { TILE, COLS, ROWS, WORLD_W, WORLD_H, camp, beacon, landmarks } from '../data/world.js';
import { S } from './context.js';
import { exploredTiles } from '../sim/state.js';
import { currentArea, renderHooks } from './scene.js';
import { sceneTerrain } from './groundlayer.js';

const MAP_BACK = '#173b3c';
const CAVE_COLORS = { unseen: '#283738', floor: '#829c95', wall: '#27343f' };
const ISLAND_COLORS = { unseenLand: '#203933', unseenWater: '#193b3b', seen: ['#2b5652', '#b5b579', '#5e7d4e', '#899578'] };
const MARK = { small: 3, large: 6, frame: '#122c2a', font: '11px sans-serif', lift: 10 };

const ENTITY_MARKS = {
  dock: { color: '#ead79d', label: '码头' },
  port: { color: '#eedb9b', label: '码头' },
  portal: { color: '#8ed9d1', label: '矿洞入口' },
  exit: { color: '#e3cc8d', label: '矿洞出口' },
  prism: { color: '#8be5e0', label: '矿心棱晶' },
  relic: { color: '#8be5e0', label: '聚光镜片' },
};
const CHEST_NEAR = 2;

function tileColor(kind, seen, cave) {
  if (cave) return !seen ? CAVE_COLORS.unseen : kind ? CAVE_COLORS.floor : CAVE_COLORS.wall;
  if (!seen) return kind ? ISLAND_COLORS.unseenLand : ISLAND_COLORS.unseenWater;
  return ISLAND_COLORS.seen[kind] || ISLAND_COLORS.seen[0];
}

// The tiles of a map canvas, kept per canvas and drawn again only when the
// area, its size or the explored tiles change.
const layers = new WeakMap();

function tileLayer(canvas, terrain, seen, allSeen, cave) {
  const key = `${canvas.width}x${canvas.height} ${cave} ${allSeen} ${exploredTiles(seen)}`;
  let layer = layers.get(canvas);
  if (layer && layer.key === key && layer.terrain === terrain && layer.seen === seen) return layer.canvas;
  if (!layer) {
    layer = { canvas: document.createElement('canvas'), key: '', terrain: null, seen: null };
    layers.set(canvas, layer);
  }
  Object.assign(layer, { key, terrain, seen });
  const out = layer.canvas;
  out.width = canvas.width;
  out.height = canvas.height;
  const ctx = out.getContext('2d');
  const sx = canvas.width / WORLD_W;
  const sy = canvas.height / WORLD_H;
  ctx.fillStyle = MAP_BACK;
  ctx.fillRect(0, 0, out.width, out.height);
  const tw = Math.ceil(TILE * sx);
  const th = Math.ceil(TILE * sy);
  for (let r = 0; r < ROWS; r++) {
    for (let c = 0; c < COLS; c++) {
      const i = r * COLS + c;
      ctx.fillStyle = tileColor(terrain[i], allSeen || seen[i] === 1, cave);
      ctx.fillRect(Math.floor(TILE * c * sx), Math.floor(TILE * r * sy), tw, th);
    }
  }
  return out;
}

// The shelter names come from the shelter table once it exists.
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
  ctx.imageSmoothingEnabled = false;
  ctx.drawImage(tileLayer(canvas, terrain, seen, allSeen, cave), 0, 0);
  const mark = (x, y, color, label) => {
    const size = full ? MARK.large : MARK.small;
    const px = x * sx;
    const py = y * sy;
    ctx.fillStyle = MARK.frame;
    ctx.fillRect(Math.round(px - size / 2) - 1, Math.round(py - size / 2) - 1, size + 2, size + 2);
    ctx.fillStyle = color;
    ctx.fillRect(Math.round(px - size / 2), Math.round(py - size / 2), size, size);
    if (full && label) {
      ctx.font = MARK.font;
      ctx.textAlign = 'center';
      ctx.fillText(label, px, py - MARK.lift);
    }
  };
  const entities = G.entities || [];
  if (G.area === 'home' || !G.area) {
    mark(camp.x, camp.y, '#edd18b', '营地');
    mark(beacon.x, beacon.y, '#9ad6d0', '求救信标');
    for (const l of landmarks) {
      const chest = entities.find((e) => e.type === 'chest' && Math.hypot(e.x - l.x, e.y - l.y) <= CHEST_NEAR);
      mark(l.x, l.y, chest && chest.amount > 0 ? '#d7a8bd' : '#7b9683', l.name);
    }
  }
  for (const s of G.shelters || []) {
    if (s.area !== G.area) continue;
    const name = shelterNames && shelterNames[s.type] ? shelterNames[s.type].name : '';
    mark(s.x, s.y, s.hp > 0 ? '#e0ca93' : '#ad7a70', name);
  }
  for (const e of entities) {
    const m = ENTITY_MARKS[e.type];
    if (m && e.amount > 0) mark(e.x, e.y, m.color, e.name || m.label);
  }
  mark(G.p.x, G.p.y, '#fff2ba', '你在这里');
}
