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
  assert.equal(lazy.has(0, 0, 480, 240), true, 'what was painted is in');
  assert.equal(lazy.has(400, 100, 100, 10), false, 'a box reaching a block not painted is not');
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
