import { test } from 'node:test';
import assert from 'node:assert/strict';
import { tilePicture, paintTiles, tileColor, MAP_BACK } from '../src/shell/maptiles.js';
import { TILE, COLS, ROWS, WORLD_W, WORLD_H } from '../src/data/world.js';

const N = COLS * ROWS;

// The map as one rect a tile, in row order, over the backdrop: each rect
// from floor(TILE·c·scale) with width ceil(TILE·scale). As '#rrggbb' a pixel.
function rects(w, h, terrain, seen, cave, allSeen) {
  const out = new Array(w * h).fill(MAP_BACK);
  const sx = w / WORLD_W;
  const sy = h / WORLD_H;
  const tw = Math.ceil(TILE * sx);
  const th = Math.ceil(TILE * sy);
  for (let r = 0; r < ROWS; r++) {
    for (let c = 0; c < COLS; c++) {
      const i = r * COLS + c;
      const color = tileColor(terrain[i], allSeen || seen[i] === 1, cave);
      const x0 = Math.floor(TILE * c * sx);
      const y0 = Math.floor(TILE * r * sy);
      for (let y = y0; y < Math.min(h, y0 + th); y++) for (let x = x0; x < Math.min(w, x0 + tw); x++) out[y * w + x] = color;
    }
  }
  return out;
}

function hexOf(bytes, w, h) {
  const out = new Array(w * h);
  for (let p = 0; p < w * h; p++) {
    const [r, g, b, a] = bytes.subarray(p * 4, p * 4 + 4);
    assert.equal(a, 255, 'every pixel opaque');
    out[p] = '#' + [r, g, b].map((v) => v.toString(16).padStart(2, '0')).join('');
  }
  return out;
}

// A small deterministic scatter of kinds and explored tiles.
function scatter(seed, mod) {
  const out = new Array(N);
  let s = seed;
  for (let i = 0; i < N; i++) {
    s = (s * 1103515245 + 12345) % 2147483648;
    out[i] = (s >> 8) % mod;
  }
  return out;
}

const terrain = scatter(7, 4);
const picture = (w, h, cave = false, allSeen = false) => {
  const bytes = new Uint8ClampedArray(w * h * 4);
  return { bytes, pic: tilePicture(w, h, bytes, terrain, cave, allSeen) };
};

test('a map painted from pixels has the pixels of one rect a tile, at every size and kind of area', () => {
  const seen = scatter(3, 3).map((v) => (v === 0 ? 1 : 0));
  // The minimap, the large map, one pixel a tile, sizes that are no whole
  // fraction of the world, a map larger than the world.
  for (const [w, h] of [[132, 106], [504, 396], [84, 66], [100, 77], [61, 203], [2100, 1650]]) {
    for (const [cave, allSeen] of [[false, false], [true, false], [false, true]]) {
      const { bytes, pic } = picture(w, h, cave, allSeen);
      assert.deepEqual(paintTiles(pic, seen), { x: 0, y: 0, w, h });
      const got = hexOf(bytes, w, h);
      const want = rects(w, h, terrain, seen, cave, allSeen);
      const wrong = got.findIndex((v, p) => v !== want[p]);
      assert.equal(wrong, -1, `${w}×${h} cave ${cave} sea ${allSeen}: pixel ${wrong % w},${Math.floor(wrong / w)} is ${got[wrong]}, not ${want[wrong]}`);
    }
  }
});

test('newly explored tiles are repainted, and only their box; a replaced list of explored tiles is followed', () => {
  const [w, h] = [132, 106];
  const { bytes, pic } = picture(w, h);
  const seen = new Array(N).fill(0);
  paintTiles(pic, seen);
  assert.equal(paintTiles(pic, seen), null, 'nothing new, nothing painted');
  // A walk explores a few tiles in two places.
  for (const i of [10 * COLS + 20, 10 * COLS + 21, 30 * COLS + 5]) seen[i] = 1;
  const box = paintTiles(pic, seen);
  const left = Math.floor(TILE * 5 * (w / WORLD_W));
  const right = Math.floor(TILE * 22 * (w / WORLD_W));
  const top = Math.floor(TILE * 10 * (h / WORLD_H));
  const bottom = Math.floor(TILE * 31 * (h / WORLD_H));
  assert.deepEqual(box, { x: left, y: top, w: right - left, h: bottom - top });
  assert.deepEqual(hexOf(bytes, w, h), rects(w, h, terrain, seen, false, false));
  // A loaded save: another list, with fewer tiles explored and some new ones.
  const loaded = scatter(11, 5).map((v) => (v === 1 ? 1 : 0));
  assert.ok(paintTiles(pic, loaded));
  assert.deepEqual(hexOf(bytes, w, h), rects(w, h, terrain, loaded, false, false));
  // A shorter list leaves the tiles past its end unexplored.
  const short = loaded.slice(0, 100);
  paintTiles(pic, short);
  assert.deepEqual(hexOf(bytes, w, h), rects(w, h, terrain, short, false, false));
});
