import { test } from 'node:test';
import assert from 'node:assert/strict';
import { fresh, initExpedition, captureWorld, areaId, isHome, ensureHomeWildlife, readyForPlay } from '../src/sim/state.js';
import { tileAt, terrainOf } from '../src/sim/terrain.js';
import { canStand } from '../src/sim/footing.js';
import { areas } from '../src/data/areas.js';
import { run, input } from './tick-fixture.mjs';
import { scatterHome, campWildOverlap, homeTile } from '../src/sim/home.js';
import { itemKeys } from '../src/sim/items.js';
import * as W from '../src/data/world.js';

const SEED = 24785;
const dist = (a, b) => Math.hypot(a.x - b.x, a.y - b.y);

test('two new games with one seed have identical home entities, but different runs', () => {
  const a = fresh(SEED);
  const b = fresh(SEED);
  assert.deepEqual(a.worlds.home.entities, b.worlds.home.entities);
  assert.deepEqual(a.enemies, b.enemies);
  assert.notEqual(a.journey.id, b.journey.id);
  assert.match(a.journey.id, /^run-[0-9a-z]+-[0-9a-z]{1,8}$/);
  assert.notDeepEqual(fresh(SEED + 1).entities, a.entities);
});

test('a new game: the starting record', () => {
  const G = fresh(SEED);
  assert.equal(G.area, 'home');
  assert.equal(G.entities, G.worlds.home.entities);
  assert.equal(G.enemies, G.worlds.home.enemies);
  assert.deepEqual([G.p.x, G.p.y, G.p.hp, G.p.sanity, G.p.wet], [1038, 989, 100, 100, 0]);
  assert.deepEqual(Object.keys(G.bag), itemKeys);
  assert.equal(itemKeys.length, 33);
  assert.deepEqual([G.bag.berry, G.bag.seed, G.bag.wood], [3, 3, 0]);
  assert.deepEqual(Object.keys(G.cellar), ['berry', 'fish', 'meat', 'mushroom', 'meal', 'venison', 'stew', 'honey', 'jerky', 'salt']);
  assert.deepEqual(G.farms, [{}, {}, {}]);
  assert.deepEqual(G.progress, { home: true });
  assert.deepEqual(G.stats, { gathered: 0, kills: 0, nights: 0, deaths: 0, hunted: 0, voyages: 0 });
  assert.deepEqual(G.durability, {});
  assert.equal(G.homecoming, null);
  assert.deepEqual(JSON.parse(JSON.stringify(G)), G, 'survives a JSON round trip');
  const fish = G.entities.filter((e) => e.type === 'fish').map((e) => [e.x, e.y, e.amount]);
  assert.deepEqual(fish, [[660, 1428, 99], [1404, 1404, 99]]);
  const portals = G.entities.filter((e) => e.type === 'portal');
  assert.deepEqual(portals.map((e) => [e.x, e.y]), [[1530, 790]]);
  const chests = G.entities.filter((e) => e.type === 'chest').map((e) => [e.x, e.y]);
  assert.deepEqual(chests, [[425, 887], [1250, 415], [1418, 820]]);
  const residents = G.enemies.map((c) => [c.id, c.type, c.x, c.y, c.hp, c.wander]);
  assert.deepEqual(residents, [
    ['home-hunt-0', 'deer', 750, 1100, 46, 0],
    ['home-hunt-1', 'rabbit', 840, 1200, 22, 1],
    ['home-hunt-2', 'deer', 930, 1100, 46, 2],
    ['home-hunt-3', 'rabbit', 1020, 1200, 22, 3],
  ]);
});

test('the nine supplies and the herb and mushroom patches end just outside the camp ground', () => {
  for (const seed of [SEED, 0, 123456789]) {
    const G = fresh(seed);
    const scattered = scatterHome(seed);
    const supplies = scattered.slice(-(W.guaranteedSupplies.length + W.mineOres.length + 3 + 2)).slice(0, 9);
    supplies.forEach((s, i) => {
      assert.equal(s.x, W.camp.x + W.guaranteedSupplies[i].dx, 'scattered at the camp');
      assert.ok(campWildOverlap(s));
    });
    const moved = [...supplies.map((s) => G.entities.find((e) => e.id === s.id)), ...G.entities.filter((e) => e.id === 10004 || e.id === 10005)];
    assert.equal(moved.length, 11);
    for (const e of moved) {
      assert.ok(!campWildOverlap(e), `${e.type} ${e.id} still on the camp ground`);
      assert.ok(homeTile(e.x, e.y) >= W.GRASS);
      assert.ok(dist(e, W.camp) < 450, 'just outside');
      assert.ok(G.entities.every((o) => o === e || dist(o, e) >= 28), 'on a free place');
    }
    assert.deepEqual(supplies.map((s) => G.entities.find((e) => e.id === s.id).type), W.guaranteedSupplies.map((g) => g.type));
    assert.ok(!G.entities.some(campWildOverlap), 'no natural node on the camp ground');
  }
});

