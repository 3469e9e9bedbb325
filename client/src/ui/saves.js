// The saves on the page: storage wired to the run in play, the save manager
// with its rows, loads, exports, import confirmation and deletes.
import { S, clearInput } from '../shell/context.js';
import { art } from '../shell/art.js';
import { actions } from '../shell/actions.js';
import { createSaves, savedSummary, savedStamp, LABEL } from '../save/index.js';
import { SLOTS, RECOVERY_KINDS, parseSource } from '../save/keys.js';
import { pageStorage, offerDownload, saveMessage, pickImportFile } from '../save/browser.js';
import { SAVES_DIALOG as D, DELETE_DIALOG as X } from './tables.js';
import { button, dialogHTML, esc, paragraph } from './markup.js';
import { openModal, onDialogClose } from './dialog.js';
import { UI } from './state.js';
import { startGame, resumeAdventure, title, refreshTitle, demoWorld } from './title.js';

const session = {
  get started() { return S.started; },
  get state() { return S.G; },
  get deletePending() { return !!UI.pendingDelete; },
  get restartPending() { return UI.pendingRestart; },
};

// A small dialog for a result with no status line on screen.
export function noticeHTML({ title: heading, text, close }) {
  return dialogHTML({ eyebrow: 'CONCH COVE', title: heading, body: paragraph(text), buttons: [button(close, { 'data-close': '' }, 'dialog-btn primary')] });
}

export function message(text, statusId = 'saveFileStatus') {
  saveMessage(text, statusId, (d) => openModal(noticeHTML(d)));
}

function importHTML(d) {
  return dialogHTML({
    eyebrow: d.eyebrow,
    title: d.title,
    body: `<p class="dialog-summary">${esc(d.summary)}</p>${paragraph(d.note)}`,
    status: { id: d.statusId },
    buttons: d.buttons.map((b) => button(b.label, { id: b.id }, b.primary ? 'dialog-btn primary' : 'dialog-btn')),
  });
}

export const { store, transfer } = createSaves({
  storage: pageStorage,
  session,
  report: {
    label: (text) => {
      const el = document.getElementById('saveLabel');
      if (el) el.textContent = text;
    },
    message,
    download: offerDownload,
    confirmImport: (d) => openModal(importHTML(d)),
    start: (state) => startGame(true, state),
  },
});

onDialogClose(() => {
  transfer.dropImport();
  UI.pendingDelete = null;
});

const label = (source) => {
  const t = parseSource(source);
  if (!t) return null;
  if (t.kind === 'auto') return D.auto;
  return t.kind === 'slot' ? D.slot(t.slot) : D.recovery[t.recovery];
};

const describe = (state) => (state ? `${savedSummary(state)} · ${savedStamp(state)}` : D.empty);

function deleteButton(source, exists) {
  return button(D.remove, { 'data-delete-save': source, disabled: !exists }, 'dialog-btn warn');
}

export function saveRow(heading, state, buttons, recovery = false) {
  return `<div class="save-row${recovery ? ' recovery' : ''}"><strong class="save-row-title">${esc(heading)}</strong>`
    + `<span class="save-row-summary">${esc(describe(state))}</span><div class="save-row-actions">${buttons.join('')}</div></div>`;
}

function rows() {
  const ready = art.artReady;
  const autoRaw = store.rawSave(parseSource('auto').key);
  const auto = store.stateFromRaw(autoRaw);
  const list = [saveRow(D.auto, auto, [
    button(D.cont, { 'data-load-auto': '', disabled: !auto || !ready }, 'dialog-btn primary'),
    button(auto || autoRaw === null ? D.exportBackup : D.exportRaw, { 'data-export-save': 'auto', disabled: autoRaw === null }),
    deleteButton('auto', autoRaw !== null),
  ])];
  for (const n of SLOTS) {
    const source = `manual-${n}`;
    const raw = store.rawSave(parseSource(source).key);
    const state = store.stateFromRaw(raw);
    list.push(saveRow(D.slot(n), state, [
      button(raw === null ? D.saveHere : D.overwrite, { 'data-save-slot': n, disabled: !S.started }),
      button(D.load, { 'data-load-slot': n, disabled: !state || !ready }),
      button(D.exportSlot, { 'data-export-save': source, disabled: raw === null }),
      deleteButton(source, raw !== null),
    ]));
  }
  for (const kind of RECOVERY_KINDS) {
    if (store.rawSave(parseSource(kind).key) === null) continue;
    const state = store.readRecovery(kind);
    list.push(saveRow(D.recovery[kind], state, [
      button(D.restore, { 'data-load-recovery': kind, disabled: !state || !ready }),
      button(D.exportBackup, { 'data-export-save': kind }),
      deleteButton(kind, true),
    ], true));
  }
  return list.join('');
}

