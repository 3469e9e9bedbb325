// Every record the save rules accept must, once loaded, played and saved,
// give a record they accept again: the game never writes a save it would
// refuse to read.
import test from 'node:test';
import assert from 'node:assert/strict';
import { createSaves, validSave } from '../src/save/index.js';
import { LIMITS } from '../src/save/limits.js';
import { readyForPlay } from '../src/sim/state.js';
import { installPort, resetPort } from '../src/sim/port.js';
import { update } from '../src/sim/tick.js';
import { rng } from '../src/sim/rng.js';
import { valuesAt } from '../src/sim/bounds.js';
import { makeWorld } from '../src/sim/areas.js';
import { areas } from '../src/data/areas.js';
import { DAY } from '../src/data/calendar.js';
import { campChest } from '../src/data/world.js';
import { interact } from '../src/sim/gather.js';
import { attack } from '../src/sim/combat.js';
import { alive, layTrap, spawnEnemy } from '../src/sim/creatures.js';
import { canPlace, placeBuilding } from '../src/sim/shelters.js';
import { withdraw } from '../src/sim/stores.js';
import { ageFood } from '../src/sim/food.js';
import { jumpToDawn, onNewDay } from '../src/sim/time.js';
import { freshState, memoryStorage, session } from './save-helpers.mjs';

const deer = (i) => ({ id: `d-${i}`, type: 'deer', x: 400 + (i % 20) * 10, y: 400 + Math.floor(i / 20) * 10, hp: 30 });
const fill = (list, n, make) => {
  while (list.length < n) list.push(make(list.length));
};

// Changes that push an accepted record to the edge of what the rules allow.
// Each is drawn independently, so the cases also meet in combinations.
const EDGES = [
  ['200 creatures at home, none of them a resident', (s) => {
    s.worlds.home.enemies = [];
    fill(s.worlds.home.enemies, LIMITS.animals.max, deer);
    s.enemies = s.worlds.home.enemies;
  }],
  ['calendar time just under its limit', (s, r) => { s.time = LIMITS.time.max - r() * 0.5; }],
  ['world time just under its limit', (s, r) => { s.worldTime = LIMITS.time.max - r() * 0.5; }],
  ['an older record without a world clock', (s) => { delete s.worldTime; }],
  ['a depleted node due back at the largest amount', (s) => {
    Object.assign(s.worlds.home.entities[0], { amount: 0, max: LIMITS.entityAmount.below - 1, ready: 0 });
  }],
  ['a depleted node whose stored full amount is out of bounds', (s) => {
    Object.assign(s.worlds.home.entities[1], { amount: 0, max: 1e9, ready: 0 });
  }],
  ['the camp fire at its stored limit', (s) => { s.build.fire = true; s.fuel = LIMITS.campFuel.max; }],
  ['the hero on the map edge', (s) => { s.p.x = 0; s.p.y = 0; }],
  ['in the cave', (s) => { s.area = 'cave'; s.p.x = 360; s.p.y = 1190; }],
];

const CASES = 60;
const PLAY_SECONDS = 3;
const DT = 0.05;

function play(G, seconds) {
  const keys = { d: true, s: true };
  const input = { started: true, paused: false, keys, joy: { x: 0, y: 0 }, pointerMove: null };
  for (let t = 0; t < seconds; t += DT) update(G, DT, input);
}

test('accepted, loaded, played and saved gives an accepted record again', () => {
  const names = ['toast', 'sound', 'save', 'burst', 'float', 'heroAction', 'animate', 'clearInput', 'updateUI'];
  installPort(Object.fromEntries(names.map((n) => [n, () => {}])));
  try {
    const r = rng(16);
    for (let i = 0; i < CASES; i++) {
      const record = freshState();
      // The first cases take each change alone, the rest a random mix.
      const chosen = i < EDGES.length ? [EDGES[i]] : EDGES.filter(() => r() < 0.4);
      for (const [, change] of chosen) change(record, r);
      const what = chosen.map(([name]) => name).join(' + ') || 'a fresh record';
      const text = JSON.stringify(record);

      const G = validSave(JSON.parse(text));
      assert.ok(G, `accepted to begin with: ${what}`);
      readyForPlay(G);
      play(G, PLAY_SECONDS);
      const storage = memoryStorage();
      const { store } = createSaves({ storage, session: session(G) });
      assert.equal(store.save(), true, `saved: ${what}`);
      const again = validSave(JSON.parse(storage.getItem('conch-cove-v1')));
      assert.ok(again, `accepted after a save: ${what}`);
    }
  } finally {
    resetPort();
  }
});

// ---- every limit of the table, reached and then grown by play -------------

// A record with something in every bounded place: every area's world, a
// shelter, a trap, a visited chest, a loot bundle, explored tiles.
function richRecord() {
  const s = freshState();
  for (const { id } of areas) if (id !== 'home') s.worlds[id] = makeWorld(id, s.seed);
  for (const w of Object.values(s.worlds)) {
    if (!w.enemies.length) w.enemies.push({ id: 'w', type: 'wolf', x: 600, y: 600, hp: 64, hit: 0, attack: 0, wander: 0 });
    w.traps.push({ x: 1300, y: 760, hits: 2 });
    w.seen.push(1);
  }
  const home = s.worlds.home;
  home.entities.push({ id: 'drop-0-w', type: 'loot', x: 1320, y: 760, amount: 1, max: 1, ready: 0, expiresAt: 400, loot: { meat: 2 } });
  for (const k of ['entities', 'enemies', 'traps', 'seen']) s[k] = home[k];
  s.visited.push('old-chest');
  s.shelters = [{ id: 's-1-0', type: 'hearth', area: 'home', x: 1300, y: 640, hp: 120, fuel: 0, stock: {}, dry: null }];
  return s;
}