test('the chain is safe on a complete record', () => {
  const G = fresh(SEED);
  const before = JSON.stringify(G);
  initExpedition(G);
  assert.equal(JSON.stringify(G), before);
  const reloaded = initExpedition(JSON.parse(before));
  assert.equal(JSON.stringify(reloaded), before);
  assert.equal(reloaded.entities, reloaded.worlds.home.entities, 'top-level lists rebound to the world');
});

// A record from before there were other areas: one world at the top level.
function olderRecord() {
  return {
    seed: 77,
    savedAt: 1700000000123.9,
    time: 300,
    p: { x: 500, y: 600, hp: 80, hunger: 70, temp: 90, facing: -1, invuln: 0 },
    bag: { wood: 5, stone: -2, berry: 1, fish: 0, meal: 0, ore: 0, part: 1, fiber: 'x' },
    storage: { wood: 9, fish: 4 },
    freshness: { bag: {}, storage: { fish: 100 } },
    cellar: { fish: 2, bogus: 5 },
    tools: { axe: true, pick: true, spear: false },
    durability: { pick: 0, spear: 40, bow: 10 },
    build: { fire: true },
    entities: [
      { id: 0, type: 'tree', x: 1008, y: 960, amount: 8, max: 8, ready: 0 },
      { id: 1, type: 'rock', x: 300, y: 800, amount: 6, max: 6, ready: 0 },
      { id: 2, type: 'chest', x: 1530, y: 790, amount: 1, max: 1, ready: 0 },
      { id: 3, type: 'portal', x: 10, y: 10, amount: 1, max: 1, ready: 0 },
      { id: 4, type: 'portal', x: 20, y: 20, amount: 1, max: 1, ready: 0 },
    ],
    enemies: [{ id: 'home-hunt-1', type: 'rabbit', x: 5, y: 5, homeX: 840, homeY: 1200, hp: 0, hit: 0, attack: 0, wander: 0, ready: 999 }],
    traps: [],
    seen: [],
    stats: { gathered: 4, kills: 1, nights: 1 },
    insideShelter: 's-1-0',
    darkExposure: 8,
    shadowClock: 3,
    staying: true,
    won: true,
    cool: { gather: 0, attack: 0, dash: 0, fish: 0 },
  };
}

test('an older record gains a home world, the extras, residents and three seeds', () => {
  const G = initExpedition(olderRecord());
  assert.equal(G.area, 'home');
  assert.deepEqual([G.p.x, G.p.y], [500, 600], 'the hero keeps his place');
  const home = G.worlds.home;
  assert.equal(G.entities, home.entities);
  // The record's own first portal wins over the extra one.
  assert.deepEqual(home.entities.filter((e) => e.id >= 10000).map((e) => [e.id, e.type]), [
    [10000, 'dock'], [10002, 'coal'], [10003, 'coal'], [10004, 'herb'], [10005, 'mushroom'],
  ]);
  const portals = home.entities.filter((e) => e.type === 'portal');
  assert.deepEqual(portals.map((e) => [e.id, e.x, e.y]), [[3, 1530, 790]], 'only the first portal stays, at the mine');
  const chest = home.entities.find((e) => e.id === 2);
  assert.deepEqual([chest.x, chest.y], [1418, 820]);
  const tree = home.entities.find((e) => e.id === 0);
  assert.ok(!campWildOverlap(tree));
  assert.deepEqual([tree.amount, tree.max], [8, 8]);
  assert.equal(G.bag.seed, 3);
  assert.deepEqual([G.bag.wood, G.bag.stone, G.bag.fiber, G.bag.part], [5, 0, 0, 1]);
  assert.deepEqual(home.enemies.map((c) => c.id), ['home-hunt-1', 'home-hunt-0', 'home-hunt-2', 'home-hunt-3']);
  assert.equal(home.enemies[0].hp, 0, 'a dead resident is left alone');
  assert.deepEqual(G.journey, { id: 'legacy-77', startedAt: 1700000000123 });
  assert.equal(G.staying, false, 'staying ends with the rescue');
  assert.deepEqual([G.insideShelter, G.darkExposure, G.shadowClock], [null, 0, 0]);
  assert.equal(G.worldTime, 300);
});

