// Paints an area's ground once into a world-sized canvas: rounded coasts,
// textures, surf, grass dither and paths at home; flat tiles with patterns,
// cave edges and the sea chart's routes and islands elsewhere.
import { TILE, COLS, ROWS } from '../data/world.js';
import { hash } from '../sim/geometry.js';
import { drawAsset } from './draw.js';
import { makeCanvas } from './pictures.js';
import { queueText } from './textlayer.js';

const HOME = {
  water: '#246d70',
  colors: { 1: '#c7b589', 2: '#54794d', 3: '#7d8067' },
  textures: { 0: 'water', 1: 'sand', 2: 'grass', 3: 'rock' },
  opacity: { 0: 0.65, 1: 0.8, 2: 0.52, 3: 0.8 },
  corner: 9,
  dither: { color: '#b8b08166', tries: 12, band: 6 },
  surf: '#dae2be7a',
  path: { color: '#d1b78347', width: 13, bend: { x: 50, y: 45 } },
};

// Other areas by kind or id: textures and flat colours for tile kinds 0..3
// (null colour = the area's own ground colour) and the pattern opacity.
const AREA_LOOKS = {
  cave: { textures: ['cavewall', 'cavefloor', 'cavefloor', 'cavefloor'], colors: ['#202c34', '#4e5860', '#4e5860', '#4e5860'], opacity: 0.68 },
  sea: { textures: ['water', 'sand', 'grass', 'rock'], colors: ['#285f65', '#bdba91', null, '#747d6e'], opacity: 0.55 },
  tide: { textures: ['water', 'tide', 'grass', 'rock'], colors: ['#285f65', '#bdba91', null, '#747d6e'], opacity: 0.46 },
  ruins: { textures: ['water', 'sand', 'grass', 'paving'], colors: ['#285f65', '#bdba91', null, '#747d6e'], opacity: 0.46 },
  island: { textures: ['water', 'sand', 'grass', 'rock'], colors: ['#285f65', '#bdba91', null, '#747d6e'], opacity: 0.46 },
};
const CAVE_EDGE = { color: '#89c1c01a', width: 3 };

const SEA = {
  route: { color: '#becdb044', width: 2, dash: [7, 9], from: { x: 450, y: 1340 }, control: { x: 950, y: 1200 }, dockDrop: 45 },
  plate: { color: '#132d27e8', w: 120, h: 38, dy: 48, name: '#ead8a5', sub: '#b6cba9' },
  trees: { count: 7, turn: 2.4, rx: 75, ry: 48, lift: 5, scale: 0.8, ruinsScale: 0.48, ruinsArches: 2 },
  lines: { home: '营地与信标', pine: '鹿 · 兔 · 蜂蜜', ruins: '需要加固远航帆', other: '珍珠 · 海盐 · 药草' },
};

function kindAt(terrain, c, r) {
  if (c < 0 || r < 0 || c >= COLS || r >= ROWS) return 0;
  return terrain[r * COLS + c];
}

// Repeating patterns of the named textures that exist.
function patterns(ctx, textures, names) {
  const out = {};
  for (const name of names) if (textures[name]) out[name] = ctx.createPattern(textures[name], 'repeat');
  return out;
}

// A texture laid at `alpha` over a flat colour, once, as an opaque pattern:
// filling with it gives the very pixels of the colour then the texture, for
// a plain copy instead of a blend per pixel.
function tintedPattern(ctx, color, texture, alpha) {
  if (!texture) return color;
  const tile = makeCanvas(texture.width, texture.height);
  const t = tile.getContext('2d', { alpha: false });
  t.imageSmoothingEnabled = false;
  t.fillStyle = color;
  t.fillRect(0, 0, tile.width, tile.height);
  t.globalAlpha = alpha;
  t.drawImage(texture, 0, 0);
  return ctx.createPattern(tile, 'repeat');
}

