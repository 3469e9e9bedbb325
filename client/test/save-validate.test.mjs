import test from 'node:test';
import assert from 'node:assert/strict';
import { validSave, savedSummary, savedStamp } from '../src/save/index.js';
import { createStore } from '../src/save/store.js';
import { rng } from '../src/sim/rng.js';
import { makeWorld } from '../src/sim/areas.js';
import { freshState, memoryStorage, session } from './save-helpers.mjs';

const filler = (i) => ({ id: `f-${i}`, type: 'tree', x: 100, y: 100, amount: 1, max: 1, ready: 0 });
const fillTo = (list, n, make) => {
  while (list.length < n) list.push(make(list.length));
  list.length = n;
};
const trap = () => ({ x: 50, y: 50, hits: 2 });
const shelter = (more = {}) => ({ id: 's-1765900000000-0', type: 'tent', area: 'home', x: 1200, y: 1200, hp: 180, fuel: 0, stock: {}, dry: null, ...more });

// [name, change to a fresh state, accepted?]
const LIMIT_CASES = [
  ['hero at x 2016', (s) => { s.p.x = 2016; }, true],
  ['hero at x 2017', (s) => { s.p.x = 2017; }, false],
  ['hero at y 1584', (s) => { s.p.y = 1584; }, true],
  ['hero at y 1585', (s) => { s.p.y = 1585; }, false],
  ['3500 entities in a stored world', (s) => fillTo(s.worlds.home.entities, 3500, filler), true],
  ['3501 entities in a stored world', (s) => fillTo(s.worlds.home.entities, 3501, filler), false],
  ['3501 entities in the current lists', (s) => fillTo(s.entities, 3501, filler), false],
  ['499 traps', (s) => { fillTo(s.traps, 499, trap); fillTo(s.worlds.home.traps, 499, trap); }, true],
  ['500 traps', (s) => fillTo(s.worlds.home.traps, 500, trap), false],
  ['bag count 10,000,000', (s) => { s.bag.wood = 10_000_000; }, true],
  ['bag count 10,000,001', (s) => { s.bag.wood = 10_000_001; }, false],
  ['bag count 2.5', (s) => { s.bag.wood = 2.5; }, false],
  ['bag count as text', (s) => { s.bag.wood = '5'; }, false],
  ['bag key outside the catalogue', (s) => { s.bag.gold = 1; }, false],
  ['cellar 6,000,000 and storage 5,000,000 berries', (s) => { s.cellar.berry = 6_000_000; s.storage.berry = 5_000_000; }, false],
  ['cellar 5,000,000 and storage 5,000,000 berries', (s) => { s.cellar.berry = 5_000_000; s.storage.berry = 5_000_000; }, true],
  ['cellar holding a material', (s) => { s.cellar.wood = 1; }, false],
  ['shelter id with letters, digits, hyphens', (s) => { s.shelters = [shelter()]; }, true],
  ['shelter id with an underscore', (s) => { s.shelters = [shelter({ id: 's_1' })]; }, false],
  ['shelter id with a space', (s) => { s.shelters = [shelter({ id: 's 1' })]; }, false],
  ['shelter above its full structure', (s) => { s.shelters = [shelter({ hp: 181 })]; }, false],
  ['shelter in an unknown area', (s) => { s.shelters = [shelter({ area: 'moon' })]; }, false],
  ['shelter stock with a fraction', (s) => { s.shelters = [shelter({ stock: { wood: 1.5 } })]; }, false],
  ['101 shelters', (s) => { s.shelters = Array.from({ length: 101 }, (_, i) => shelter({ id: `s-1-${i}` })); }, false],
  ['world time 1,000,000,000', (s) => { s.worldTime = 1e9; s.time = 1e9; }, true],
  ['world time past the limit', (s) => { s.worldTime = 1e9 + 1; }, false],
  ['negative time', (s) => { s.time = -1; }, false],
  ['200 animals', (s) => fillTo(s.worlds.home.enemies, 200, () => ({ type: 'wolf', x: 1, y: 1, hp: 64 })), true],
  ['201 animals', (s) => fillTo(s.worlds.home.enemies, 201, () => ({ type: 'wolf', x: 1, y: 1, hp: 64 })), false],
  ['a saved phantom', (s) => { s.enemies.push({ type: 'shadow', x: 1, y: 1, hp: 90 }); }, true],
  ['an unknown animal', (s) => { s.enemies.push({ type: 'dragon', x: 1, y: 1, hp: 9 }); }, false],
  ['5545 seen cells', (s) => { s.seen.length = 5545; s.seen.fill(1); }, false],
  ['101 visited chests', (s) => { s.visited = Array.from({ length: 101 }, (_, i) => i); }, false],
  ['two farm plots', (s) => { s.farms.pop(); }, false],
  ['a farm plot that is not a record', (s) => { s.farms[0] = 7; }, false],
  ['camp fuel 10,001', (s) => { s.fuel = 10_001; }, false],
  ['axe durability 101', (s) => { s.durability = { axe: 101 }; }, false],
  ['an unknown entity type', (s) => { s.entities.push({ ...filler(0), type: 'castle' }); }, false],
  ['a port leading nowhere', (s) => { s.entities.push({ ...filler(0), type: 'port', dest: 'moon' }); }, false],
  ['loot expiring past the last possible time', (s) => { s.entities.push({ ...filler(0), type: 'loot', expiresAt: 1e9 + 433 }); }, false],
  ['loot with 1000 of an item', (s) => { s.entities.push({ ...filler(0), type: 'loot', loot: { meat: 1000 } }); }, false],
  ['an entity with 10000 uses', (s) => { s.entities.push({ ...filler(0), amount: 10_000 }); }, false],
  ['a stored world under an unknown area', (s) => { s.worlds.moon = s.worlds.home; }, false],
  ['freshness without storage ages', (s) => { delete s.freshness.storage; }, false],
  ['a negative food age', (s) => { s.freshness.bag.berry = -1; }, false],
  ['kills below zero', (s) => { s.stats.kills = -1; }, false],
  ['health 100.5', (s) => { s.p.hp = 100.5; }, false],
  ['tools as a list', (s) => { s.tools = []; }, false],
  ['no visited list', (s) => { delete s.visited; }, false],
];

