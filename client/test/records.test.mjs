// Run records: the best-of merge, the three orders, the store's validity
// rules at their edges, failing storage, once-per-moment remembering and the
// provider contract.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  HISTORY_KEY, createStore, mergeRecords, sortRecords, validRecord, recordFromState, rememberRun,
  providers, registerOnlineProvider, localProvider,
} from '../src/journey.js';
import { RECORD_ERRORS as E } from '../src/data/records.js';
import { memoryStorage, fullStorage, deniedStorage, freshState } from './save-helpers.mjs';

const NOW = 1_765_900_000_000;
const rec = (over = {}) => ({
  id: 'run-a', seed: 7, seconds: 100, gathered: 10, kills: 1, hunted: 0, deaths: 0,
  rescued: false, outcome: 'defeat', updatedAt: NOW, startedAt: NOW - 1000, ...over,
});
const storeText = (records, extra = {}) => JSON.stringify({ version: 1, records, ...extra });
const stored = (storage) => JSON.parse(storage.getItem(HISTORY_KEY)).records;

test('a later submission of the same run keeps the best of both', () => {
  const cases = [
    {
      name: 'defeat at 300 s, then a restart from an earlier save with more gathered',
      old: rec({ seconds: 300, gathered: 40 }),
      next: rec({ seconds: 250, gathered: 55, outcome: 'restart', updatedAt: NOW + 5 }),
      want: { seconds: 300, gathered: 55, outcome: 'restart', updatedAt: NOW + 5, rescued: false },
    },
    {
      name: 'once rescued, a later restart stays rescued',
      old: rec({ rescued: true, outcome: 'rescued', kills: 9 }),
      next: rec({ outcome: 'restart', kills: 2, deaths: 3 }),
      want: { rescued: true, outcome: 'restart', kills: 9, deaths: 3 },
    },
    {
      name: 'seed and start time follow the newer record',
      old: rec({ seed: 1, startedAt: 5, hunted: 4 }),
      next: rec({ seed: 2, startedAt: 6, hunted: 1 }),
      want: { seed: 2, startedAt: 6, hunted: 4 },
    },
  ];
  for (const c of cases) {
    const storage = memoryStorage();
    const store = createStore(storage);
    assert.equal(store.submit(c.old).ok, true, c.name);
    const result = store.submit(c.next);
    assert.equal(result.ok, true, c.name);
    const [only, ...rest] = stored(storage);
    assert.equal(rest.length, 0, c.name);
    for (const [k, v] of Object.entries(c.want)) assert.equal(only[k], v, `${c.name}: ${k}`);
    assert.deepEqual(mergeRecords(c.old, c.next), only, c.name);
  }
});

test('three orders, larger first, ties by seconds, gathered, then the latest', () => {
  const list = [
    rec({ id: 'a', seconds: 500, gathered: 5, kills: 9 }),
    rec({ id: 'b', seconds: 900, gathered: 5, kills: 1 }),
    rec({ id: 'c', seconds: 500, gathered: 50, kills: 1 }),
    rec({ id: 'd', seconds: 500, gathered: 5, kills: 1, updatedAt: NOW + 1 }),
  ];
  const cases = [
    ['seconds', ['b', 'c', 'd', 'a']],
    ['gathered', ['c', 'b', 'd', 'a']],
    ['kills', ['a', 'b', 'c', 'd']],
    ['anything else', ['b', 'c', 'd', 'a']],
    [undefined, ['b', 'c', 'd', 'a']],
  ];
  for (const [measure, ids] of cases) {
    assert.deepEqual(sortRecords(list, measure).map((r) => r.id), ids, String(measure));
  }
  assert.deepEqual(list.map((r) => r.id), ['a', 'b', 'c', 'd'], 'the input is not reordered');
});