// A tile's outline: a square whose corners are rounded where both sides
// meeting there border water.
function tileOutline(ctx, x0, y0, tl, tr, br, bl, k) {
  const x1 = x0 + TILE;
  const y1 = y0 + TILE;
  ctx.beginPath();
  ctx.moveTo(x0 + (tl ? k : 0), y0);
  ctx.lineTo(x1 - (tr ? k : 0), y0);
  if (tr) ctx.quadraticCurveTo(x1, y0, x1, y0 + k);
  ctx.lineTo(x1, y1 - (br ? k : 0));
  if (br) ctx.quadraticCurveTo(x1, y1, x1 - k, y1);
  ctx.lineTo(x0 + (bl ? k : 0), y1);
  if (bl) ctx.quadraticCurveTo(x0, y1, x0, y1 - k);
  ctx.lineTo(x0, y0 + (tl ? k : 0));
  if (tl) ctx.quadraticCurveTo(x0, y0, x0 + k, y0);
  ctx.closePath();
}

function fillWithPattern(ctx, pattern, alpha, x, y, w, h) {
  if (!pattern) return;
  ctx.globalAlpha = alpha;
  ctx.fillStyle = pattern;
  ctx.fillRect(x, y, w, h);
  ctx.globalAlpha = 1;
}

// A land tile whose corners are all square covers its cell opaquely, so
// what lies beneath it never shows.
function squareTile(terrain, c, r) {
  if (!kindAt(terrain, c, r)) return false;
  const l = kindAt(terrain, c - 1, r);
  const rt = kindAt(terrain, c + 1, r);
  const u = kindAt(terrain, c, r - 1);
  const d = kindAt(terrain, c, r + 1);
  return !((!l && !u) || (!rt && !u) || (!rt && !d) || (!l && !d));
}

// Every tile within the cells that `keep` accepts, filled as one path.
function fillTiles(ctx, cells, style, keep) {
  ctx.beginPath();
  let any = false;
  for (let r = cells.r0; r <= cells.r1; r++) {
    for (let c = cells.c0; c <= cells.c1; c++) {
      if (!keep(c, r)) continue;
      ctx.rect(c * TILE, r * TILE, TILE, TILE);
      any = true;
    }
  }
  if (!any) return;
  ctx.fillStyle = style;
  ctx.fill();
}

// All square tiles of each kind within the cells: its colour, then its
// texture. Being opaque, they need not wait for their turn in reading order.
function paintSquareTiles(ctx, terrain, fills, cells) {
  for (const t of [1, 2, 3]) {
    fillTiles(ctx, cells, fills[t], (c, r) => terrain[r * COLS + c] === t && squareTile(terrain, c, r));
  }
}

// What a land tile adds in reading order: the rounded shape of a coast
// tile, the grass flecks and the surf.
function paintTileDetail(ctx, terrain, c, r, pats) {
  const t = kindAt(terrain, c, r);
  const l = kindAt(terrain, c - 1, r);
  const rt = kindAt(terrain, c + 1, r);
  const u = kindAt(terrain, c, r - 1);
  const d = kindAt(terrain, c, r + 1);
  const x0 = c * TILE;
  const y0 = r * TILE;
  const tl = !l && !u;
  const tr = !rt && !u;
  const br = !rt && !d;
  const bl = !l && !d;
  if (tl || tr || br || bl) {
    const pattern = pats[HOME.textures[t]];
    ctx.fillStyle = HOME.colors[t];
    tileOutline(ctx, x0, y0, tl, tr, br, bl, HOME.corner);
    ctx.fill();
    if (pattern) {
      ctx.save();
      ctx.clip();
      fillWithPattern(ctx, pattern, HOME.opacity[t], x0, y0, TILE, TILE);
      ctx.restore();
    }
  }
  if (t === 2 && (l === 1 || rt === 1 || u === 1 || d === 1)) ditherGrass(ctx, terrain, c, r, l, rt, u, d);
  if (t === 1) surf(ctx, x0, y0, l, rt, u, d);
}

// One 2 × 2 fleck. On the tile's last row or column it reaches into the next
// tile; a square tile there is painted over it later in reading order, so
// that part is left out.
function fleck(ctx, terrain, c, r, xx, yy) {
  const x = c * TILE + xx;
  const y = r * TILE + yy;
  const right = xx === TILE - 1;
  const down = yy === TILE - 1;
  if (!right && !down) {
    ctx.fillRect(x, y, 2, 2);
    return;
  }
  for (let dy = 0; dy < 2; dy++) {
    for (let dx = 0; dx < 2; dx++) {
      const oc = c + (right ? dx : 0);
      const or = r + (down ? dy : 0);
      if ((oc !== c || or !== r) && squareTile(terrain, oc, or)) continue;
      ctx.fillRect(x + dx, y + dy, 1, 1);
    }
  }
}

