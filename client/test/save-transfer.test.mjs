import test from 'node:test';
import assert from 'node:assert/strict';
import { createSaves, validSave, savedSummary, savedStamp, saveTime } from '../src/save/index.js';
import { SAVE, slotKey, recoveryKey } from '../src/save/keys.js';
import { TEXT, LOAD_TEXT, IMPORT_DIALOG } from '../src/save/texts.js';
import { generateTerrain, terrainMap } from '../src/sim/terrain.js';
import { memoryStorage, fullStorage, recorder, freshState, freshText, session } from './save-helpers.mjs';

const NOW = 1_765_900_000_000;
const MiB3 = 3 * 1024 * 1024;

function setup({ storage = memoryStorage(), live = null, more = {} } = {}) {
  const rec = recorder();
  const sess = session(live ? validSave(live) : null, more);
  const { store, transfer } = createSaves({ storage, session: sess, report: rec.report, now: () => NOW });
  return { store, transfer, storage, rec, sess };
}

// A file as the picker hands it over; `read` counts how often it was read.
function file(text, size = Buffer.byteLength(text)) {
  const f = { size, reads: 0, text: async () => { f.reads++; return text; } };
  return f;
}

const padTo = (text, bytes) => text + ' '.repeat(bytes - Buffer.byteLength(text));

test('export of a readable state: envelope, day in the name, JSON type, status line of the open dialog', () => {
  const live = freshState();
  live.time = 480.5;
  for (const [more, statusId] of [[{}, 'saveFileStatus'], [{ restartPending: true }, 'restartStatus'], [{ deletePending: true, restartPending: true }, 'deleteSaveStatus']]) {
    const { transfer, rec } = setup({ live, more });
    assert.equal(transfer.exportSave(), true);
    const [[f]] = rec.of('download');
    assert.equal(f.name, `螺湾长夜-第3天-${NOW}.json`);
    assert.equal(f.type, 'application/json');
    const body = JSON.parse(f.text);
    assert.deepEqual([body.format, body.version], ['conch-cove-save', 2]);
    assert.ok(validSave(body));
    assert.deepEqual(rec.of('message'), [[TEXT.exportedState, statusId]]);
  }
});

test('exporting or reading saves in the middle of a run leaves the terrain of the current area alone', () => {
  const live = freshState();
  live.area = 'cave';
  const { transfer, store } = setup({ live, storage: memoryStorage({ [SAVE]: freshText() }) });
  const cave = generateTerrain('cave');
  assert.equal(transfer.exportSave(), true);
  assert.ok(store.readSave());
  assert.equal(terrainMap(), cave);
});

test('export of unreadable text hands it over unchanged as a raw text file', () => {
  const envelopeJunk = '{"format":"conch-cove-recovery","data":';
  const wrapped = JSON.stringify({ format: 'conch-cove-recovery', version: 1, reason: 'restart', capturedAt: 1, data: 'inner junk' });
  const storage = memoryStorage({ [SAVE]: 'auto junk', [slotKey(2)]: '{"bag":7}', [recoveryKey('load')]: envelopeJunk, [recoveryKey('restart')]: wrapped });
  for (const [source, text] of [['auto', 'auto junk'], ['current', 'auto junk'], ['manual-2', '{"bag":7}'], ['load', envelopeJunk], ['restart', 'inner junk']]) {
    const { transfer, rec } = setup({ storage });
    assert.equal(transfer.exportSave(source), true, source);
    const [[f]] = rec.of('download');
    assert.deepEqual([f.name, f.type, f.text], [`螺湾长夜-原始数据备份-${NOW}.txt`, 'text/plain', text], source);
    assert.deepEqual(rec.of('message'), [[TEXT.exportedRaw, 'saveFileStatus']]);
  }
  assert.equal(storage.getItem(SAVE), 'auto junk', 'exporting leaves the text stored');
});

// An array nested 20,000 deep: JSON reads it, but writing it out again
// overflows the call stack.
function deepText(state = freshState()) {
  const text = JSON.stringify({ ...state, tip: 0 });
  return text.replace('"tip":0', `"tip":${'['.repeat(20_000)}${']'.repeat(20_000)}`);
}

