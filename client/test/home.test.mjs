import { test } from 'node:test';
import assert from 'node:assert/strict';
import { hash, pointGrid } from '../src/sim/geometry.js';
import {
  homeTile, homeTerrain, campFenceSegments, atCampFence, campBuildSpace, campBuildBlock, campWildOverlap,
  homeShoreAccess, fishingSpots, homeFishPosition, normalizeHomeCoast, nearCamp, nearFarm, normalizeCampGround,
} from '../src/sim/home.js';
import { rng } from '../src/sim/rng.js';
import { generateTerrain, tileAt, isLand } from '../src/sim/terrain.js';
import * as W from '../src/data/world.js';

test('the home island holds 2282 water, 507 sand, 2427 grass and 328 rock tiles', () => {
  const counts = [0, 0, 0, 0];
  for (const t of homeTerrain()) counts[t]++;
  assert.deepEqual(counts, [2282, 507, 2427, 328]);
});

test('tile look-ups read 0 outside the grid', () => {
  generateTerrain('home');
  for (const [x, y] of [[-0.5, 700], [700, -0.01], [2016, 700], [700, 1584], [5000, -5000]]) {
    assert.equal(homeTile(x, y), 0, `${x},${y}`);
    assert.equal(tileAt(x, y), 0, `${x},${y}`);
  }
  assert.equal(tileAt(2015.9, 1583.9), homeTile(2015.9, 1583.9));
});

test('camp points lie on grass, the beacon on sand and the mine on rock', () => {
  generateTerrain('home');
  for (const p of [W.camp, W.campChest, W.campCellar, W.campBed, W.farmPoint, W.heroStart]) {
    assert.equal(tileAt(p.x, p.y), W.GRASS);
  }
  assert.equal(tileAt(W.beacon.x, W.beacon.y), W.SAND);
  const mine = W.landmarks.find((l) => l.id === 'mine');
  assert.equal(tileAt(mine.x, mine.y), W.ROCK);
  assert.ok(isLand(W.camp.x, W.camp.y) && !isLand(10, 10));
});

test('hash gives the fixed examples and stays within [0, 1]', () => {
  assert.equal(hash(0, 0), 0.04567248654683877);
  assert.equal(hash(1, 0), 0.2921179184438935);
  for (let i = -50; i < 50; i++) {
    const v = hash(i * 97, i * -31);
    assert.ok(v >= 0 && v <= 1);
  }
});

test('the point grid answers as a scan of every point would, across cell borders and at exactly r', () => {
  const random = rng(77);
  const points = Array.from({ length: 300 }, () => ({ x: random() * 2000, y: random() * 1500 }));
  const grid = pointGrid(24);
  for (const p of points) grid.add(p);
  const scan = (x, y, r) => points.some((q) => (q.x - x) ** 2 + (q.y - y) ** 2 < r * r);
  for (let i = 0; i < 3000; i++) {
    const x = random() * 2000;
    const y = random() * 1500;
    for (const r of [1, 12, 24]) assert.equal(grid.near(x, y, r), scan(x, y, r), `${x},${y} r=${r}`);
  }
  // A point exactly r away is not nearer than r; one just inside it is, even in the next cell over.
  const edge = pointGrid(24);
  edge.add({ x: 47.5, y: 10 });
  assert.equal(edge.near(23.5, 10, 24), false);
  assert.equal(edge.near(23.6, 10, 24), true);
  assert.throws(() => edge.near(0, 0, 25), RangeError);
});

test('the fence has 40 segments with gates from 976 to 1040 top and bottom', () => {
  const segs = campFenceSegments();
  assert.equal(segs.length, 40);
  const horizontal = segs.filter((s) => s.y1 === s.y2);
  assert.equal(horizontal.length, 16);
  for (const s of horizontal) {
    assert.ok(Math.abs(Math.abs(s.x2 - s.x1) - 39.5) < 1e-9);
    assert.ok(Math.max(s.x1, s.x2) <= 976 || Math.min(s.x1, s.x2) >= 1040);
  }
  assert.ok(segs.filter((s) => s.x1 === s.x2).every((s) => Math.abs(s.y2 - s.y1 - 25) < 1e-9));
  assert.ok(!atCampFence({ x: 1008, y: 804 }), 'gate gap');
  assert.ok(atCampFence({ x: 900, y: 810 }));
  assert.ok(!atCampFence({ x: 900, y: 814 }), 'distance to the segment, margin 9');
});

