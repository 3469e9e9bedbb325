import { test, afterEach } from 'node:test';
import assert from 'node:assert/strict';
import { createEnding, cleanEnding, islandDuration } from '../src/sim/ending.js';
import { recover } from '../src/sim/recovery.js';
import { onNewDay } from '../src/sim/time.js';
import { installPort } from '../src/sim/port.js';
import { formatUTC8 } from '../src/sim/utc8.js';
import { state, recorder, resetPort } from './tick-fixture.mjs';

afterEach(resetPort);

const DEPART = Date.UTC(2026, 9, 25, 4, 5, 6);

function played() {
  const G = state({ time: 1000 });
  G.journey = { id: 'run-abc-12345678', startedAt: DEPART - 3_600_000 };
  Object.assign(G.stats, { gathered: 321.7, kills: 4, hunted: 2, deaths: 1, voyages: Infinity });
  G.shelters = [{ type: 'tent' }, { type: 'lodge', hp: 0 }, { type: 'hearth' }, { type: 'icebox' }];
  G.tools = { axe: true, pick: false, bow: true, lantern: true, coat: 1 };
  G.visited = ['a', 'b', 'a', 'c', 'd'];
  Object.assign(G.build, { fire: true, bench: true, wall: false, farm: true, boat: true });
  G.progress = { home: true, ruins: true, sea: true, prism: true, cave: true };
  return G;
}

test('the ending record freezes the run at departure', () => {
  const G = played();
  const e = createEnding(G, DEPART);
  assert.deepEqual(e.summary, {
    id: 'run-abc-12345678', startedAt: DEPART - 3_600_000, endedAt: DEPART, seconds: 1000,
    gathered: 321, kills: 4, hunted: 2, deaths: 1, voyages: 0,
    shelters: 2, tools: 3, visited: 3, campBuilt: 5, areas: ['home', 'cave', 'sea', 'ruins'],
  });
  assert.deepEqual([e.version, e.step, e.completed], [1, 0, false]);
  G.stats.gathered = 9999;
  G.progress.pine = true;
  assert.equal(e.summary.gathered, 321, 'later play does not change it');
  assert.deepEqual(cleanEnding(JSON.parse(JSON.stringify(e)), G.journey.id), e, 'it survives a save and a load');
});

test('unknown start times are recorded as 0', () => {
  for (const journey of [{ id: 'legacy-42', startedAt: DEPART }, { id: 'run-x', startedAt: 9e12 }, { id: 'run-x', startedAt: 1.5 }]) {
    const G = played();
    G.journey = journey;
    assert.equal(createEnding(G, DEPART).summary.startedAt, 0, JSON.stringify(journey));
  }
});

test('a stored ending out of range is dropped whole', () => {
  const G = played();
  const good = createEnding(G, DEPART);
  const spoil = [
    ['step 6', (e) => { e.step = 6; }],
    ['an area twice', (e) => { e.summary.areas = ['home', 'home']; }],
    ['another run', (e) => { e.summary.id = 'run-other'; }],
    ['a fractional count', (e) => { e.summary.kills = 1.5; }],
    ['a date too late', (e) => { e.summary.endedAt = 9e12; }],
  ];
  for (const [what, f] of spoil) {
    const e = structuredClone(good);
    f(e);
    assert.equal(cleanEnding(e, G.journey.id), null, what);
  }
});

test('island duration and UTC+8 dates', () => {
  for (const [units, text] of [[0, '0 天 0 时 0 分'], [1000, '4 天 4 时 0 分'], [1, '0 天 0 时 6 分'], [241.9, '1 天 0 时 6 分'], [NaN, '0 天 0 时 0 分']]) {
    assert.equal(islandDuration(units), text, String(units));
  }
  assert.equal(formatUTC8(0), '1970-01-01 08:00:00 UTC+8');
  assert.equal(formatUTC8(DEPART), '2026-10-25 12:05:06 UTC+8');
  assert.equal(formatUTC8(Date.UTC(2026, 11, 31, 16, 0, 0)), '2027-01-01 00:00:00 UTC+8');
});

test('waking at camp halves ordinary carried items, odd counts losing more', () => {
  const calls = recorder();
  const G = state({ area: 'home', p: { x: 300, y: 400, hunger: 80, hp: 0 } });
  for (const k of Object.keys(G.bag)) G.bag[k] = 0;
  Object.assign(G.bag, { berry: 5, torch: 1, part: 3, prism: 1, wood: 10 });
  G.storage.stone = 7;
  G.dead = true;
  G.deathDelay = 0;
  const time = G.time;
  const losses = recover(G);
  assert.deepEqual(losses, [
    { key: 'wood', before: 10, lost: 5, left: 5 },
    { key: 'berry', before: 5, lost: 3, left: 2 },
    { key: 'torch', before: 1, lost: 1, left: 0 },
  ]);
  assert.deepEqual([G.bag.part, G.bag.prism, G.storage.stone], [3, 1, 7], 'quest items and storage kept');
  assert.deepEqual([G.dead, G.p.hp, G.p.hunger, G.p.temp, G.p.sanity, G.stats.deaths], [false, 75, 80, 85, 65, 1]);
  assert.deepEqual([G.p.x, G.p.y, G.area], [1038, 989, 'home']);
  assert.ok(G.time > time, 'the world moved on');
  assert.deepEqual(calls.toasts(), ['抵达 螺湾 · 南岸营地 · 冒险的起点']);
  assert.equal(recover(G), null, 'only while down');

  // Fallen at night, he is not told at dawn that he made it through; a fall
  // by day leaves the next dawn's words as they are.
  const dawns = [];
  installPort({ toast: (t) => dawns.push(t) });
  for (const time of [200, 100]) {
    const fallen = state({ time, dayAnnounced: 1 });
    fallen.dead = true;
    recover(fallen);
    fallen.time = 240;
    onNewDay(fallen);
  }
  assert.deepEqual(dawns.filter((t) => t.startsWith('第 2 天')), ['第 2 天：天亮了。昨夜虽然倒下，你又重新站了起来。', '第 2 天：你又撑过了一夜。']);

  const hungry = state({ p: { hunger: 20 } });
  hungry.dead = true;
  for (const k of Object.keys(hungry.bag)) hungry.bag[k] = 0;
  assert.deepEqual(recover(hungry), []);
  assert.equal(hungry.p.hunger, 60);
});
