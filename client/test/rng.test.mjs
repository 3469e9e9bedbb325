import { test } from 'node:test';
import assert from 'node:assert/strict';
import { rng } from '../src/sim/rng.js';
import { rand } from '../src/expedition.js';

// Straight from the published algorithm with exact integer arithmetic, so the
// fast 32-bit version is checked against something written differently.
function reference(seed, n) {
  const M = 2n ** 32n;
  let state = BigInt.asUintN(32, BigInt(Math.trunc(seed)));
  const out = [];
  for (let i = 0; i < n; i++) {
    state = (state + 0x6d2b79f5n) % M;
    let t = ((state ^ (state >> 15n)) * (state | 1n)) % M;
    t = ((t + ((t ^ (t >> 7n)) * (t | 61n))) % M) ^ t;
    out.push(Number(t ^ (t >> 14n)) / 4294967296);
  }
  return out;
}

function draw(gen, n) {
  return Array.from({ length: n }, () => gen());
}

test('seed 0 yields the published first values', () => {
  assert.deepEqual(draw(rng(0), 3), [0.26642920868471265, 0.0003297457005828619, 0.2232720274478197]);
});

test('the generator follows the algorithm for the title seed and awkward seeds', () => {
  for (const seed of [0, 24785, 24785 + 4001 * 5, 0xfffffff, 2 ** 31 + 7, -1]) {
    const values = draw(rng(seed), 200);
    assert.deepEqual(values, reference(seed, 200), `seed ${seed}`);
    assert.ok(values.every((v) => v >= 0 && v < 1));
  }
  assert.deepEqual(draw(rng(24785), 3), [0.6126329444814473, 0.4746775121893734, 0.5520253379363567]);
});

test('rng and the published rand give the same sequence', () => {
  assert.deepEqual(draw(rand(24785), 50), draw(rng(24785), 50));
});
