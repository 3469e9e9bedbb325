// The save manager's actions over storage that fills up, locks or refuses,
// the refusal of a delete whose entry changed while it was being confirmed,
// and what each row offers for what is stored.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createSaves, validSave } from '../src/save/index.js';
import { SAVE, slotKey, recoveryKey } from '../src/save/keys.js';
import { TEXT, LOAD_TEXT } from '../src/save/texts.js';
import { createManager } from '../src/ui/savemanager.js';
import { SAVES_DIALOG as D, DELETE_DIALOG as X } from '../src/ui/tables.js';
import { memoryStorage, fullStorage, deniedStorage, recorder, freshState } from './save-helpers.mjs';

const NOW = 1_765_900_000_000;
const stateText = (time) => JSON.stringify({ ...freshState(), time, savedAt: NOW - time });
const envelope = (data) => JSON.stringify({ format: 'conch-cove-recovery', version: 1, reason: 'load', capturedAt: NOW, data });
const STORED = {
  [SAVE]: stateText(240),
  [slotKey(1)]: stateText(480),
  [recoveryKey('load')]: envelope(stateText(720)),
};

// Reads work; writes and removals throw, as in a locked profile.
function lockedStorage(initial) {
  const s = fullStorage(initial);
  s.removeItem = () => {
    throw new DOMException('locked', 'InvalidStateError');
  };
  return s;
}

function setup({ storage = memoryStorage({ ...STORED }), started = true } = {}) {
  const rec = recorder();
  const ui = { pendingDelete: null };
  const session = {
    started,
    state: started ? validSave(freshState()) : null,
    get deletePending() { return !!ui.pendingDelete; },
    restartPending: false,
  };
  const { store, transfer } = createSaves({ storage, session, report: rec.report, now: () => NOW });
  const calls = (name) => (...args) => rec.calls.push([name, ...args]);
  const manager = createManager({
    store, transfer, storage, ui,
    session: { started, ready: true },
    report: { message: rec.report.message, reopen: calls('reopen'), endRun: calls('endRun'), refreshTitle: calls('refresh') },
  });
  return { store, transfer, manager, storage, rec, ui, session };
}

const snapshot = (storage) => (storage.map ? new Map(storage.map) : null);

test('every manager action with storage that throws reports in its status line and keeps what is stored', async () => {
  const storages = {
    full: () => fullStorage({ ...STORED }),
    locked: () => lockedStorage({ ...STORED }),
    denied: () => deniedStorage,
  };
  const F = 'saveFileStatus';
  const actions = [
    { name: 'save into slot 2', run: (m) => m.saveSlot(2), want: { full: [D.slotFailed(2), F], locked: [D.slotFailed(2), F], denied: [D.slotFailed(2), F] } },
    { name: 'load slot 1', run: (m) => m.loadSlot(1), want: { full: [LOAD_TEXT.backupFailed, F], locked: [LOAD_TEXT.backupFailed, F], denied: [D.slotInvalid, F] } },
    { name: 'restore the before-load backup', run: (m) => m.loadRecovery('load'), want: { full: [LOAD_TEXT.backupFailed, F], locked: [LOAD_TEXT.backupFailed, F], denied: [D.recoveryInvalid, F] } },
    {
      name: 'confirm an import',
      run: (m, t) => {
        t.pendingImport = validSave(freshState());
        return t.confirmImport();
      },
      want: { full: [LOAD_TEXT.backupFailed, F], locked: [LOAD_TEXT.backupFailed, F], denied: [LOAD_TEXT.backupFailed, F] },
    },
    {
      name: 'delete slot 1',
      run: (m) => {
        m.requestDeleteSave('manual-1');
        return m.confirmDeleteSave();
      },
      // A full storage still removes: only the lock refuses, and a denied one shows nothing to delete.
      want: { full: [X.done('手动槽位 1'), F], locked: [X.failed, 'deleteSaveStatus'], denied: [X.gone, F] },
      succeeds: { full: true },
    },
    { name: 'export slot 1', run: (m, t) => t.exportSave('manual-1'), want: { full: [TEXT.exportedState, F], locked: [TEXT.exportedState, F], denied: [TEXT.nothingToExport, F] }, succeeds: { full: true, locked: true } },
  ];
  for (const a of actions) {
    for (const [kind, make] of Object.entries(storages)) {
      const name = `${a.name} / ${kind}`;
      const { manager, transfer, storage, rec } = setup({ storage: make() });
      const before = snapshot(storage);
      let result;
      assert.doesNotThrow(() => { result = a.run(manager, transfer); }, name);
      assert.equal(result, !!a.succeeds?.[kind], name);
      assert.deepEqual(rec.of('message').at(-1), a.want[kind], name);
      assert.deepEqual(rec.of('start'), [], `${name}: no run started`);
      assert.deepEqual(rec.of('endRun'), [], `${name}: the run goes on`);
      if (a.name.startsWith('save into')) assert.deepEqual(rec.of('reopen'), [[false]], `${name}: reopened under the warning`);
      if (!before) continue;
      const after = new Map(storage.map);
      if (a.succeeds?.[kind] && a.name === 'delete slot 1') before.delete(slotKey(1));
      assert.deepEqual(after, before, `${name}: storage unchanged`);
    }
  }
});