test('camp build reservations, each refusal naming its part of the camp', () => {
  const cases = [
    [{ x: 1008, y: 860 }, 'gate', 'north gate corridor'],
    [{ x: 1008, y: 1060 }, 'gate', 'south gate corridor'],
    [{ x: 1008, y: 1180 }, null, 'beyond the corridor'],
    [{ x: 1008, y: 954 }, 'fire', 'camp fire'],
    [{ x: 1100, y: 975 }, 'bed', 'bedroll and garden overlap: the bedroll is asked first'],
    [{ x: 1140, y: 980 }, 'garden', 'garden'],
    [{ x: 1198, y: 1000 }, 'fence', 'on the fence line'],
    [{ x: 1198 + 43, y: 1000 }, null, 'clear of the fence'],
    [{ x: 870, y: 1050 }, null, 'open camp ground'],
  ];
  for (const [p, part, why] of cases) {
    assert.equal(campBuildSpace(p), part === null, why);
    const block = campBuildBlock(p);
    assert.equal(block && (block.kind === 'facility' ? block.id : block.kind), part, why);
    // The zone handed to the preview holds the point it refuses.
    if (block && block.kind !== 'fence') assert.ok(Math.abs(p.x - block.x) < block.hw && Math.abs(p.y - block.y) < block.hh, why);
  }
});

test('camp ground overlap uses each type footprint and ignores non-wild types', () => {
  // A tree's 59-pixel footprint reaches up into the grown ground from below.
  assert.ok(campWildOverlap({ type: 'tree', x: 900, y: 1104 + 8 + 58 }));
  assert.ok(!campWildOverlap({ type: 'rock', x: 900, y: 1104 + 8 + 58 }));
  assert.ok(!campWildOverlap({ type: 'chest', x: 1008, y: 954 }));
  assert.ok(campWildOverlap({ type: 'hive', x: 1008, y: 954 }));
});

test('183 fishing spots, each reachable from a firm beach', () => {
  const spots = fishingSpots();
  assert.equal(spots.length, 183);
  for (const q of spots) {
    const shore = homeShoreAccess(q);
    assert.ok(shore && homeTile(shore.x, shore.y) === W.SAND);
    assert.ok(Math.hypot(q.x - W.beacon.x, q.y - W.beacon.y) > 90);
  }
  assert.equal(homeShoreAccess(W.camp), null, 'land has no shore access');
});

test('fishing positions keep away from other fish and home shelters', () => {
  assert.deepEqual(homeFishPosition({ x: 735, y: 1270 }, [], []), { x: 660, y: 1428 });
  assert.deepEqual(homeFishPosition({ x: 1295, y: 1190 }, [], []), { x: 1404, y: 1404 });
  const other = { type: 'fish', x: 660, y: 1428 };
  const moved = homeFishPosition({ x: 735, y: 1270 }, [other], []);
  assert.ok(Math.hypot(moved.x - 660, moved.y - 1428) >= 60);
  const shelter = { area: 'home', x: 660, y: 1428 };
  const apart = homeFishPosition({ x: 735, y: 1270 }, [], [shelter]);
  assert.ok(Math.hypot(apart.x - 660, apart.y - 1428) >= 65);
  // A shelter elsewhere does not count; the fish itself is not an obstacle.
  const self = { type: 'fish', x: 735, y: 1270 };
  assert.deepEqual(homeFishPosition(self, [self], [{ area: 'pine', x: 660, y: 1428 }]), { x: 660, y: 1428 });
  const crowd = fishingSpots().map((q) => ({ type: 'fish', x: q.x, y: q.y }));
  assert.equal(homeFishPosition({ x: 735, y: 1270 }, crowd, []), null);
});