export function showSaves(saveFirst = true) {
  let saved = true;
  if (S.started && saveFirst) saved = store.save();
  // A run that cannot be written out keeps the export button; pressing it says so.
  let exportable = true;
  try {
    exportable = store.currentProgressRaw() !== null;
  } catch {
    exportable = true;
  }
  const heading = !S.started ? D.title.title : saved ? D.title.saved : D.title.failed;
  const status = !S.started ? D.status.title : saved ? D.status.saved : D.status.failed;
  openModal(dialogHTML({
    eyebrow: D.eyebrow,
    title: heading,
    body: `${paragraph(D.text)}<div class="save-slots">${rows()}</div>${paragraph(D.note, 'dialog-note')}`,
    status: { id: 'saveFileStatus', text: status },
    buttons: [
      button(D.exportCurrent, { id: 'exportSave', disabled: !exportable }),
      button(D.import, { id: 'importSave' }),
      button(S.started ? D.back.run : D.back.title, { 'data-close': '' }, 'dialog-btn primary'),
    ],
    className: 'saves-dialog',
  }));
}

export function loadSlot(slot) {
  const state = store.readSlot(slot);
  if (!state) return message(D.slotInvalid);
  return transfer.loadStateSafely(state);
}

export function loadRecovery(kind) {
  const state = store.readRecovery(kind);
  if (!state) return message(D.recoveryInvalid);
  return transfer.loadStateSafely(state);
}

export function requestDeleteSave(source) {
  const target = parseSource(source);
  if (!target) return;
  const raw = store.rawSave(target.key);
  if (raw === null) {
    showSaves(false);
    message(X.gone);
    return;
  }
  const state = target.kind === 'recovery' ? store.readRecovery(target.recovery) : store.stateFromRaw(raw);
  const name = label(source);
  const ends = target.kind === 'auto' && S.started;
  const summary = state ? `${savedSummary(state)} · ${savedStamp(state)}` : X.unreadable;
  UI.pendingDelete = { source, key: target.key, label: name, raw };
  openModal(dialogHTML({
    eyebrow: X.eyebrow,
    title: X.title(name),
    body: `<p class="dialog-summary">${esc(summary)}</p>${paragraph(X.note + (ends ? X.endsRun : ''))}`
      + button(X.exportFirst, { 'data-export-save': source }),
    status: { id: 'deleteSaveStatus' },
    buttons: [
      button(X.keep, { id: 'cancelDeleteSave', 'data-autofocus': '' }, 'dialog-btn primary'),
      button(X.confirm, { id: 'confirmDeleteSave' }, 'dialog-btn warn'),
    ],
  }));
}

export function cancelDeleteSave() {
  UI.pendingDelete = null;
  showSaves(false);
}

function removeKey(key) {
  try {
    pageStorage.removeItem(key);
  } catch {
    return false;
  }
  return store.rawSave(key) === null;
}

export function confirmDeleteSave() {
  const pending = UI.pendingDelete;
  if (!pending) return;
  if (store.rawSave(pending.key) !== pending.raw) {
    UI.pendingDelete = null;
    showSaves(false);
    message(X.changed);
    return;
  }
  if (!removeKey(pending.key)) {
    message(X.failed, 'deleteSaveStatus');
    return;
  }
  UI.pendingDelete = null;
  if (pending.source === 'auto') {
    // The run ends before anything could write the automatic save again.
    S.started = false;
    S.buildMode = null;
    S.buildCursor = null;
    clearInput();
    demoWorld();
    title();
    actions.updateUI?.();
    store.setLabel(LABEL.deleted);
  }
  refreshTitle();
  showSaves(false);
  message(X.done(pending.label));
}

export function openSaves() {
  showSaves();
  actions.uiSound?.('save');
}

export function chooseImportFile() {
  const input = document.getElementById('saveImport');
  if (input) pickImportFile(input);
}
