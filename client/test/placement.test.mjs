import { test } from 'node:test';
import assert from 'node:assert/strict';
import { canPlace } from '../src/sim/shelters.js';
import { freeSpot } from '../src/sim/placement.js';
import { placement as P } from '../src/data/shelters.js';
import { state } from './tick-fixture.mjs';

const AT = { x: 1300, y: 700 };
const dist = (a, b) => Math.hypot(a.x - b.x, a.y - b.y);

function scene(hero, entities = [], shelters = []) {
  const G = state({ p: { ...hero } });
  G.entities = entities;
  G.shelters = shelters;
  return G;
}

// Every point within reach on a lattice finer than the search's own, that
// takes a shelter, as the placement test says.
function fitting(G) {
  const out = [];
  for (let y = G.p.y - P.fromHero; y <= G.p.y + P.fromHero; y += 4) {
    for (let x = G.p.x - P.fromHero; x <= G.p.x + P.fromHero; x += 4) if (canPlace(G, { x, y })) out.push({ x, y });
  }
  return out;
}

// The spot offered fits with room for an unsteady click, lies within reach,
// and no fitting point is much nearer the pointer (the search keeps to its
// grid and may take a step more for room round the spot).
function assertGoodSpot(G, pointer, what) {
  const spot = freeSpot(G, pointer);
  assert.ok(spot, `${what}: a spot`);
  for (const [dx, dy] of [[0, 0], [1, 1], [-1, -1], [1, -1], [-1, 1]]) {
    assert.ok(canPlace(G, { x: spot.x + dx, y: spot.y + dy }), `${what}: ${spot.x + dx},${spot.y + dy} fits`);
  }
  const best = Math.min(...fitting(G).map((p) => dist(p, pointer)));
  assert.ok(dist(spot, pointer) <= best + 3 * P.spotStep, `${what}: ${dist(spot, pointer)} from the pointer, best ${best}`);
  return spot;
}

test('the free spot: nearest the pointer within reach, for each reason the pointer is refused', () => {
  const tree = (id, x, y) => ({ id, type: 'tree', x, y, amount: 4 });
  const cases = [
    // [what, hero, pointer, entities, shelters]
    ['a tree under the pointer', AT, { x: AT.x + 70, y: AT.y }, [tree('t', AT.x + 80, AT.y)], []],
    ['a row of trees', AT, { x: AT.x + 60, y: AT.y }, [40, 70, 100].map((dx, i) => tree(`t${i}`, AT.x + dx, AT.y)), []],
    ['a tent beside the pointer', AT, { x: AT.x + 60, y: AT.y }, [], [{ id: 's', type: 'tent', area: 'home', x: AT.x + 110, y: AT.y, hp: 9 }]],
    ['the pointer far beyond reach', AT, { x: AT.x + 400, y: AT.y - 100 }, [], []],
    ['the pointer on the sea', { x: 1700, y: 850 }, { x: 1900, y: 850 }, [], []],
    ['the pointer by the fence', { x: 900, y: 1190 }, { x: 900, y: 1130 }, [], []],
    ['the pointer by the wreck', { x: 575, y: 887 }, { x: 505, y: 887 }, [], []],
  ];
  for (const [what, hero, pointer, entities, shelters] of cases) {
    const G = scene(hero, entities, shelters);
    assert.equal(canPlace(G, pointer), false, `${what}: the pointer is refused`);
    assertGoodSpot(G, pointer, what);
  }
});

test('the free spot follows what changes: a regrown node, a new shelter, the hero walking; none when all is taken', () => {
  const G = scene(AT, [{ id: 'bush', type: 'bush', x: AT.x + 100, y: AT.y, amount: 0 }]);
  const pointer = { x: AT.x + 100, y: AT.y };
  const first = assertGoodSpot(G, pointer, 'open ground');
  const changes = [
    ['the spent bush regrown', () => { G.entities[0].amount = 4; }],
    ['a shelter built on the spot', () => G.shelters.push({ id: 'new', type: 'tent', area: 'home', x: before.x, y: before.y, hp: 180 })],
    ['the hero walked away', () => Object.assign(G.p, { x: AT.x - 150, y: AT.y + 60 })],
  ];
  let before = first;
  for (const [what, change] of changes) {
    change();
    const spot = assertGoodSpot(G, pointer, what);
    assert.notDeepEqual(spot, before, `${what}: a new spot`);
    before = spot;
  }

  // Trees every 50 leave no point 40 clear of them.
  const crowd = [];
  for (let y = AT.y - 300; y <= AT.y + 300; y += 50) {
    for (let x = AT.x - 300; x <= AT.x + 300; x += 50) crowd.push({ id: `c${x},${y}`, type: 'tree', x, y, amount: 1 });
  }
  const full = scene(AT, crowd);
  assert.deepEqual(fitting(full), [], 'the crowd leaves nothing');
  assert.equal(freeSpot(full, { x: AT.x + 20, y: AT.y }), null);
  assert.equal(freeSpot(state({ area: 'sea', p: { x: 1000, y: 800 } }), { x: 1000, y: 800 }), null, 'at sea');
});
