// The tiles of a map as pixels: a whole picture painted at once when the
// area or the size changes, then only the tiles that turned explored since.
// DOM-free: the caller lays the pixels on a canvas.
import { TILE, COLS, ROWS, WORLD_W, WORLD_H } from '../data/world.js';

export const MAP_BACK = '#173b3c';
const CAVE_COLORS = { unseen: '#283738', floor: '#829c95', wall: '#27343f' };
const ISLAND_COLORS = { unseenLand: '#203933', unseenWater: '#193b3b', seen: ['#2b5652', '#b5b579', '#5e7d4e', '#899578'] };

export function tileColor(kind, seen, cave) {
  if (cave) return !seen ? CAVE_COLORS.unseen : kind ? CAVE_COLORS.floor : CAVE_COLORS.wall;
  if (!seen) return kind ? ISLAND_COLORS.unseenLand : ISLAND_COLORS.unseenWater;
  return ISLAND_COLORS.seen[kind] || ISLAND_COLORS.seen[0];
}

// Pixels are RGBA bytes seen through a Uint32Array, so a colour is packed in
// the machine's byte order.
const LITTLE = new Uint8Array(new Uint32Array([1]).buffer)[0] === 1;
const packed = new Map();
function pack(hex) {
  let v = packed.get(hex);
  if (v === undefined) {
    const n = parseInt(hex.slice(1), 16);
    const [r, g, b] = [(n >> 16) & 255, (n >> 8) & 255, n & 255];
    v = (LITTLE ? ((255 << 24) | (b << 16) | (g << 8) | r) : ((r << 24) | (g << 16) | (b << 8) | 255)) >>> 0;
    packed.set(hex, v);
  }
  return v;
}

// The pixels of a line each tile shows, as the first and past-the-last pixel
// of every tile: tile i covers [floor(TILE·i·scale), +ceil(TILE·scale)) and
// a later tile covers an earlier one where they overlap, as when the tiles
// are painted one rect each in order.
function spans(count, scale, size) {
  const at = new Int32Array(size).fill(-1);
  const width = Math.ceil(TILE * scale);
  for (let i = 0; i < count; i++) {
    // Worked out as the rects were, to land on the same pixels.
    const from = Math.floor(TILE * i * scale);
    for (let x = Math.max(0, from); x < Math.min(size, from + width); x++) at[x] = i;
  }
  const start = new Int32Array(count);
  const end = new Int32Array(count);
  for (let x = size - 1; x >= 0; x--) if (at[x] >= 0) start[at[x]] = x;
  for (let x = 0; x < size; x++) if (at[x] >= 0) end[at[x]] = x + 1;
  return { start, end };
}

// A map picture of w × h over `pixels` (RGBA bytes, w·h·4) for one terrain:
// call paintTiles to fill it.
export function tilePicture(w, h, pixels, terrain, cave, allSeen) {
  return {
    w, h, terrain, cave, allSeen,
    px: new Uint32Array(pixels.buffer, pixels.byteOffset, w * h),
    cols: spans(COLS, w / WORLD_W, w),
    rows: spans(ROWS, h / WORLD_H, h),
    shown: new Uint8Array(COLS * ROWS),
    painted: false,
  };
}

// Paints every tile the first time, then the tiles whose explored state
// differs from what the picture shows (one pass over `seen`, which may be a
// new list: a loaded save). Returns the box of pixels changed, or null.
export function paintTiles(pic, seen) {
  const { w, px, cols, rows, terrain, cave, allSeen } = pic;
  const whole = !pic.painted;
  if (whole) px.fill(pack(MAP_BACK));
  pic.painted = true;
  let x0 = Infinity;
  let y0 = Infinity;
  let x1 = -Infinity;
  let y1 = -Infinity;
  for (let r = 0; r < ROWS; r++) {
    const top = rows.start[r];
    const bottom = rows.end[r];
    // A whole picture paints a row of tiles' first line, then copies it down.
    const last = whole ? top + 1 : bottom;
    for (let c = 0; c < COLS; c++) {
      const i = r * COLS + c;
      const on = allSeen || seen[i] === 1 ? 1 : 0;
      if (!whole && pic.shown[i] === on) continue;
      pic.shown[i] = on;
      const left = cols.start[c];
      const right = cols.end[c];
      if (right <= left || bottom <= top) continue;
      const color = pack(tileColor(terrain[i], on === 1, cave));
      for (let y = top; y < last; y++) px.fill(color, y * w + left, y * w + right);
      x0 = Math.min(x0, left);
      y0 = Math.min(y0, top);
      x1 = Math.max(x1, right);
      y1 = Math.max(y1, bottom);
    }
    if (whole) for (let y = top + 1; y < bottom; y++) px.copyWithin(y * w, top * w, top * w + w);
  }
  if (whole) return { x: 0, y: 0, w, h: pic.h };
  return x1 > x0 ? { x: x0, y: y0, w: x1 - x0, h: y1 - y0 } : null;
}