// Pale sand flecks along the grass edge, in a 6-pixel band on each sand side.
function ditherGrass(ctx, terrain, c, r, l, rt, u, d) {
  const { color, tries, band } = HOME.dither;
  const far = TILE - band;
  ctx.fillStyle = color;
  for (let i = 0; i < tries; i++) {
    const xx = Math.floor(hash(c + i, r) * TILE);
    const yy = Math.floor(hash(c, r + i + 5) * TILE);
    if ((l === 1 && xx < band) || (rt === 1 && xx > far) || (u === 1 && yy < band) || (d === 1 && yy > far)) {
      fleck(ctx, terrain, c, r, xx, yy);
    }
  }
}

function surf(ctx, x0, y0, l, rt, u, d) {
  ctx.strokeStyle = HOME.surf;
  ctx.lineWidth = 2;
  ctx.beginPath();
  if (!u) { ctx.moveTo(x0 + 3, y0 + 1); ctx.lineTo(x0 + 21, y0 + 1); }
  if (!d) { ctx.moveTo(x0 + 3, y0 + 23); ctx.lineTo(x0 + 21, y0 + 23); }
  if (!l) { ctx.moveTo(x0 + 1, y0 + 3); ctx.lineTo(x0 + 1, y0 + 21); }
  if (!rt) { ctx.moveTo(x0 + 23, y0 + 3); ctx.lineTo(x0 + 23, y0 + 21); }
  ctx.stroke();
}

function paths(ctx, from, targets) {
  const { color, width, bend } = HOME.path;
  ctx.strokeStyle = color;
  ctx.lineWidth = width;
  ctx.lineCap = 'round';
  for (const to of targets) {
    ctx.beginPath();
    ctx.moveTo(from.x, from.y);
    ctx.quadraticCurveTo((from.x + to.x) / 2 + bend.x, (from.y + to.y) / 2 + bend.y, to.x, to.y);
    ctx.stroke();
  }
  ctx.lineCap = 'butt';
}

// The tiles whose painting can reach into a rectangle: those it covers and
// their neighbours (a fleck spills one pixel into the next tile).
function cellsAround(x, y, w, h) {
  return {
    c0: Math.max(0, Math.floor(x / TILE) - 1),
    r0: Math.max(0, Math.floor(y / TILE) - 1),
    c1: Math.min(COLS - 1, Math.floor((x + w) / TILE) + 1),
    r1: Math.min(ROWS - 1, Math.floor((y + h) / TILE) + 1),
  };
}

// Runs one painting clipped to a rectangle. Every painting begins with an
// opaque fill of all of it, so painting a rectangle again gives the same
// pixels. Painted in pieces of whole tiles, the world matches one painted
// whole but for the soft edges of the long curves (paths, sea routes) where
// a piece cuts them: those may differ by a few levels.
function clipped(ctx, x, y, w, h, paint) {
  ctx.save();
  ctx.beginPath();
  ctx.rect(x, y, w, h);
  ctx.clip();
  paint(cellsAround(x, y, w, h));
  ctx.restore();
}

// The home ground's painter: paint(x, y, w, h) paints that part of it.
// layout: { camp, pathTargets } (the landmarks and the beacon).
export function homeGroundPainter(canvas, terrain, textures, layout) {
  const ctx = canvas.getContext('2d');
  ctx.imageSmoothingEnabled = false;
  // Plain patterns for the coast tiles' rounded shapes, tinted ones for the
  // square tiles and the sea; only the home textures (the expedition atlas
  // need not be decoded for them).
  const pats = patterns(ctx, textures, [1, 2, 3].map((t) => HOME.textures[t]));
  const fills = [0, 1, 2, 3].map((t) => tintedPattern(ctx, t ? HOME.colors[t] : HOME.water, textures[HOME.textures[t]], HOME.opacity[t]));
  return (x, y, w, h) => clipped(ctx, x, y, w, h, (cells) => {
    ctx.fillStyle = fills[0];
    ctx.fillRect(x, y, w, h);
    paintSquareTiles(ctx, terrain, fills, cells);
    for (let r = cells.r0; r <= cells.r1; r++) {
      for (let c = cells.c0; c <= cells.c1; c++) {
        if (terrain[r * COLS + c]) paintTileDetail(ctx, terrain, c, r, pats);
      }
    }
    paths(ctx, layout.camp, layout.pathTargets);
  });
}