test('a delete is refused when the entry changed while its confirmation was open', () => {
  const cases = [
    { name: 'another page rewrote the slot', change: (s) => s.setItem(slotKey(1), stateText(960)), left: stateText(960) },
    { name: 'another page deleted the slot', change: (s) => s.removeItem(slotKey(1)), left: null },
    { name: 'another page replaced the backup', source: 'load', change: (s) => s.setItem(recoveryKey('load'), envelope(stateText(5))), left: envelope(stateText(5)) },
  ];
  for (const c of cases) {
    const { manager, storage, rec, ui } = setup();
    const source = c.source ?? 'manual-1';
    const key = source === 'load' ? recoveryKey('load') : slotKey(1);
    assert.ok(manager.requestDeleteSave(source), c.name);
    c.change(storage);
    assert.equal(manager.confirmDeleteSave(), false, c.name);
    assert.equal(storage.getItem(key), c.left, c.name);
    assert.equal(ui.pendingDelete, null, c.name);
    assert.deepEqual(rec.of('message').at(-1), [X.changed, 'saveFileStatus'], c.name);
    assert.equal(rec.of('reopen').length, 1, `${c.name}: the manager is shown again`);
  }
});

test('deleting the automatic save during a run: no save recreates it meanwhile, then the run ends', () => {
  const { manager, store, storage, rec, ui } = setup();
  const ask = manager.requestDeleteSave('auto');
  assert.equal(ask.endsRun, true);
  assert.equal(store.save(), false, 'the ordinary save writes nothing while the delete is pending');
  assert.equal(storage.getItem(SAVE), STORED[SAVE]);
  assert.equal(manager.confirmDeleteSave(), true);
  assert.equal(storage.getItem(SAVE), null);
  assert.equal(ui.pendingDelete, null);
  assert.equal(rec.of('endRun').length, 1);
  assert.deepEqual(rec.of('message').at(-1), [X.done('自动存档'), 'saveFileStatus']);

  // A removal that does not stick is a failure, and the request stays open.
  const sticky = memoryStorage({ ...STORED });
  sticky.removeItem = () => {};
  const s = setup({ storage: sticky });
  s.manager.requestDeleteSave('manual-1');
  assert.equal(s.manager.confirmDeleteSave(), false);
  assert.deepEqual(s.rec.of('message').at(-1), [X.failed, 'deleteSaveStatus']);
  assert.equal(s.ui.pendingDelete.source, 'manual-1');
  assert.equal(s.manager.requestDeleteSave('manual-9'), null, 'no such source');
});

test('rows offer what each entry allows', () => {
  const unreadable = '{"seed":1,"time":';
  const storage = memoryStorage({ [SAVE]: unreadable, [slotKey(2)]: stateText(480), [recoveryKey('restart')]: 'not an envelope' });
  const rows = setup({ storage, started: false }).manager.rows();
  const offer = (row) => Object.fromEntries(row.buttons.map((b) => [`${b.attr}:${b.label}`, !b.disabled]));
  assert.deepEqual(rows.map((r) => [r.title, !!r.brief, !!r.recovery]), [
    ['自动存档', false, false], ['手动槽位 1', false, false], ['手动槽位 2', true, false], ['手动槽位 3', false, false],
    ['重开前备份', false, true],
  ]);
  assert.deepEqual(offer(rows[0]), { 'data-load-auto:继续冒险': false, 'data-export-save:导出原始数据': true, 'data-delete-save:删除': true });
  assert.deepEqual(offer(rows[1]), { 'data-save-slot:保存到这里': false, 'data-load-slot:读取': false, 'data-export-save:导出': false, 'data-delete-save:删除': false });
  assert.deepEqual(offer(rows[2]), { 'data-save-slot:覆盖保存': false, 'data-load-slot:读取': true, 'data-export-save:导出': true, 'data-delete-save:删除': true });
  assert.deepEqual(offer(rows[4]), { 'data-load-recovery:恢复这段旅程': false, 'data-export-save:导出备份': true, 'data-delete-save:删除': true });
  const during = setup().manager.rows();
  assert.equal(during.length, 5, 'only the backups that hold text get a row');
  assert.equal(during[1].buttons[0].disabled, false, 'a run can save into an empty slot');
});