test('a deeply nested value is refused on reading, and its stored text exports raw', () => {
  const deep = deepText();
  assert.equal(validSave(JSON.parse(deep)), null);
  const { store, transfer, rec } = setup({ storage: memoryStorage({ [SAVE]: deep }) });
  assert.equal(store.readSave(), null);
  assert.equal(transfer.exportSave(), true);
  const [[f]] = rec.of('download');
  assert.equal(f.text, deep, 'the stored text is handed over unchanged');
  assert.deepEqual(rec.of('message'), [[TEXT.exportedRaw, 'saveFileStatus']]);
  // The deepest part of a real record stays readable.
  const loot = freshState();
  loot.worlds.home.entities[0].loot = { wood: 2 };
  assert.ok(validSave(loot));
});

test('an export that cannot be written out reports the failure instead of throwing', () => {
  const { transfer, rec, sess } = setup({ live: freshState() });
  let deep = [];
  for (let i = 0; i < 20_000; i++) deep = [deep];
  sess.state.tip = deep;
  assert.equal(transfer.exportSave(), false);
  assert.deepEqual(rec.of('download'), []);
  assert.deepEqual(rec.of('message'), [[TEXT.exportFailed, 'saveFileStatus']]);
});

test('export with nothing stored, or an unknown source, says so and downloads nothing', () => {
  for (const source of ['current', 'auto', 'manual-1', 'manual-4', 'restart', 'elsewhere']) {
    const { transfer, rec } = setup();
    assert.equal(transfer.exportSave(source), false);
    assert.deepEqual(rec.of('download'), []);
    assert.deepEqual(rec.of('message'), [[TEXT.nothingToExport, 'saveFileStatus']]);
  }
});

test('import reads a file of exactly 3 MiB and refuses one byte more without reading it', async () => {
  const exact = file(padTo(JSON.stringify({ format: 'conch-cove-save', version: 2, state: freshState() }), MiB3));
  assert.equal(exact.size, 3_145_728);
  const { transfer, rec } = setup();
  assert.equal(await transfer.importSaveFile(exact), true);
  assert.equal(exact.reads, 1);
  assert.ok(transfer.pendingImport);
  assert.equal(rec.of('confirmImport').length, 1);

  const over = file(padTo(freshText(), MiB3 + 1));
  const second = setup();
  assert.equal(await second.transfer.importSaveFile(over), false);
  assert.equal(over.reads, 0);
  assert.deepEqual(second.rec.of('message'), [[TEXT.fileTooLarge, 'saveFileStatus']]);
});

test('import refuses what is not a valid save and changes nothing', async () => {
  const bad = ['', 'not json', '[]', JSON.stringify({ ...freshState(), fuel: -1 }), JSON.stringify({ format: 'conch-cove-save', version: 2 })];
  for (const text of bad) {
    const { transfer, rec, storage } = setup({ storage: memoryStorage({ [SAVE]: freshText() }) });
    assert.equal(await transfer.importSaveFile(file(text)), false, text.slice(0, 20));
    assert.deepEqual(rec.of('message'), [[TEXT.fileInvalid, 'saveFileStatus']]);
    assert.equal(transfer.pendingImport, null);
    assert.equal(storage.getItem(SAVE), freshText());
  }
  const { transfer, rec } = setup();
  assert.equal(await transfer.importSaveFile(undefined), false);
  assert.deepEqual(rec.calls, []);
});

test('import confirmation names the state and whether progress will be backed up', async () => {
  const imported = freshState();
  imported.time = 250;
  const text = JSON.stringify({ format: 'conch-cove-save', version: 7, state: imported });
  const first = setup();
  await first.transfer.importSaveFile(file(text));
  const [[dialog]] = first.rec.of('confirmImport');
  assert.equal(dialog.summary, '第 2 天 · 螺湾');
  assert.equal(dialog.note, IMPORT_DIALOG.first);
  assert.deepEqual(dialog.buttons.map((b) => b.id), ['confirmImport', 'cancelImport']);

  const second = setup({ storage: memoryStorage({ [slotKey(3)]: 'junk' }) });
  await second.transfer.importSaveFile(file(JSON.stringify(imported)));
  assert.equal(second.rec.of('confirmImport')[0][0].note, IMPORT_DIALOG.replaces);
});