export function areaLook(area) {
  if (area.kind === 'cave' || area.kind === 'sea') return AREA_LOOKS[area.kind];
  return AREA_LOOKS[area.id] || AREA_LOOKS.island;
}

function caveEdges(ctx, terrain, cells) {
  const { color, width } = CAVE_EDGE;
  const inner = TILE - width;
  ctx.fillStyle = color;
  for (let r = cells.r0; r <= cells.r1; r++) {
    for (let c = cells.c0; c <= cells.c1; c++) {
      if (terrain[r * COLS + c] !== 2) continue;
      const x = c * TILE;
      const y = r * TILE;
      if (kindAt(terrain, c - 1, r) === 0) ctx.fillRect(x, y, width, TILE);
      if (kindAt(terrain, c, r - 1) === 0) ctx.fillRect(x, y, TILE, width);
      if (kindAt(terrain, c + 1, r) === 0) ctx.fillRect(x + inner, y, width, TILE);
      if (kindAt(terrain, c, r + 1) === 0) ctx.fillRect(x, y + inner, TILE, width);
    }
  }
}

function seaRoutes(ctx, ports) {
  const { color, width, dash, from, control, dockDrop } = SEA.route;
  ctx.strokeStyle = color;
  ctx.lineWidth = width;
  ctx.setLineDash(dash);
  for (const port of ports.slice(1)) {
    ctx.beginPath();
    ctx.moveTo(from.x, from.y);
    ctx.quadraticCurveTo(control.x, control.y, port.x, port.y + dockDrop);
    ctx.stroke();
  }
  ctx.setLineDash([]);
}

// One island of the sea chart: a ring of trees and its name plate.
export function worldSeaIsland(ctx, port) {
  const { count, turn, rx, ry, lift, scale, ruinsScale, ruinsArches } = SEA.trees;
  const ruins = port.id === 'ruins';
  for (let i = 0; i < count; i++) {
    const a = turn * i;
    const key = ruins && i < ruinsArches ? 'world-arch' : i % 2 ? 'world-pine' : 'world-tree';
    drawAsset(ctx, key, port.cx + rx * Math.cos(a), port.cy + ry * Math.sin(a) - lift, false, ruins ? ruinsScale : scale);
  }
  const p = SEA.plate;
  ctx.fillStyle = p.color;
  ctx.fillRect(port.cx - p.w / 2, port.cy + p.dy, p.w, p.h);
}

// The name plate's words, queued each frame for the text layer so they stay
// as sharp as the rest of the world's text.
export function seaIslandNames(port) {
  const p = SEA.plate;
  queueText(port.name, port.cx, port.cy + 64, p.name, 'bold 14px sans-serif');
  queueText(SEA.lines[port.id] || SEA.lines.other, port.cx, port.cy + 79, p.sub, '9px sans-serif');
}

// Another area's ground painter, as the home one.
// area: a row of the area table ({ id, kind, color }); ports: the port table.
export function areaGroundPainter(canvas, terrain, textures, area, ports) {
  const ctx = canvas.getContext('2d');
  ctx.imageSmoothingEnabled = false;
  const look = areaLook(area);
  const fills = look.textures.map((name, t) => tintedPattern(ctx, look.colors[t] || area.color, textures[name], look.opacity));
  return (x, y, w, h) => clipped(ctx, x, y, w, h, (cells) => {
    // Every tile is an opaque square: each kind is filled as one path.
    for (let t = 0; t < fills.length; t++) fillTiles(ctx, cells, fills[t], (c, r) => terrain[r * COLS + c] === t);
    if (area.kind === 'cave') caveEdges(ctx, terrain, cells);
    if (area.kind === 'sea') {
      seaRoutes(ctx, ports);
      for (const port of ports) worldSeaIsland(ctx, port);
    }
  });
}

// Water tiles that carry a glint, marked once per area.
export function glintMask(terrain) {
  const mask = new Uint8Array(COLS * ROWS);
  for (let r = 0; r < ROWS; r++) {
    for (let c = 0; c < COLS; c++) {
      if (terrain[r * COLS + c] === 0 && hash(c, r) > 0.65) mask[r * COLS + c] = 1;
    }
  }
  return mask;
}
