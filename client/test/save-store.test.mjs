import test from 'node:test';
import assert from 'node:assert/strict';
import { createStore } from '../src/save/store.js';
import { validSave } from '../src/save/index.js';
import { SAVE, slotKey, recoveryKey } from '../src/save/keys.js';
import { LABEL, TEXT } from '../src/save/texts.js';
import { captureWorld } from '../src/sim/state.js';
import { cleanLoot } from '../src/sim/loot.js';
import { memoryStorage, fullStorage, deniedStorage, recorder, freshState, freshText, session } from './save-helpers.mjs';

const NOW = 1_765_900_000_000;
const world = { captureWorld, cleanLoot };

function setup({ storage = memoryStorage(), live = null, more = {} } = {}) {
  const rec = recorder();
  const sess = session(live ? validSave(live) : null, more);
  const store = createStore({ storage, validSave, session: sess, world, report: rec.report, now: () => NOW });
  return { store, storage, rec, sess };
}

const UNREADABLE = '{"seed":1,"time":"broken"';
const stateText = (change = () => {}) => {
  const s = freshState();
  change(s);
  return JSON.stringify(s);
};

test('save writes the live state with its current area stored back, expired loot gone', () => {
  const { store, storage, rec, sess } = setup({ live: freshState() });
  const G = sess.state;
  G.entities = G.entities.filter((e) => e.type !== 'tree'); // a clean-up replaced the live list
  G.worldTime = 1000;
  G.entities.push({ id: 'drop-1-a', type: 'loot', x: 900, y: 900, amount: 1, max: 1, ready: Infinity, expiresAt: 999, loot: { meat: 1 } });

  assert.equal(store.save(), true);
  const saved = JSON.parse(storage.getItem(SAVE));
  assert.equal(saved.savedAt, NOW);
  assert.equal(saved.worlds.home.entities.some((e) => e.type === 'tree' || e.type === 'loot'), false);
  assert.ok(saved.worlds.home.entities.length > 0);
  assert.deepEqual(rec.of('label'), [[LABEL.saved]]);
  assert.equal(store.label, LABEL.saved);
});

test('stored text is plain ASCII and reads back as the same record, Chinese names included', () => {
  const { store, storage, sess } = setup({ live: freshState() });
  sess.state.worlds.sea = { entities: [{ id: 'sea-0', type: 'port', x: 450, y: 1300, amount: 1, max: 1, ready: 0, dest: 'pine', name: '松风岛' }], enemies: [], traps: [], seen: [] };
  sess.state.journey.note = 'a\\u677e \u2028 😀';
  assert.equal(store.save(), true);
  const text = storage.getItem(SAVE);
  assert.match(text, /^[\x20-\x7e]*$/);
  assert.deepEqual(JSON.parse(text), JSON.parse(JSON.stringify(sess.state)));

  const raw = '坏了{"seed":';
  assert.equal(store.storeRecovery(raw, 'load'), true);
  assert.match(storage.getItem(recoveryKey('load')), /^[\x20-\x7e]*$/);
  assert.equal(store.recoveryRaw('load'), raw);
});

test('save writes nothing outside a run, without a state, or while the automatic save awaits deletion', () => {
  for (const more of [{ started: false }, { state: null }, { deletePending: true }]) {
    const { store, storage, rec } = setup({ storage: memoryStorage({ [SAVE]: UNREADABLE }), live: freshState(), more });
    assert.equal(store.save(), false);
    assert.equal(storage.getItem(SAVE), UNREADABLE, JSON.stringify(more));
    assert.equal(store.saveSlot(1), false);
    assert.equal(storage.map.size, 1);
    assert.deepEqual(rec.calls, []);
  }
});

test('storage that throws leaves play running with the failure label', () => {
  for (const [name, storage] of [['full', fullStorage()], ['denied', deniedStorage], ['missing', null]]) {
    const { store, rec, sess } = setup({ storage, live: freshState() });
    assert.equal(store.save(), false, name);
    assert.equal(store.label, LABEL.failed, name);
    assert.equal(store.saveSlot(2), false, name);
    assert.equal(store.readSave(), null, name);
    assert.equal(store.hasSavedProgress(), false, name);
    assert.equal(store.persistState(freshState()), false, name);
    assert.equal(store.storeRecovery('x', 'load'), false, name);
    assert.ok(typeof store.currentProgressRaw() === 'string', `${name}: the live run is still there to export`);
    assert.ok(sess.state.p.hp > 0);
    assert.deepEqual(rec.of('toast'), [], `${name}: the slot stops at the failed ordinary save`);
  }
});

