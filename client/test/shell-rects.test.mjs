// Rectangles cut from rectangles: the pieces cover exactly what is left, and
// never overlap (a pixel laid twice is a pixel drawn darker).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { intersectRect, subtractRect } from '../src/shell/rects.js';

// How many times each pixel of a 40 × 40 field is covered.
function coverage(rects) {
  const field = new Uint8Array(40 * 40);
  for (const r of rects) for (let y = r.y; y < r.y + r.h; y++) for (let x = r.x; x < r.x + r.w; x++) field[y * 40 + x]++;
  return field;
}

const inside = (r, x, y) => x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;

test('what is left of rectangles after cuts is covered once, and nothing else is', () => {
  const cases = [
    ['a cut inside', [{ x: 5, y: 5, w: 30, h: 20 }], [{ x: 10, y: 10, w: 5, h: 5 }]],
    ['a cut over a corner', [{ x: 5, y: 5, w: 30, h: 20 }], [{ x: 0, y: 0, w: 12, h: 9 }]],
    ['a cut across', [{ x: 5, y: 5, w: 30, h: 20 }], [{ x: 0, y: 8, w: 40, h: 3 }]],
    ['a cut that misses', [{ x: 5, y: 5, w: 10, h: 10 }], [{ x: 20, y: 20, w: 5, h: 5 }]],
    ['a cut over all of it', [{ x: 5, y: 5, w: 10, h: 10 }], [{ x: 0, y: 0, w: 40, h: 40 }]],
    ['several cuts, one touching another', [{ x: 0, y: 0, w: 40, h: 30 }],
      [{ x: 3, y: 3, w: 10, h: 10 }, { x: 13, y: 5, w: 10, h: 20 }, { x: 30, y: 25, w: 15, h: 15 }]],
  ];
  for (const [name, list, cuts] of cases) {
    let left = list;
    for (const c of cuts) left = subtractRect(left, c);
    const got = coverage(left);
    for (let y = 0; y < 40; y++) {
      for (let x = 0; x < 40; x++) {
        const want = list.some((r) => inside(r, x, y)) && !cuts.some((c) => inside(c, x, y)) ? 1 : 0;
        assert.equal(got[y * 40 + x], want, `${name}: pixel ${x},${y}`);
      }
    }
  }
  assert.equal(intersectRect({ x: 0, y: 0, w: 5, h: 5 }, { x: 5, y: 0, w: 5, h: 5 }), null, 'rectangles that only touch do not overlap');
});
