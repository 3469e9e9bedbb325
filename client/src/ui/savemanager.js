// The save manager's decisions, free of the page: what each row offers, and
// the slot saves, loads and deletes with their refusals. Every step reports
// through `report` and none throws, whatever the storage does.
//   env.store, env.transfer   the page's saves (save/index.js)
//   env.storage               removeItem/getItem, for deletes
//   env.ui                    page state holding `pendingDelete`
//   env.session               started (a run is played), ready (art loaded)
//   env.report                message(text, statusId), reopen(saved) (the
//                             manager again, without saving; `saved` false
//                             shows it under its warning), endRun() (the automatic
//                             save was deleted), refreshTitle()
import { SLOTS, RECOVERY_KINDS, parseSource } from '../save/keys.js';
import { savedSummary, savedStamp } from '../save/index.js';
import { STATUS } from '../save/texts.js';
import { SAVES_DIALOG as D, DELETE_DIALOG as X } from './tables.js';

export function sourceLabel(source) {
  const t = parseSource(source);
  if (!t) return null;
  if (t.kind === 'auto') return D.auto;
  return t.kind === 'slot' ? D.slot(t.slot) : D.recovery[t.recovery];
}

// A stored state's line from its brief; the empty row's words without one.
export const describe = (brief) => (brief ? `${savedSummary(brief)} · ${savedStamp(brief)}` : D.empty);

export function createManager({ store, transfer, storage, ui, session, report }) {
  const message = (text, statusId = STATUS.files) => report.message(text, statusId);
  const deleteButton = (source, exists) => ({ attr: 'data-delete-save', value: source, label: D.remove, disabled: !exists, warn: true });

  // Rows of the dialog: { title, brief, recovery, buttons: [{ attr, value, label, disabled, primary, warn }] }.
  // Each stored state is only named here (its brief), never loaded.
  function rows() {
    const { ready, started } = session;
    const autoRaw = store.rawSave(parseSource('auto').key);
    const auto = store.briefOf(autoRaw);
    const list = [{
      title: D.auto,
      brief: auto,
      buttons: [
        { attr: 'data-load-auto', value: '', label: D.cont, disabled: !auto || !ready, primary: true },
        { attr: 'data-export-save', value: 'auto', label: auto || autoRaw === null ? D.exportBackup : D.exportRaw, disabled: autoRaw === null },
        deleteButton('auto', autoRaw !== null),
      ],
    }];
    for (const n of SLOTS) {
      const source = `manual-${n}`;
      const raw = store.rawSave(parseSource(source).key);
      const brief = store.briefOf(raw);
      list.push({
        title: D.slot(n),
        brief,
        buttons: [
          { attr: 'data-save-slot', value: String(n), label: raw === null ? D.saveHere : D.overwrite, disabled: !started },
          { attr: 'data-load-slot', value: String(n), label: D.load, disabled: !brief || !ready },
          { attr: 'data-export-save', value: source, label: D.exportSlot, disabled: raw === null },
          deleteButton(source, raw !== null),
        ],
      });
    }
    for (const kind of RECOVERY_KINDS) {
      if (store.rawSave(parseSource(kind).key) === null) continue;
      const brief = store.recoveryBrief(kind);
      list.push({
        title: D.recovery[kind],
        brief,
        recovery: true,
        buttons: [
          { attr: 'data-load-recovery', value: kind, label: D.restore, disabled: !brief || !ready },
          { attr: 'data-export-save', value: kind, label: D.exportBackup, disabled: false },
          deleteButton(kind, true),
        ],
      });
    }
    return list;
  }

  // The toast of a slot write is hidden behind the dialog, so a failure is
  // also said in its status line.
  function saveSlot(slot) {
    if (!session.started) return false;
    const ok = store.saveSlot(slot);
    // A failed write reopens the manager under its warning title.
    report.reopen(ok);
    if (!ok) message(D.slotFailed(slot));
    return ok;
  }

  function loadSlot(slot) {
    const state = store.readSlot(slot);
    if (!state) {
      message(D.slotInvalid);
      return false;
    }
    return transfer.loadStateSafely(state);
  }

  function loadRecovery(kind) {
    const state = store.readRecovery(kind);
    if (!state) {
      message(D.recoveryInvalid);
      return false;
    }
    return transfer.loadStateSafely(state);
  }

  // → what the confirmation shows ({ source, label, summary, endsRun }), or
  // null when there is nothing to confirm.
  function requestDeleteSave(source) {
    const target = parseSource(source);
    if (!target) return null;
    const raw = store.rawSave(target.key);
    if (raw === null) {
      report.reopen();
      message(X.gone);
      return null;
    }
    const brief = target.kind === 'recovery' ? store.recoveryBrief(target.recovery) : store.briefOf(raw);
    const label = sourceLabel(source);
    ui.pendingDelete = { source, key: target.key, label, raw };
    return {
      source,
      label,
      summary: brief ? describe(brief) : X.unreadable,
      endsRun: target.kind === 'auto' && session.started,
    };
  }

  function cancelDeleteSave() {
    ui.pendingDelete = null;
    report.reopen();
  }

  // Gone means the key reads back empty; a read that fails proves nothing.
  function removeKey(key) {
    try {
      storage.removeItem(key);
      return storage.getItem(key) === null;
    } catch {
      return false;
    }
  }

  function confirmDeleteSave() {
    const pending = ui.pendingDelete;
    if (!pending) return false;
    // What is stored now must be what the player was shown.
    if (store.rawSave(pending.key) !== pending.raw) {
      ui.pendingDelete = null;
      report.reopen();
      message(X.changed);
      return false;
    }
    if (!removeKey(pending.key)) {
      message(X.failed, STATUS.delete);
      return false;
    }
    ui.pendingDelete = null;
    if (pending.source === 'auto') report.endRun();
    report.refreshTitle();
    report.reopen();
    message(X.done(pending.label));
    return true;
  }

  return { rows, saveSlot, loadSlot, loadRecovery, requestDeleteSave, cancelDeleteSave, confirmDeleteSave };
}