test('saveSlot copies the saved text into the slot and reports a failed slot write', () => {
  const { store, storage, rec } = setup({ live: freshState() });
  assert.equal(store.saveSlot(2), true);
  assert.equal(storage.getItem(slotKey(2)), storage.getItem(SAVE));
  assert.deepEqual(rec.of('toast'), [[`${TEXT.slotSaved}2`]]);
  assert.deepEqual(rec.of('sound'), [['save']]);
  assert.equal(store.saveSlot(4), false);

  const picky = memoryStorage();
  const write = picky.setItem;
  picky.setItem = (k, v) => (k === slotKey(3) ? (() => { throw new Error('full'); })() : write(k, v));
  const second = setup({ storage: picky, live: freshState() });
  assert.equal(second.store.saveSlot(3), false);
  assert.deepEqual(second.rec.of('toast'), [[TEXT.slotFailed]]);
  assert.equal(second.store.label, LABEL.saved, 'the ordinary save itself went through');
});

test('unreadable stored text is kept, counts as progress and is what a restart would replace', () => {
  const { store, storage } = setup({ storage: memoryStorage({ [SAVE]: UNREADABLE, [slotKey(1)]: 'not json' }) });
  assert.equal(store.readSave(), null);
  assert.equal(store.readSlot(1), null);
  assert.equal(store.hasSavedProgress(), true);
  assert.equal(store.save(), false);
  assert.equal(store.currentProgressRaw(), UNREADABLE);
  assert.equal(store.storeRecovery(store.currentProgressRaw(), 'restart'), true);
  assert.equal(store.recoveryRaw('restart'), UNREADABLE);
  assert.equal(storage.getItem(SAVE), UNREADABLE);
  assert.equal(storage.getItem(slotKey(1)), 'not json');
});

test('currentProgressRaw: live run, then automatic save, newest readable slot, backups, any slot text', () => {
  const older = stateText((s) => { s.savedAt = 100; });
  const newer = stateText((s) => { s.savedAt = 200; });
  const envelope = (data) => JSON.stringify({ format: 'conch-cove-recovery', version: 1, reason: 'load', capturedAt: 1, data });
  const restartInner = stateText((s) => { s.time = 7; });
  const loadInner = stateText((s) => { s.time = 9; });
  // Each row: what is stored, and which text must come back.
  const rows = [
    [{}, null],
    [{ [slotKey(2)]: 'junk', [slotKey(3)]: 'junk 3' }, 'junk'],
    [{ [slotKey(1)]: 'junk', [recoveryKey('load')]: envelope(loadInner) }, loadInner],
    [{ [recoveryKey('load')]: envelope(loadInner), [recoveryKey('restart')]: envelope(restartInner) }, restartInner],
    [{ [recoveryKey('restart')]: envelope('junk'), [recoveryKey('load')]: envelope(loadInner) }, loadInner],
    [{ [slotKey(1)]: older, [slotKey(2)]: 'junk', [slotKey(3)]: newer, [recoveryKey('restart')]: envelope(restartInner) }, newer],
    [{ [slotKey(1)]: older, [slotKey(2)]: stateText((s) => { s.savedAt = 100; s.time = 0; }) }, older],
    // Of the newest slot's run, the furthest one, whatever the clock said when it was saved.
    [{ [slotKey(1)]: stateText((s) => { s.savedAt = 100; s.time = 3; }), [slotKey(2)]: newer }, stateText((s) => { s.savedAt = 100; s.time = 3; })],
    [{ [slotKey(1)]: stateText((s) => { s.savedAt = 50; s.time = 900; }), [slotKey(3)]: stateText((s) => { s.savedAt = 100; s.time = 3; }), [slotKey(2)]: newer },
      stateText((s) => { s.savedAt = 50; s.time = 900; })],
    // Another run's slot with more play does not count against the newest run.
    [{ [slotKey(1)]: stateText((s) => { s.savedAt = 50; s.time = 900; s.journey.id = 'run-other'; }), [slotKey(2)]: newer }, newer],
    [{ [SAVE]: UNREADABLE, [slotKey(1)]: newer }, UNREADABLE],
  ];
  for (const [stored, want] of rows) {
    assert.equal(setup({ storage: memoryStorage(stored) }).store.currentProgressRaw(), want, Object.keys(stored).join());
  }
  const { store, sess } = setup({ storage: memoryStorage({ [SAVE]: newer }), live: freshState() });
  sess.state.entities = [];
  const live = JSON.parse(store.currentProgressRaw());
  assert.deepEqual(live.worlds.home.entities, [], 'the live lists are stored back first');
  assert.equal(live.savedAt, undefined);
});