test('validSave limits: each boundary accepted or refused', () => {
  for (const [name, change, ok] of LIMIT_CASES) {
    const s = freshState();
    change(s);
    const before = JSON.stringify(s);
    const got = validSave(s);
    assert.equal(got !== null, ok, name);
    if (!ok) assert.equal(JSON.stringify(s), before, `${name}: a refused state is left as given`);
  }
});

test('validSave unwraps the export envelope whatever its version, and takes a bare state', () => {
  assert.ok(validSave({ format: 'conch-cove-save', version: 7, state: freshState() }));
  assert.ok(validSave(freshState()));
  assert.equal(validSave({ format: 'conch-cove-save', version: 2, state: null }), null);
  for (const junk of [null, undefined, 0, 'x', [], {}, [freshState()]]) assert.equal(validSave(junk), null);
});

test('validSave repairs what a JSON round trip or an older save leaves behind', () => {
  const s = freshState();
  s.shelters = [shelter({ fuel: 900 }), shelter({ id: 's-2', fuel: -4, dry: 'soon' }), shelter({ id: 's-3', fuel: null })];
  const port = { id: 'sea-0', type: 'port', x: 450, y: 1300, amount: 1, max: null, ready: null, dest: 'pine', name: '??' };
  const lonePort = { id: 'sea-1', type: 'port', x: 460, y: 1300, amount: 1, max: 1, ready: 0 };
  s.worlds.sea = { entities: [port, lonePort], enemies: [], traps: [], seen: [] };
  const deer = s.worlds.home.enemies[0];
  Object.assign(deer, { hit: null, attack: 'x' });
  delete deer.wander;
  Object.assign(s, { weapon: 'axe', dead: 'yes', won: 1, projectiles: 3 });
  delete s.rescued;

  const got = validSave(s);
  assert.deepEqual(got.shelters.map((x) => [x.fuel, x.dry]), [[600, null], [0, null], [0, null]]);
  const [p, lone] = got.worlds.sea.entities;
  assert.deepEqual([p.name, p.max, p.ready, lone.name], ['松风岛', 1, 0, '码头']);
  const home = got.worlds.home.enemies.find((e) => e.id === deer.id);
  assert.deepEqual([home.hit, home.attack, home.wander], [0, 0, 0]);
  assert.deepEqual([got.weapon, got.dead, got.won, got.rescued, got.projectiles], ['spear', false, false, false, []]);
  assert.equal(validSave({ ...freshState(), weapon: 'bow' }).weapon, 'bow');
});

test('validSave gives loot its expiry and restores endless regrowth lost to JSON', () => {
  const s = freshState();
  s.worldTime = 5000;
  const drop = { id: 'drop-1-x', type: 'loot', x: 900, y: 900, amount: 1, max: 1, ready: Infinity, loot: { meat: 2 } };
  s.entities.push(drop);
  s.worlds.home.entities.push(JSON.parse(JSON.stringify(drop)));
  const got = validSave(JSON.parse(JSON.stringify(s)));
  const loot = got.worlds.home.entities.find((e) => e.type === 'loot');
  assert.equal(loot.ready, 0);
  assert.ok(loot.expiresAt > 5000 && loot.expiresAt <= 5000 + 432);
});