test('confirming an import keeps the run it replaces as the before-load backup, then starts the import', async () => {
  const live = freshState();
  live.time = 99;
  const { transfer, store, rec, storage } = setup({ live });
  const imported = freshState();
  imported.time = 700;
  await transfer.importSaveFile(file(JSON.stringify(imported)));
  assert.equal(transfer.confirmImport(), true);
  assert.equal(store.readRecovery('load').time, 99);
  assert.equal(store.readSave().time, 700);
  assert.equal(store.readSave().savedAt, NOW);
  const [[started]] = rec.of('start');
  assert.equal(started.time, 700);
  assert.equal(transfer.pendingImport, null);
  assert.equal(transfer.confirmImport(), false, 'nothing pending any more');
  assert.ok(storage.getItem(recoveryKey('load')));
});

test('a safe load stops at the first write that fails and leaves the stored progress as it was', () => {
  const keep = freshText();
  const full = setup({ storage: fullStorage({ [SAVE]: keep }) });
  assert.equal(full.transfer.loadStateSafely(freshState()), false);
  assert.deepEqual(full.rec.of('message'), [[LOAD_TEXT.backupFailed, 'saveFileStatus']]);
  assert.equal(full.storage.getItem(SAVE), keep);
  assert.deepEqual(full.rec.of('start'), []);

  const onlyBackups = memoryStorage({ [SAVE]: keep });
  const write = onlyBackups.setItem;
  onlyBackups.setItem = (k, v) => (k === SAVE ? (() => { throw new Error('full'); })() : write(k, v));
  const half = setup({ storage: onlyBackups });
  assert.equal(half.transfer.loadStateSafely(freshState()), false);
  assert.deepEqual(half.rec.of('message'), [[LOAD_TEXT.writeFailed, 'saveFileStatus']]);
  assert.equal(onlyBackups.getItem(SAVE), keep);

  const junk = setup();
  assert.equal(junk.transfer.loadStateSafely({ seed: 1 }), false);
  assert.deepEqual(junk.rec.of('message'), [[LOAD_TEXT.unreadable, 'saveFileStatus']]);
});

test('summaries name the day and area; the stamp shows local time or says it is unknown', () => {
  const s = validSave(freshState());
  s.time = 240 * 4 + 10;
  s.area = 'tide';
  assert.equal(savedSummary(s), '第 5 天 · 潮汐岛');
  assert.equal(savedStamp(s), TEXT.unsavedStamp);
  const year = new Date().getFullYear();
  s.savedAt = new Date(year, 0, 5, 7, 3).getTime();
  assert.equal(savedStamp(s), '01/05 07:03');
  // Within the current year month and day suffice; outside it the year leads.
  const now = new Date(2026, 5, 1).getTime();
  for (const [at, shown] of [
    [new Date(2026, 11, 31, 23, 59), '12/31 23:59'],
    [new Date(2026, 0, 1, 0, 0), '01/01 00:00'],
    [new Date(2025, 11, 31, 23, 59), '2025/12/31 23:59'],
    [new Date(2027, 0, 5, 7, 3), '2027/01/05 07:03'],
  ]) assert.equal(saveTime(at.getTime(), now), shown);
  s.savedAt = new Date(year - 1, 0, 5, 7, 3).getTime();
  assert.equal(savedStamp(s), `${year - 1}/01/05 07:03`);
  // Numbers that name no date read as an unknown time, never as NaN.
  for (const savedAt of [1e308, -1e308, 8.64e15 + 1, null, '2026-01-05']) {
    s.savedAt = savedAt;
    assert.equal(savedStamp(s), TEXT.unsavedStamp, String(savedAt));
  }
});

test('while another page holds newer progress, a load refuses rather than replace it', () => {
  const { transfer, store, storage, rec, sess } = setup({ live: freshState() });
  const newer = JSON.stringify({ ...freshState(), time: 900 });
  storage.setItem(SAVE, newer);
  assert.equal(store.save(), false);
  assert.equal(transfer.loadStateSafely(freshState()), false);
  assert.deepEqual(rec.of('message'), [[LOAD_TEXT.elsewhere, 'saveFileStatus']]);
  assert.equal(storage.getItem(SAVE), newer);
  assert.deepEqual(rec.of('start'), []);
  // Outside a run there is no page progress at stake: the load backs up the stored save as usual.
  sess.started = false;
  assert.equal(transfer.loadStateSafely(freshState()), true);
  assert.equal(store.readRecovery('load').time, 900);
});