test('recovery envelopes: written with read-back, read only when well formed', () => {
  const { store, storage } = setup();
  assert.equal(store.storeRecovery(null, 'restart'), true);
  assert.equal(storage.map.size, 0, 'nothing to back up writes nothing');

  const inner = freshText();
  assert.equal(store.storeRecovery(inner, 'whatever'), true);
  assert.deepEqual(JSON.parse(storage.getItem(recoveryKey('load'))),
    { format: 'conch-cove-recovery', version: 1, reason: 'load', capturedAt: NOW, data: inner });
  assert.ok(store.readRecovery('load'));
  assert.equal(store.readRecovery('restart'), null);

  for (const bad of ['{', '{"format":"other","data":"x"}', '{"format":"conch-cove-recovery","data":{}}']) {
    storage.setItem(recoveryKey('restart'), bad);
    assert.equal(store.recoveryRaw('restart'), null, bad);
  }
  assert.equal(store.hasSavedProgress(), true);
});

test('writes that replace progress fail when storage does not give back what was written', () => {
  const lossy = memoryStorage();
  lossy.setItem = (k, v) => void lossy.map.set(k, v.slice(0, 100));
  const { store } = setup({ storage: lossy });
  assert.equal(store.storeRecovery(freshText(), 'load'), false);
  const state = freshState();
  assert.equal(store.persistState(state), false);
  assert.equal(state.savedAt, NOW);
  assert.equal(lossy.map.size, 0, 'a write that did not read back is undone');

  // What was stored before a failed write is stored after it, unchanged.
  const kept = { [SAVE]: stateText((s) => { s.time = 77; }), [recoveryKey('load')]: 'older backup' };
  const shortening = memoryStorage(kept);
  const write = shortening.setItem;
  // New text comes back cut short; putting the old text back works.
  shortening.setItem = (k, v) => write(k, v === kept[k] ? v : v.slice(0, 200));
  const { store: s2 } = setup({ storage: shortening });
  assert.equal(s2.persistState(freshState()), false);
  assert.equal(s2.storeRecovery(freshText(), 'load'), false);
  assert.deepEqual(Object.fromEntries(shortening.map), kept);

  const ok = setup();
  assert.equal(ok.store.persistState(freshState()), true);
  assert.equal(ok.store.readSave().savedAt, NOW);
});

test('readable slots and backups are checked once per stored text, and again when it changes', () => {
  let checks = 0;
  const counting = (v) => validSave(v);
  counting.accepted = (v) => {
    checks++;
    return validSave.accepted(v);
  };
  const storage = memoryStorage({ [slotKey(1)]: freshText(), [slotKey(2)]: UNREADABLE });
  const store = createStore({ storage, validSave: counting, session: session(), world });
  store.storeRecovery(freshText(), 'restart');
  const look = () => [store.slotReadable(1), store.slotReadable(2), store.slotReadable(3), store.recoveryReadable('restart'), store.recoveryReadable('load')];
  assert.deepEqual(look(), [true, false, false, true, false]);
  const first = checks;
  assert.deepEqual(look(), [true, false, false, true, false]);
  assert.equal(checks, first, 'a second look reads nothing again');
  storage.setItem(slotKey(1), UNREADABLE);
  storage.setItem(slotKey(3), stateText((s) => { s.time = 500; }));
  assert.deepEqual(look(), [false, false, true, true, false]);
});