// A state with something in every corner the rules look at.
function richState() {
  const s = freshState();
  s.worlds.pine = JSON.parse(JSON.stringify(makeWorld('pine', s.seed)));
  s.shelters = [shelter({ stock: { wood: 3, meat: 2 }, ages: { meat: 10 } }), shelter({ id: 's-2-1', type: 'dryer', area: 'pine', hp: 140, dry: 30 })];
  s.farms[1] = { at: 12 };
  s.cellar.fish = 4;
  s.durability = { axe: 50 };
  s.tools.axe = true;
  s.entities.push({ id: 'drop-3-a', type: 'loot', x: 900, y: 900, amount: 1, max: 1, ready: null, expiresAt: 300, loot: { hide: 1 } });
  s.traps.push(trap());
  return s;
}

const POOL = [null, -1, 0, 1, 2.5, 1e9 + 1, 1e12, '', 'x', 'home', 'bow', true, false, [], {}, [1, 2], { a: 1 }, Infinity, NaN];

// Walks down a random path and damages one spot of the tree.
function mutate(root, r) {
  let node = root;
  for (;;) {
    const keys = Object.keys(node);
    if (keys.length === 0) break;
    const key = keys[Math.floor(r() * keys.length)];
    const child = node[key];
    if (child && typeof child === 'object' && r() < 0.7) {
      node = child;
      continue;
    }
    const roll = r();
    if (roll < 0.15) delete node[key];
    else if (roll < 0.25 && Array.isArray(node)) node.push(structuredClone(node[Math.floor(r() * node.length)]));
    else node[key] = structuredClone(POOL[Math.floor(r() * POOL.length)]);
    return;
  }
  root[`junk${Math.floor(r() * 3)}`] = POOL[Math.floor(r() * POOL.length)];
}

test('validSave under fuzzing never throws; what it accepts it accepts again unchanged', () => {
  const base = JSON.stringify(richState());
  assert.ok(validSave(JSON.parse(base)), 'the fuzzing base is itself valid');
  const r = rng(20261025);
  let accepted = 0;
  for (let i = 0; i < 400; i++) {
    const value = JSON.parse(base);
    const rounds = 1 + Math.floor(r() * 3);
    for (let k = 0; k < rounds; k++) mutate(value, r);
    let got;
    assert.doesNotThrow(() => { got = validSave(value); }, `iteration ${i}`);
    if (!got) continue;
    accepted++;
    const once = JSON.stringify(got);
    const again = validSave(JSON.parse(once));
    assert.ok(again, `iteration ${i}: an accepted state passes its own rules`);
    assert.equal(JSON.stringify(again), once, `iteration ${i}: accepting it again changes nothing`);
  }
  assert.ok(accepted > 40 && accepted < 380, `both outcomes are exercised (${accepted} accepted)`);
});

test('a stored state is named without loading it exactly as loading it would name it', () => {
  const named = createStore({ storage: memoryStorage(), validSave, session: session(), world: {} });
  const readFirst = createStore({ storage: memoryStorage(), validSave, session: session(), world: {} });
  const line = (s) => s && `${savedSummary(s)} · ${savedStamp(s)}`;
  const agree = (text, what) => {
    const loaded = validSave(JSON.parse(text));
    assert.equal(line(named.briefOf(text)), line(loaded), what);
    readFirst.stateFromRaw(text);
    assert.equal(line(readFirst.briefOf(text)), line(loaded), `${what}, once read whole`);
  };
  const older = (change) => {
    const s = freshState();
    s.savedAt = 1_765_900_000_000;
    delete s.worlds;
    change(s);
    return JSON.stringify(s);
  };
  // Records from before the other islands, which load at home.
  agree(older((s) => { delete s.area; }), 'no area');
  agree(older((s) => { s.area = 'atlantis'; }), 'an unknown area');
  agree(older((s) => { s.area = 'pine'; s.time = 2000; }), 'on another island');
  agree(older((s) => { delete s.savedAt; }), 'no save time');
  agree(JSON.stringify({ format: 'conch-cove-save', version: 2, state: richState() }), 'an export envelope');

  const base = JSON.stringify({ ...richState(), savedAt: 1_765_900_000_000 });
  const r = rng(7);
  for (let i = 0; i < 300; i++) {
    const value = JSON.parse(base);
    for (let k = 1 + Math.floor(r() * 3); k > 0; k--) mutate(value, r);
    agree(JSON.stringify(value), `iteration ${i}`);
  }
});