test('a fish left inland moves to the nearest free spot; with none free it stays', () => {
  const stranded = { id: 1, type: 'fish', x: 700, y: 1200, amount: 99, max: 99, ready: 0 };
  const ok = { id: 2, type: 'fish', x: 660, y: 1428, amount: 99, max: 99, ready: 0 };
  const G = { worlds: { home: { entities: [stranded, ok] } }, shelters: [] };
  normalizeHomeCoast(G);
  assert.ok(homeShoreAccess(stranded));
  assert.ok(Math.hypot(stranded.x - ok.x, stranded.y - ok.y) >= 60);
  assert.deepEqual([ok.x, ok.y], [660, 1428]);

  const crowd = fishingSpots().map((q, i) => ({ id: 100 + i, type: 'fish', x: q.x, y: q.y }));
  const lost = { id: 3, type: 'fish', x: 700, y: 1200 };
  normalizeHomeCoast({ worlds: { home: { entities: [...crowd, lost] } }, shelters: [] });
  assert.deepEqual([lost.x, lost.y], [700, 1200]);
});

test('near the camp and the garden only on the home island', () => {
  const G = { area: 'home', p: { x: 1008, y: 1060 }, build: { farm: true } };
  assert.ok(nearCamp(G));
  G.p = { x: 1117, y: 1040 };
  assert.ok(nearFarm(G));
  G.area = 'pine';
  assert.ok(!nearFarm(G) && !nearCamp(G));
  assert.ok(!nearFarm({ area: 'home', p: { x: 1117, y: 986 }, build: {} }));
});

// The clearing rule stated plainly: each node on the camp ground, in list
// order, moves to the nearest grid point around the camp (ties: smaller y,
// then x) that keeps off the grown camp ground, sand, water, the beacon and
// the landmarks, with no other entity within 28 and no home shelter within 65.
function clearPlainly(list, shelters) {
  const c = W.campClearing;
  const d2 = (a, b) => (a.x - b.x) ** 2 + (a.y - b.y) ** 2;
  for (const node of list) {
    if (!campWildOverlap(node)) continue;
    const spots = [];
    for (let y = W.camp.y - c.reach; y <= W.camp.y + c.reach; y += c.step) {
      for (let x = W.camp.x - c.reach; x <= W.camp.x + c.reach; x += c.step) {
        const q = { x, y };
        if (campWildOverlap({ type: node.type, x, y }) || homeTile(x, y) <= W.SAND) continue;
        if (d2(q, W.beacon) < c.fromBeacon ** 2 || W.landmarks.some((l) => d2(q, l) < c.fromLandmark ** 2)) continue;
        spots.push(q);
      }
    }
    spots.sort((a, b) => d2(a, node) - d2(b, node) || a.y - b.y || a.x - b.x);
    const spot = spots.find((q) => !list.some((o) => o !== node && d2(q, o) < c.fromEntity ** 2)
      && !shelters.some((s) => d2(q, s) < c.fromShelter ** 2));
    if (spot) Object.assign(node, spot);
  }
}

test('clearing a crowded camp ground moves every node where the plain rule puts it', () => {
  const r = rng(9);
  const types = ['tree', 'rock', 'bush', 'fiber', 'herb'];
  const list = [];
  // Most on one point, until the free spots run out; some scattered about the camp.
  for (let i = 0; i < 700; i++) {
    const x = i % 3 ? W.camp.x + 40 : W.camp.x - 300 + r() * 600;
    const y = i % 3 ? W.camp.y + 40 : W.camp.y - 250 + r() * 500;
    list.push({ id: i, type: types[i % types.length], x, y, amount: 1, max: 1, ready: 0 });
  }
  const shelters = [{ area: 'home', x: W.camp.x + 250, y: W.camp.y }, { area: 'pine', x: W.camp.x - 250, y: W.camp.y }];
  const expected = structuredClone(list);
  clearPlainly(expected, shelters.filter((s) => s.area === 'home'));
  const G = { worlds: { home: { entities: list } }, shelters };
  normalizeCampGround(G);
  assert.deepEqual(list, expected);
  assert.ok(list.some((e) => campWildOverlap(e)), 'some were left for want of room');
  assert.ok(list.filter((e) => !campWildOverlap(e)).length > 300, 'most found room');
});