test('durability: owned without a value is whole, owned at 0 is broken, unowned with a value is 0', () => {
  const G = initExpedition(olderRecord());
  assert.deepEqual(G.durability, { axe: 100, pick: 0, spear: 0 });
  assert.deepEqual([G.tools.axe, G.tools.pick, G.tools.spear], [true, false, false]);
});

test('food in the storage chest moves to the cellar with the older age', () => {
  const G = initExpedition(olderRecord());
  assert.deepEqual([G.cellar.fish, G.storage.fish], [6, 0]);
  assert.equal(G.freshness.cellar.fish ?? 0, 100, 'cellar had no age: storage age 100');
  assert.ok(!('bogus' in G.cellar));

  const R = olderRecord();
  R.freshness.cellar = { fish: 250 };
  initExpedition(R);
  assert.deepEqual([R.cellar.fish, R.storage.fish, R.freshness.cellar.fish, R.freshness.storage.fish], [6, 0, 250, 0]);
});

test('an unknown area falls back to home; a known one is generated from the seed', () => {
  const R = olderRecord();
  R.area = 'atlantis';
  assert.equal(initExpedition(R).area, 'home');
  const G = fresh(SEED);
  G.area = 'tide';
  initExpedition(G);
  assert.equal(G.entities, G.worlds.tide.entities);
  assert.ok(G.entities.every((e) => String(e.id).startsWith('tide-')));
  assert.equal(areaId(G), 'tide');
  assert.ok(!isHome(G));
  assert.equal(areaId(null), 'home');
});

test('a valid stored ending is kept only for its own run', () => {
  const G = fresh(SEED);
  const summary = {
    id: G.journey.id, startedAt: 1, endedAt: 2, seconds: 3, gathered: 4, kills: 5, hunted: 6, deaths: 7,
    voyages: 8, shelters: 9, tools: 10, visited: 1, campBuilt: 2, areas: ['home', 'sea'],
  };
  G.homecoming = { version: 1, summary, step: 2, completed: false, source: 'ghost', extra: 1 };
  initExpedition(G);
  assert.deepEqual(G.homecoming, { version: 1, summary, step: 2, completed: false, source: 'beacon' });
  G.homecoming.summary.id = 'run-other';
  assert.equal(initExpedition(G).homecoming, null);
});

test('capturing the world stores replaced lists back into the current area', () => {
  const G = fresh(SEED);
  G.enemies = G.enemies.filter((c) => c.type === 'deer');
  captureWorld(G);
  assert.equal(G.worlds.home.enemies, G.enemies);
  assert.equal(G.worlds.home.enemies.length, 2);
  ensureHomeWildlife(G);
  assert.equal(G.worlds.home.enemies.length, 4);
});

test('loot from an older record gets an expiry from its drop time; expired loot goes', () => {
  const G = fresh(SEED);
  G.time = 168; // dusk of day 1: 360 s of play have passed
  G.worldTime = 360;
  G.entities.push({ id: 'drop-84-home-hunt-0', type: 'loot', x: 1, y: 1, amount: 1, max: 1, ready: 0, loot: { meat: 3 } });
  G.entities.push({ id: 'drop-1E1-x', type: 'loot', x: 1, y: 1, amount: 1, max: 1, ready: 0 });
  G.entities.push({ id: 'drop-999-x', type: 'loot', x: 1, y: 1, amount: 1, max: 1, ready: 0 });
  G.entities.push({ id: 'gone', type: 'loot', x: 1, y: 1, amount: 1, max: 1, ready: 0, expiresAt: 360 });
  initExpedition(G);
  const loot = Object.fromEntries(G.entities.filter((e) => e.type === 'loot').map((e) => [e.id, e.expiresAt]));
  assert.deepEqual(loot, {
    'drop-84-home-hunt-0': 360 + 432 - 180,
    'drop-1E1-x': 360 + 432 - (360 - 10 * 360 / 168),
    'drop-999-x': 360 + 432,
  });
});