// Two pages of one browser share one storage; each page has its own store.
function twoPages(stored = freshText()) {
  const storage = memoryStorage({ [SAVE]: stored });
  const page = () => {
    const rec = recorder();
    const sess = session(null);
    const store = createStore({ storage, validSave, session: sess, world, report: rec.report, now: () => NOW });
    return { store, rec, sess, play() { sess.state = store.claimSave(); sess.started = true; } };
  };
  return { storage, a: page(), b: page() };
}

test('a page never saves over progress another page stored meanwhile; its own run becomes the before-load backup', () => {
  const others = [
    ['saved newer progress', (storage) => storage.setItem(SAVE, stateText((s) => { s.time = 900; }))],
    ['deleted the automatic save', (storage) => storage.removeItem(SAVE)],
    ['stored text that cannot be read', (storage) => storage.setItem(SAVE, UNREADABLE)],
  ];
  for (const [what, other] of others) {
    const { storage, a } = twoPages();
    a.play();
    a.sess.state.time = 50;
    assert.equal(a.store.save(), true, what);
    other(storage);
    const theirs = storage.getItem(SAVE);
    a.sess.state.time = 60;
    assert.equal(a.store.save(), false, what);
    assert.equal(storage.getItem(SAVE), theirs, `${what}: left as the other page stored it`);
    assert.equal(a.store.readRecovery('load').time, 60, what);
    assert.equal(a.store.label, LABEL.elsewhere, what);
    assert.deepEqual(a.rec.of('elsewhere'), [[true]], what);

    // Later saves of this page keep its backup current and still leave the save alone.
    a.sess.state.time = 70;
    assert.equal(a.store.save(), false, what);
    assert.equal(a.store.saveSlot(1), false, what);
    assert.equal(storage.getItem(SAVE), theirs, what);
    assert.equal(a.store.readRecovery('load').time, 70, what);
    assert.equal(a.rec.of('elsewhere').length, 1, `${what}: the player is told once`);
  }
});

test('stepping aside: told at once by the storage event, another page\'s backup kept, taking up the newer save ends it', () => {
  const { storage, a, b } = twoPages();
  a.play();
  b.play();
  assert.equal(a.store.checkOwner(), false, 'nothing changed yet');
  b.sess.state.time = 300;
  assert.equal(b.store.save(), true);
  assert.equal(a.store.checkOwner(), true);
  assert.equal(a.store.checkOwner(), false, 'already aside');
  assert.deepEqual(a.rec.of('elsewhere'), [[true]]);
  assert.equal(b.store.readSave().time, 300);

  // A backup written by another page is not replaced by this page's saves.
  b.store.storeRecovery(stateText((s) => { s.time = 5; }), 'load');
  a.sess.state.time = 80;
  a.store.save();
  assert.equal(a.store.readRecovery('load').time, 5);

  // The page takes up the newer save and plays on from it.
  a.sess.state = a.store.claimSave();
  assert.equal(a.sess.state.time, 300);
  assert.equal(a.store.elsewhere, false);
  a.sess.state.time = 310;
  assert.equal(a.store.save(), true);
  assert.equal(a.store.label, LABEL.saved);
  // ... and now the other page is the one that steps aside.
  assert.equal(b.store.save(), false);
  assert.equal(storage.getItem(SAVE), a.store.rawSave(SAVE));
});

test('a page whose backup cannot be written says so, and a run written by this page stays its own', () => {
  const { storage, a } = twoPages();
  a.play();
  storage.setItem(SAVE, stateText((s) => { s.time = 900; }));
  const write = storage.setItem;
  storage.setItem = () => { throw new DOMException('quota', 'QuotaExceededError'); };
  assert.equal(a.store.save(), false);
  assert.deepEqual(a.rec.of('elsewhere'), [[false]]);
  storage.setItem = write;

  // A new run written on purpose (a load, a new adventure) belongs to the page that wrote it.
  const fresh = freshState();
  assert.equal(a.store.persistState(fresh), true);
  a.sess.state = validSave(fresh);
  assert.equal(a.store.elsewhere, false);
  a.sess.state.time = 310;
  assert.equal(a.store.save(), true);
});
