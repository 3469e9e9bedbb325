import test from 'node:test';
import assert from 'node:assert/strict';
import { durableIsNewer, printOf, createDurable, followedStorage, restoreDurable } from '../src/save/durable.js';
import { memoryStorage, freshState } from './save-helpers.mjs';

const state = (change) => {
  const s = freshState();
  s.journey.id = 'run-a';
  change(s);
  return JSON.stringify(s);
};
const envelope = (capturedAt) => JSON.stringify({ format: 'conch-cove-recovery', version: 1, reason: 'load', capturedAt, data: state(() => {}) });
const UNREADABLE = '{"seed":1,"time":';

test('the durable copy replaces only a text the game wrote there before it, or nothing at all', () => {
  const at = (savedAt, time = 100) => state((s) => { s.time = time; s.savedAt = savedAt; });
  const written = [at(1000), at(2000), at(3000)];
  const record = { text: written[2], prints: written.map(printOf) };
  const cases = [
    ['local storage lost the key', null, record, true],
    ['the same text', written[2], record, false],
    ['no durable copy', written[0], undefined, false],
    ['an earlier write of the game', written[0], record, true],
    ['an earlier write with more progress', at(2000, 100), { text: at(3000, 5), prints: [printOf(at(2000, 100)), printOf(at(3000, 5))] }, true],
    ['the latest write edited by hand, same length', written[2].replace('"hp":100', '"hp":101'), record, false],
    ['text the game never wrote there (an edit, an older browser)', at(500), record, false],
    ['text that cannot be read', UNREADABLE, record, false],
    ['an earlier backup envelope', envelope(10), { text: envelope(20), prints: [printOf(envelope(10)), printOf(envelope(20))] }, true],
  ];
  for (const [name, local, rec, wins] of cases) assert.equal(durableIsNewer(local, rec), wins, name);
  assert.notEqual(printOf(at(1000)), printOf(at(1001)), 'each save time marks its text');
  assert.notEqual(printOf(envelope(10)), printOf(envelope(11)));
});

// An IndexedDB database in memory, as much of one as the copy uses; each
// transaction completes on a later turn, as a real one does.
function memoryDB({ fail = () => false } = {}) {
  const data = new Map();
  const db = { data, transactions: [] };
  db.transaction = (name, mode, options) => {
    const ops = [];
    const tx = { mode, options, ops };
    db.transactions.push(tx);
    const request = (result) => {
      const r = {};
      setTimeout(() => r.onsuccess?.({ target: r }), 0);
      Object.defineProperty(r, 'result', { get: result });
      return r;
    };
    tx.objectStore = () => ({
      put: (value, key) => ops.push(['put', key, value]),
      delete: (key) => ops.push(['delete', key]),
      getAllKeys: () => request(() => [...data.keys()]),
      getAll: () => request(() => [...data.values()]),
    });
    setTimeout(() => {
      if (fail(ops)) return tx.onerror?.();
      for (const [op, key, value] of ops) {
        if (op === 'put') data.set(key, value);
        else data.delete(key);
      }
      tx.oncomplete?.();
    }, 5);
    return tx;
  };
  return db;
}

test('writes follow local storage in order, strictly durable, only the newest text of a key while one is on its way', async () => {
  const db = memoryDB();
  const durable = createDurable(Promise.resolve(db));
  const local = memoryStorage();
  const storage = followedStorage(local, durable, ['conch-cove-v1', 'conch-cove-v1-manual-1']);
  storage.setItem('conch-cove-v1', 'a');
  storage.setItem('conch-cove-v1', 'b');
  storage.setItem('conch-cove-v1', 'c');
  storage.setItem('conch-cove-v1-manual-1', 's');
  storage.setItem('conch-cove-audio-v1', 'loud');
  assert.equal(await durable.settled(), true);
  assert.deepEqual(Object.fromEntries([...db.data].map(([k, v]) => [k, v.text])), { 'conch-cove-v1': 'c', 'conch-cove-v1-manual-1': 's' });
  assert.deepEqual(db.data.get('conch-cove-v1').prints, ['a', 'b', 'c'].map(printOf), 'texts overtaken on the way are marked too');
  assert.deepEqual(local.getItem('conch-cove-audio-v1'), 'loud');
  assert.ok(db.transactions.length <= 2, 'texts waiting together go in one transaction');
  assert.ok(db.transactions.every((t) => t.mode === 'readwrite' && t.options?.durability === 'strict'));

  storage.removeItem('conch-cove-v1-manual-1');
  assert.equal(await durable.settled(), true);
  assert.deepEqual([...db.data.keys()], ['conch-cove-v1']);
});

test('a failed or missing database is reported once settled, and local storage works on', async () => {
  for (const opened of [Promise.resolve(null), Promise.reject(new Error('denied')), Promise.resolve(memoryDB({ fail: () => true }))]) {
    const durable = createDurable(opened);
    const local = memoryStorage();
    followedStorage(local, durable, ['k']).setItem('k', 'v');
    assert.equal(local.getItem('k'), 'v');
    assert.equal(await durable.settled(), false);
  }
});

test('on start, what local storage lost comes back from the durable copy; the rest stays as it is', async () => {
  const db = memoryDB();
  const old = state((s) => { s.savedAt = 1; });
  const last = state((s) => { s.savedAt = 2; });
  const record = { text: last, prints: [printOf(old), printOf(last)] };
  for (const k of ['conch-cove-v1', 'conch-cove-v1-manual-1', 'conch-cove-v1-manual-2', 'conch-cove-v1-manual-3']) db.data.set(k, record);
  const local = memoryStorage({ 'conch-cove-v1': old, 'conch-cove-v1-manual-1': last, 'conch-cove-v1-manual-3': UNREADABLE });
  const keys = ['conch-cove-v1', 'conch-cove-v1-manual-1', 'conch-cove-v1-manual-2', 'conch-cove-v1-manual-3'];
  const durable = createDurable(db);
  const back = await restoreDurable(local, durable, keys);
  assert.deepEqual(back, ['conch-cove-v1', 'conch-cove-v1-manual-2']);
  assert.equal(local.getItem('conch-cove-v1'), last);
  assert.equal(local.getItem('conch-cove-v1-manual-1'), last);
  assert.equal(local.getItem('conch-cove-v1-manual-3'), UNREADABLE);

  // The page's next write keeps the marks it found.
  followedStorage(local, durable, keys).setItem('conch-cove-v1', 'next');
  await durable.settled();
  assert.deepEqual(db.data.get('conch-cove-v1').prints, [printOf(old), printOf(last), printOf('next')]);

  // Too late: the game has started reading local storage, so nothing is written under it.
  const late = memoryStorage();
  assert.deepEqual(await restoreDurable(late, createDurable(db), keys, () => false), []);
  assert.equal(late.map.size, 0);
});
