import { test } from 'node:test';
import assert from 'node:assert/strict';
import { countUp, makeEntityRoom, valuesAt } from '../src/sim/bounds.js';
import { LIMITS } from '../src/data/limits.js';

const MAX = LIMITS.counter.max;

test('a counter grows up to its limit and stops there; one past it from an older record stays', () => {
  const cases = [
    // [stored, added, after]
    [0, 1, 1], [undefined, 3, 3], [MAX - 2, 10, MAX], [MAX, 1, MAX], [MAX + 5, 1, MAX + 5],
  ];
  for (const [stored, n, after] of cases) {
    const stats = { kills: stored };
    assert.equal(countUp(stats, 'kills', n), after, `${stored} + ${n}`);
  }
});

test('a full world makes room: the loot due first, then a spent resource, then a resource; never a landmark', () => {
  const full = (extra) => {
    const list = Array.from({ length: LIMITS.entities.max - extra.length }, (_, i) => ({ id: i, type: 'chest', amount: 1 }));
    list.splice(7, 0, ...extra);
    return list;
  };
  const cases = [
    ['loot due first', [{ id: 't', type: 'tree', amount: 0 }, { id: 'a', type: 'loot', expiresAt: 90 }, { id: 'b', type: 'loot', expiresAt: 40 }], 'b'],
    ['a spent node before a live one', [{ id: 'live', type: 'rock', amount: 6 }, { id: 'spent', type: 'bush', amount: 0 }], 'spent'],
    ['a live node, the first one', [{ id: 'x', type: 'tree', amount: 8 }, { id: 'y', type: 'tree', amount: 8 }], 'x'],
  ];
  for (const [what, extra, gone] of cases) {
    const list = full(extra);
    assert.equal(makeEntityRoom(list), true, what);
    assert.equal(list.length, LIMITS.entities.max - 1, what);
    assert.ok(!list.some((e) => e.id === gone), what);
  }
  const landmarks = full([{ id: 'dock', type: 'dock', amount: 1 }]);
  assert.equal(makeEntityRoom(landmarks), false);
  assert.equal(landmarks.length, LIMITS.entities.max, 'nothing given way');
  const roomy = [{ id: 1, type: 'tree', amount: 8 }];
  assert.equal(makeEntityRoom(roomy), true);
  assert.equal(roomy.length, 1, 'a list with room is left alone');
});

test('the places of the table are read through lists and records', () => {
  const s = { stats: { kills: 4 }, worlds: { home: { entities: [{ amount: 2 }, {}] }, cave: { entities: [] } } };
  assert.deepEqual(valuesAt(s, 'stats.kills'), [4]);
  assert.deepEqual(valuesAt(s, 'stats.gathered'), [undefined]);
  assert.deepEqual(valuesAt(s, 'worlds.*.entities.length'), [2, 0]);
  assert.deepEqual(valuesAt(s, 'worlds.*.entities.*.amount'), [2, undefined]);
  assert.deepEqual(valuesAt(s, 'bag.*'), []);
});
