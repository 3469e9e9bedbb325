// Moving progress in and out of the browser: export files (a save envelope,
// or the raw stored text when it cannot be read), import with its size limit
// and confirmation, and the safe load that backs up what it replaces.
// The page supplies the parts only a browser has through `report`:
//   message(text, statusId)  a result line in the open dialog
//   download(file)           offer { name, type, text } as a download
//   confirmImport(dialog)    show the import confirmation described by `dialog`
//   start(state)             begin play with a loaded state

import { parseSource } from './keys.js';
import { LIMITS } from './limits.js';
import { EXPORT_FORMAT } from './validate.js';
import { TEXT, IMPORT_DIALOG, LOAD_TEXT, STATUS } from './texts.js';
import { dayNumber, savedSummary } from './summary.js';

export const EXPORT_VERSION = 2;

// The file for a piece of stored text: the envelope of its state when it
// reads as one, otherwise the text itself, unchanged.
export function exportFile(raw, state, dayLength, ms) {
  if (state) {
    return {
      name: `${TEXT.fileStem}第${dayNumber(state, dayLength)}天-${ms}.json`,
      type: 'application/json',
      text: JSON.stringify({ format: EXPORT_FORMAT, version: EXPORT_VERSION, state }),
      valid: true,
    };
  }
  return { name: `${TEXT.fileStem}${TEXT.rawFile}-${ms}.txt`, type: 'text/plain', text: raw, valid: false };
}

export function createTransfer({ store, session, facts, report = {}, now = Date.now }) {
  const transfer = { pendingImport: null };
  const message = (text, statusId = STATUS.files) => report.message?.(text, statusId);
  const refuse = (text) => {
    message(text);
    return false;
  };

  // The status line of whichever confirmation is open, else the saves dialog's.
  function exportStatus() {
    if (session.deletePending) return STATUS.delete;
    if (session.restartPending) return STATUS.restart;
    return STATUS.files;
  }

  function exportRaw(source) {
    if (source === 'current') return store.currentProgressRaw();
    const target = parseSource(source);
    if (!target) return null;
    if (target.kind !== 'recovery') return store.rawSave(target.key);
    // An envelope that cannot be read is exported whole, so nothing is lost.
    return store.recoveryRaw(target.recovery) ?? store.rawSave(target.key);
  }

  function exportSave(source = 'current') {
    const statusId = exportStatus();
    let raw;
    let file;
    // Writing out a state can still fail (a live record too large or too deep
    // to serialise); the player is told instead of being left with nothing.
    try {
      raw = exportRaw(source);
      if (raw !== null) file = exportFile(raw, store.stateFromRaw(raw), facts.dayLength, now());
    } catch {
      message(TEXT.exportFailed, statusId);
      return false;
    }
    if (raw === null) {
      message(TEXT.nothingToExport, statusId);
      return false;
    }
    report.download?.(file);
    message(file.valid ? TEXT.exportedState : TEXT.exportedRaw, statusId);
    return true;
  }

  function importDialog(state) {
    const replaces = store.currentProgressRaw() !== null;
    return {
      eyebrow: IMPORT_DIALOG.eyebrow,
      title: IMPORT_DIALOG.title,
      summary: savedSummary(state, facts),
      note: replaces ? IMPORT_DIALOG.replaces : IMPORT_DIALOG.first,
      statusId: STATUS.files,
      buttons: [
        { id: 'confirmImport', label: IMPORT_DIALOG.confirm, primary: true },
        { id: 'cancelImport', label: IMPORT_DIALOG.cancel },
      ],
    };
  }

  // file: anything with `size` in bytes and an async `text()` (a browser File).
  async function importSaveFile(file) {
    if (!file) return false;
    if (!(file.size <= LIMITS.importBytes.max)) return refuse(TEXT.fileTooLarge);
    let state = null;
    try {
      state = store.stateFromRaw(await file.text());
    } catch {
      state = null;
    }
    if (!state) return refuse(TEXT.fileInvalid);
    transfer.pendingImport = state;
    report.confirmImport?.(importDialog(state));
    return true;
  }

  function dropImport() {
    transfer.pendingImport = null;
  }

  // Load a state in place of the progress in play, keeping that progress as
  // the before-load backup. Nothing changes unless every write reads back.
  function loadStateSafely(state) {
    let copy = null;
    try {
      copy = store.stateFromRaw(JSON.stringify(state));
    } catch {
      copy = null;
    }
    if (!copy) return refuse(LOAD_TEXT.unreadable);
    // While another page holds newer progress, the run in play is only a
    // backup: a load would replace that page's save without keeping it.
    if (session.started && store.elsewhere) return refuse(LOAD_TEXT.elsewhere);
    if (!store.storeRecovery(store.currentProgressRaw(), 'load')) return refuse(LOAD_TEXT.backupFailed);
    if (!store.persistState(copy)) return refuse(LOAD_TEXT.writeFailed);
    dropImport();
    report.start?.(copy);
    return true;
  }

  function confirmImport() {
    const state = transfer.pendingImport;
    return state ? loadStateSafely(state) : false;
  }

  Object.assign(transfer, { exportRaw, exportSave, importDialog, importSaveFile, dropImport, loadStateSafely, confirmImport });
  return transfer;
}
