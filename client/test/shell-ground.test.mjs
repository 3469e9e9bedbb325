import { test } from 'node:test';
import assert from 'node:assert/strict';
import { areaLook } from '../src/shell/ground.js';
import { areas } from '../src/data/areas.js';

test('each area is painted with its own textures: caves and the sea by kind, tide and ruins by id', () => {
  const look = (id) => areaLook(areas.find((a) => a.id === id));
  assert.deepEqual(look('cave').textures, ['cavewall', 'cavefloor', 'cavefloor', 'cavefloor']);
  assert.equal(look('cave').opacity, 0.68);
  assert.equal(look('sea').opacity, 0.55);
  assert.equal(look('tide').textures[1], 'tide');
  assert.equal(look('ruins').textures[3], 'paving');
  assert.deepEqual(look('pine').textures, ['water', 'sand', 'grass', 'rock']);
  assert.equal(look('pine').opacity, 0.46);
  // The ground colour of tile kind 2 is the area's own.
  assert.equal(look('pine').colors[2], null);
});

test('the lazy painter paints what a view needs once, then the rest a block a step, nearest first', async () => {
  const { lazyPainter } = await import('../src/shell/lazypaint.js');
  const calls = [];
  const lazy = lazyPainter(1000, 500, 240, (...r) => calls.push(r));
  // 5 × 3 blocks, the last column and row cut short by the canvas.
  assert.equal(lazy.complete, false);
  lazy.need(100, 100, 300, 100);
  assert.deepEqual(calls, [[0, 0, 480, 240]]);
  lazy.need(100, 100, 300, 100);
  assert.equal(calls.length, 1, 'a view already painted paints nothing');
  // Overlapping the painted part: the bounding box of the missing blocks only.
  lazy.need(400, 200, 600, 100);
  assert.deepEqual(calls[1], [240, 0, 760, 480]);
  calls.length = 0;
  lazy.need(990, 470, 10, 10);
  assert.deepEqual(calls, [], 'already painted');
  // The rest, from the block nearest that last view outwards.
  while (lazy.step());
  assert.deepEqual(calls, [[960, 480, 40, 20], [720, 480, 240, 20], [480, 480, 240, 20], [240, 480, 240, 20], [0, 240, 240, 240], [0, 480, 240, 20]]);
  assert.equal(lazy.complete, true);
  assert.equal(lazy.step(), false);
});

test('the ground window stays while the view is inside it, else centres on the view within the world', async () => {
  const { groundWindow } = await import('../src/shell/groundlayer.js');
  const { WORLD_W, WORLD_H } = await import('../src/data/world.js');
  const view = { w: 731, h: 411 };
  const first = groundWindow(null, 600, 500, view);
  assert.deepEqual(first, { x: 472, y: 372, w: 987, h: 667 });
  const cases = [
    // [ox, oy, kept, expected window or null when kept]
    [600 + 128, 500 + 128, true, null], // to the far corner of the margin
    [472, 372, true, null],
    [600 + 129, 500, false, { x: 601, y: 372, w: 987, h: 667 }], // a pixel past it
    [WORLD_W - view.w, WORLD_H - view.h, false, { x: WORLD_W - 987, y: WORLD_H - 667, w: 987, h: 667 }],
    [0, 0, false, { x: 0, y: 0, w: 987, h: 667 }],
  ];
  for (const [ox, oy, kept, want] of cases) {
    const win = groundWindow(first, ox, oy, view);
    if (kept) assert.equal(win, first, `view at ${ox}, ${oy}`);
    else assert.deepEqual(win, want, `view at ${ox}, ${oy}`);
  }
  // A view wider than the world: the whole width, kept from frame to frame.
  const wide = { w: WORLD_W + 300, h: 411 };
  const all = groundWindow(null, 0, 300, wide);
  assert.deepEqual([all.x, all.w], [0, WORLD_W]);
  assert.equal(groundWindow(all, 0, 300, wide), all);
});

test('the ground layer has the scene\'s pixel size and moves by whole device pixels', async () => {
  const { groundPlacement } = await import('../src/shell/groundlayer.js');
  const view = { w: 731, h: 411 };
  const box = { w: 1280, h: 719.5 };
  for (const ratio of [1, 1.5, 2]) {
    const at = groundPlacement(-128.3, -77, 987, 667, view, box, ratio);
    assert.ok(Math.abs(at.w - (987 * 1280) / 731) < 1e-9 && Math.abs(at.h - (667 * 719.5) / 411) < 1e-9);
    for (const [v, exact] of [[at.x, (-128.3 * 1280) / 731], [at.y, (-77 * 719.5) / 411]]) {
      assert.ok(Number.isInteger(v * ratio), `${v} at ratio ${ratio}`);
      assert.ok(Math.abs(v - exact) <= 0.5 / ratio, `${v} against ${exact}`);
    }
  }
});