// Another entry like a list's first: its own id where it has one.
function copyOf(v, i) {
  if (typeof v === 'string') return `${v}-${i}`;
  if (v === null || typeof v !== 'object') return v;
  const c = structuredClone(v);
  if ('id' in c) c.id = `${c.id}-${i}`;
  return c;
}

// Puts every value at a place of the table at its bound: numbers set to it,
// lists grown to it with copies of their first entry.
function reach(record, at, bound) {
  const keys = at.split('.');
  const last = keys.pop();
  const holders = (keys.length ? valuesAt(record, keys.join('.')) : [record]).filter((h) => h && typeof h === 'object');
  assert.ok(holders.length > 0, `the record has a place ${at}`);
  for (const h of holders) {
    if (last === 'length') {
      assert.ok(h.length > 0, `a list at ${at} to copy from`);
      for (let i = h.length; i < bound; i++) h.push(copyOf(h[0], i));
    } else if (last === '*') {
      for (const k of Object.keys(h)) h[k] = bound;
    } else {
      h[last] = bound;
    }
  }
}

// Loading restores the cave entrance and the home residents: take them out
// of the stored record, keeping each list as full as it was.
function dropRestoredLandmarks(s) {
  const home = s.worlds.home;
  const portal = home.entities.findIndex((e) => e.type === 'portal');
  home.entities[portal] = copyOf(home.entities[0], 'stand-in');
  home.enemies.forEach((c, i) => {
    if (String(c.id).startsWith('home-hunt-')) home.enemies[i] = { ...copyOf(c, 'stray'), homeX: undefined, homeY: undefined };
  });
}

const at = (G, e, dy = 0) => Object.assign(G.p, { x: e.x, y: e.y + dy });
const first = (G, ok) => G.entities.find((e) => e.amount > 0 && ok(e));

// What play adds to the counters and lists, each on the loaded state.
const ACTIONS = [
  ['gathering', (G) => {
    G.tools.axe = true;
    at(G, first(G, (e) => e.type === 'tree'));
    interact(G);
  }],
  ['opening a chest', (G) => {
    G.cool.gather = 0;
    at(G, first(G, (e) => e.type === 'chest'));
    interact(G);
  }],
  ['a kill and its loot', (G) => {
    at(G, { x: 1300, y: 700 });
    const c = G.enemies.find(alive) ?? spawnEnemy(G, 'wolf', 1310, 700);
    Object.assign(c, { x: 1310, y: 700, hp: 1 });
    G.weapon = 'spear';
    G.cool.attack = 0;
    attack(G);
    assert.ok(c.looted, 'the creature fell');
    const loot = G.entities.findLast((e) => e.type === 'loot' && e.amount > 0);
    if (loot) {
      G.cool.gather = 0;
      at(G, loot);
      interact(G);
    }
  }],
  ['laying a trap', (G) => layTrap(G)],
  ['placing a hearth', (G) => {
    at(G, { x: 1300, y: 800 });
    Object.assign(G.bag, { wood: Math.max(G.bag.wood, 5), stone: Math.max(G.bag.stone, 4) });
    const spots = Array.from({ length: 11 }, (_, i) => ({ x: 1150 + 30 * i, y: 860 }));
    const spot = spots.find((q) => canPlace(G, q));
    assert.ok(spot, 'a free spot for a hearth');
    placeBuilding(G, 'hearth', spot);
  }],
  ['taking quest items out of storage', (G) => {
    at(G, campChest, 20);
    withdraw(G, 'part', 'all');
  }],
  ['a day passing', (G) => {
    const dawn = (Math.floor(G.time / DAY) + 1) * DAY;
    if (dawn <= LIMITS.time.max) G.time = Math.max(G.time, dawn - 1);
    play(G, PLAY_SECONDS);
    jumpToDawn(G);
    onNewDay(G);
    ageFood(G, 100 * DAY);
  }],
];

test('every limit of the table, reached in a stored record and grown by loading and play, still saves a record that loads', () => {
  for (const [name, { max, below, at: places }] of Object.entries(LIMITS)) {
    assert.ok(Number.isFinite(max ?? below) && Array.isArray(places), `${name}: a bound and its places`);
  }
  const names = Object.keys(LIMITS).filter((k) => LIMITS[k].at.length);
  try {
    for (const name of names) {
      const { max, below, at: places } = LIMITS[name];
      const bound = max ?? below - 1;
      for (const place of places) {
        const what = `${name} at ${place} = ${bound}`;
        const record = richRecord();
        reach(record, place, bound);
        assert.ok(validSave(JSON.parse(JSON.stringify(record))), `accepted at the limit: ${what}`);
        dropRestoredLandmarks(record);
        const G = validSave(JSON.parse(JSON.stringify(record)));
        assert.ok(G, `accepted without what loading restores: ${what}`);
        assert.ok(G.worlds.home.entities.some((e) => e.type === 'portal'), `the cave entrance is back: ${what}`);
        readyForPlay(G);
        for (const [action, act] of ACTIONS) {
          try {
            act(G);
          } catch (err) {
            err.message = `${action} (${what}): ${err.message}`;
            throw err;
          }
        }
        const storage = memoryStorage();
        const { store } = createSaves({ storage, session: session(G) });
        assert.equal(store.save(), true, `saved: ${what}`);
        assert.ok(validSave(JSON.parse(storage.getItem('conch-cove-v1'))), `accepted after play: ${what}`);
      }
    }
  } finally {
    resetPort();
  }
});