test('the store is read whole or not at all, and unreadable text is never written over', async () => {
  const hundred = Array.from({ length: 100 }, (_, i) => rec({ id: `r-${i}`, seconds: 1000 + i }));
  const cases = [
    { name: '100 records', text: storeText(hundred), ok: true },
    { name: '101 records', text: storeText([...hundred, rec({ id: 'r-x' })]), ok: false },
    { name: '90-character id', text: storeText([rec({ id: 'a'.repeat(90) })]), ok: true },
    { name: '91-character id', text: storeText([rec({ id: 'a'.repeat(91) })]), ok: false },
    { name: 'id with an underscore', text: storeText([rec({ id: 'run_1' })]), ok: false },
    { name: 'version 2', text: storeText([rec()], { version: 2 }), ok: false },
    { name: 'not JSON', text: '{"version":1,', ok: false },
    { name: 'records not a list', text: JSON.stringify({ version: 1, records: {} }), ok: false },
    { name: 'a fractional count', text: storeText([rec({ gathered: 2.5 })]), ok: false },
    { name: 'a count past the bound', text: storeText([rec({ kills: 1_000_000_001 })]), ok: false },
    { name: 'an unknown outcome', text: storeText([rec({ outcome: 'won' })]), ok: false },
    { name: 'updatedAt at the bound', text: storeText([rec({ updatedAt: 9_000_000_000_000 })]), ok: false },
    { name: 'updatedAt just below', text: storeText([rec({ updatedAt: 8_999_999_999_999 })]), ok: true },
  ];
  for (const c of cases) {
    const storage = memoryStorage({ [HISTORY_KEY]: c.text });
    const store = createStore(storage);
    const read = store.read();
    assert.equal(read.error, c.ok ? null : E.unreadable, c.name);
    const listed = await store.list();
    assert.equal(listed.error, read.error, c.name);
    const result = store.submit(rec({ id: 'new-run', seconds: 5000 }));
    if (c.ok) {
      assert.equal(result.ok, true, c.name);
      continue;
    }
    assert.deepEqual(result, { ok: false, error: E.unreadable }, c.name);
    assert.deepEqual(read.records, [], c.name);
    assert.equal(storage.getItem(HISTORY_KEY), c.text, `${c.name}: stored text untouched`);
  }
});

test('a full list keeps the 100 longest runs; a shorter newcomer is accepted and drops out', () => {
  const hundred = Array.from({ length: 100 }, (_, i) => rec({ id: `r-${i}`, seconds: 1000 + i }));
  const storage = memoryStorage({ [HISTORY_KEY]: storeText(hundred) });
  const store = createStore(storage);
  assert.equal(store.submit(rec({ id: 'short', seconds: 10 })).ok, true);
  assert.equal(stored(storage).some((r) => r.id === 'short'), false);
  assert.equal(store.submit(rec({ id: 'long', seconds: 99999 })).ok, true);
  const after = stored(storage);
  assert.equal(after.length, 100);
  assert.equal(after[0].id, 'long');
  assert.equal(after.some((r) => r.id === 'r-0'), false, 'the shortest run made room');
});

test('submissions that cannot be kept fail with their text and leave the store as it was', () => {
  const before = storeText([rec()]);
  const echoWrong = memoryStorage({ [HISTORY_KEY]: before });
  echoWrong.getItem = (k) => (k === HISTORY_KEY && echoWrong.map.get(k) !== before ? 'garbled' : echoWrong.map.get(k) ?? null);
  const cases = [
    { name: 'storage full', storage: fullStorage({ [HISTORY_KEY]: before }), error: E.unstored, kept: true },
    { name: 'storage denied', storage: deniedStorage, error: E.unreadable },
    { name: 'write does not read back', storage: echoWrong, error: E.unstored },
  ];
  for (const c of cases) {
    const result = createStore(c.storage).submit(rec({ id: 'other' }));
    assert.deepEqual(result, { ok: false, error: c.error }, c.name);
    if (c.kept) assert.equal(c.storage.map.get(HISTORY_KEY), before, `${c.name}: store unchanged`);
  }
  const storage = memoryStorage();
  assert.deepEqual(createStore(storage).submit(rec({ seconds: -1 })), { ok: false, error: E.invalid });
  assert.equal(storage.getItem(HISTORY_KEY), null);
});

