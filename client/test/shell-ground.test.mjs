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