test('a stored facing the animation does not know falls back as a missing one', () => {
  const cases = [
    // [dir, facing, kept dir, kept facing]
    ['back', -1, 'back', -1],
    ['side', 1, 'side', 1],
    [undefined, undefined, undefined, 1],
    ['sideways', 7, undefined, 1],
    [{ x: 1 }, '-1', undefined, 1],
    ['__proto__', null, undefined, 1],
  ];
  for (const [dir, facing, wantDir, wantFacing] of cases) {
    const G = fresh(SEED);
    Object.assign(G.p, { dir, facing });
    initExpedition(G);
    assert.equal(G.p.dir, wantDir, JSON.stringify(dir));
    assert.equal(G.p.facing, wantFacing, String(facing));
  }
});

test('making a record leaves the terrain of the area in play alone', () => {
  const G = fresh(SEED);
  G.area = 'cave';
  readyForPlay(initExpedition(G));
  assert.equal(tileAt(1300, 1300), 0);
  fresh();
  initExpedition(JSON.parse(JSON.stringify(G)));
  assert.equal(tileAt(1300, 1300), 0, 'still the cave wall');
});

test('starting or resuming clears what must not carry over and lays out the area', () => {
  const G = fresh(SEED);
  G.cool = { gather: 0.3, attack: 1, dash: 2, fish: 0.5 };
  Object.assign(G, { dash: 0.2, moving: true, attackAnim: 0.1, area: 'cave' });
  initExpedition(G);
  readyForPlay(G);
  assert.deepEqual(G.cool, { gather: 0, attack: 0, dash: 0, fish: 0 });
  assert.deepEqual([G.dash, G.moving, G.attackAnim], [0, false, 0]);
  assert.equal(tileAt(1300, 1300), 0, 'cave wall where the home island has grass');
  assert.equal(tileAt(360, 1190), 2);
  G.area = 'home';
  readyForPlay(G);
  assert.equal(tileAt(1300, 1300), W.GRASS);
});

test('a hero stored where he cannot stand loads onto the nearest ground he can, and walks from there', () => {
  const cases = [
    // [area, x, y]: water, the map's corners and edges, a rock, a cave wall
    ['home', 5, 5], ['home', 0, 0], ['home', 2016, 1584], ['home', 1038, 1560],
    ['sea', 0, 0], ['sea', 2016, 800],
    ['cave', 0, 0], ['cave', 1300, 1300],
    ['pine', 0, 0], ['tide', 2016, 0], ['ruins', 1000, 1584],
  ];
  const rock = fresh(SEED).entities.find((e) => e.type === 'rock');
  cases.push(['home', rock.x, rock.y]);
  for (const [area, x, y] of cases) {
    const what = `${area} (${x}, ${y})`;
    const G = fresh(SEED);
    Object.assign(G, { area });
    Object.assign(G.p, { x, y });
    initExpedition(G);
    const map = terrainOf(area);
    assert.ok(canStand(G, G.p.x, G.p.y, map), `stands: ${what}`);
    const d = dist(G.p, { x, y });
    for (let r = 0; r < W.ROWS; r++) {
      for (let c = 0; c < W.COLS; c++) {
        const q = { x: c * W.TILE + W.TILE / 2, y: r * W.TILE + W.TILE / 2 };
        if (dist(q, { x, y }) < d) assert.ok(!canStand(G, q.x, q.y, map), `nearest: ${what}, (${q.x}, ${q.y}) is closer`);
      }
    }
    readyForPlay(G);
    const from = { ...G.p };
    const moved = ['w', 'a', 's', 'd'].some((key) => {
      run(G, 0.5, input({ keys: { [key]: true } }));
      return dist(G.p, from) > 10;
    });
    assert.ok(moved, `walks away: ${what}`);
  }
});

test('a hero who stands where he may is left where he is', () => {
  for (const area of ['home', 'sea', 'cave']) {
    const G = fresh(SEED);
    G.area = area;
    const spot = area === 'home' ? W.heroStart : areas.find((a) => a.id === area).spawn ?? { x: 200, y: 200 };
    Object.assign(G.p, spot);
    initExpedition(G);
    assert.deepEqual([G.p.x, G.p.y], [spot.x, spot.y], area);
  }
});