test('a record built from a state clamps its numbers and counts the fall', () => {
  const G = freshState();
  Object.assign(G, { time: 1000.9, seed: 42, won: false });
  Object.assign(G.stats, { gathered: 12.7, kills: -3, hunted: NaN, deaths: 2 });
  G.journey.startedAt = 9e15;
  const cases = [
    ['defeat', { deaths: 3, outcome: 'defeat', rescued: false }],
    ['rescued', { deaths: 2, outcome: 'rescued', rescued: true }],
    ['restart', { deaths: 2, outcome: 'restart', rescued: false }],
    ['nonsense', { deaths: 2, outcome: 'restart', rescued: false }],
  ];
  for (const [outcome, want] of cases) {
    const r = recordFromState(G, outcome, NOW);
    assert.ok(validRecord(r), outcome);
    assert.deepEqual({ deaths: r.deaths, outcome: r.outcome, rescued: r.rescued }, want, outcome);
    assert.deepEqual([r.id, r.seed, r.seconds, r.gathered, r.kills, r.hunted, r.updatedAt],
      [G.journey.id, 42, 1000, 12, 0, 0, NOW], outcome);
  }
  const legacy = freshState();
  delete legacy.journey;
  legacy.savedAt = NOW;
  assert.equal(recordFromState(legacy, 'defeat', NOW).id, `legacy-${legacy.seed}`);
});

test('remembering a run writes each moment once and retries after a failure', () => {
  let writes = 0;
  const storage = memoryStorage();
  const setItem = storage.setItem;
  storage.setItem = (k, v) => {
    writes += 1;
    setItem(k, v);
  };
  const store = createStore(storage);
  const G = freshState();
  G.time = 480;
  assert.equal(rememberRun(store, 'defeat', G, NOW).ok, true);
  assert.deepEqual(rememberRun(store, 'defeat', G, NOW + 1), { ok: true, written: false });
  assert.equal(writes, 1, 'the same fall at the same moment writes once');
  G.stats.deaths = 1;
  assert.equal(rememberRun(store, 'defeat', G, NOW + 2).ok, true);
  assert.equal(writes, 2, 'a later fall writes again');

  const failing = createStore(fullStorage());
  const H = freshState();
  H.time = 10;
  assert.deepEqual(rememberRun(failing, 'restart', H, NOW), { ok: false, error: E.unstored });
  assert.equal(H.journey.recordedSignature, undefined, 'no signature for a failed write');
  assert.deepEqual(rememberRun(store, 'restart', null), { ok: false, error: null });
});

test('providers: the closed online board, the local one, registration', async () => {
  assert.equal(providers.online.available, false);
  assert.deepEqual(await providers.online.list({}), { records: [], status: 'unavailable' });
  assert.deepEqual(await providers.online.submit(rec()), { ok: false, status: 'unavailable' });

  const local = localProvider(createStore(memoryStorage()));
  const pending = local.submit(rec());
  assert.ok(pending instanceof Promise);
  assert.equal((await pending).ok, true);
  assert.deepEqual((await local.list({ limit: 0 })).records.map((r) => r.id), ['run-a']);

  for (const bad of [null, {}, { list: async () => ({}) }, { submit: async () => ({}) }]) {
    assert.throws(() => registerOnlineProvider(bad), { message: 'A leaderboard provider requires list and submit' });
  }
  const original = providers.online;
  try {
    const seen = [];
    registerOnlineProvider({ list: async (o) => seen.push(o) && { records: [] }, submit: async (r) => seen.push(r.id) && { ok: true } });
    assert.equal(providers.online.available, true);
    await providers.online.list({ sort: 'kills' });
    await providers.online.submit(rec());
    assert.deepEqual(seen, [{ sort: 'kills' }, 'run-a']);
  } finally {
    providers.online = original;
  }
});
