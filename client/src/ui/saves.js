// The save manager dialog: its rows and buttons, the delete confirmation,
// and the run's end when the automatic save is deleted.
import { S, clearInput } from '../shell/context.js';
import { art } from '../shell/art.js';
import { actions } from '../shell/actions.js';
import { LABEL, SAVE } from '../save/index.js';
import { gameStorage, pickImportFile } from '../save/browser.js';
import { SAVES_DIALOG as D, DELETE_DIALOG as X, ELSEWHERE_DIALOG as E } from './tables.js';
import { button, dialogHTML, esc, paragraph } from './markup.js';
import { openModal } from './dialog.js';
import { UI, uiHooks } from './state.js';
import { store, transfer, message } from './savestore.js';
import { createManager, describe } from './savemanager.js';
import { title, refreshTitle, demoWorld, startGame } from './title.js';

// The run ends before anything could write the automatic save again.
function endRun() {
  S.started = false;
  S.buildMode = null;
  S.buildCursor = null;
  clearInput();
  demoWorld();
  title();
  actions.updateUI?.();
  store.setLabel(LABEL.deleted);
}

export const manager = createManager({
  store,
  transfer,
  storage: gameStorage,
  ui: UI,
  session: {
    get started() { return S.started; },
    get ready() { return art.artReady; },
  },
  report: { message, reopen: (saved = true) => showSaves(false, saved), endRun, refreshTitle },
});

function saveRow(row) {
  const buttons = row.buttons.map((b) => button(b.label, { [b.attr]: b.value, disabled: b.disabled },
    `dialog-btn${b.primary ? ' primary' : ''}${b.warn ? ' warn' : ''}`));
  return `<div class="save-row${row.recovery ? ' recovery' : ''}"><strong class="save-row-title">${esc(row.title)}</strong>`
    + `<span class="save-row-summary">${esc(describe(row.brief))}</span><div class="save-row-actions">${buttons.join('')}</div></div>`;
}

// `saved` false: shown after a save that failed, under the warning title.
export function showSaves(saveFirst = true, saved = true) {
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
    body: `${paragraph(D.text)}<div class="save-slots">${manager.rows().map(saveRow).join('')}</div>${paragraph(D.note, 'dialog-note')}${paragraph(D.clocks, 'dialog-note')}`,
    status: { id: 'saveFileStatus', text: status },
    buttons: [
      button(D.exportCurrent, { id: 'exportSave', disabled: !exportable }),
      button(D.import, { id: 'importSave' }),
      button(S.started ? D.back.run : D.back.title, { 'data-close': '' }, 'dialog-btn primary'),
    ],
    className: 'saves-dialog',
  }));
}
uiHooks.showSaves = showSaves;

export function requestDeleteSave(source) {
  const ask = manager.requestDeleteSave(source);
  if (!ask) return;
  openModal(dialogHTML({
    eyebrow: X.eyebrow,
    title: X.title(ask.label),
    body: `<p class="dialog-summary">${esc(ask.summary)}</p>${paragraph(X.note + (ask.endsRun ? X.endsRun : ''))}`
      + button(X.exportFirst, { 'data-export-save': ask.source }),
    status: { id: 'deleteSaveStatus' },
    buttons: [
      button(X.keep, { id: 'cancelDeleteSave', 'data-autofocus': '' }, 'dialog-btn primary'),
      button(X.confirm, { id: 'confirmDeleteSave' }, 'dialog-btn warn'),
    ],
  }));
}

// Another page saved over this page's run: say so, keep nothing from being
// overwritten, and offer the newer progress.
function showElsewhere(kept) {
  openModal(dialogHTML({
    eyebrow: E.eyebrow,
    title: E.title,
    body: paragraph(E.text) + paragraph(kept ? E.kept : E.notKept, 'dialog-note'),
    status: { id: 'saveFileStatus' },
    buttons: [
      button(E.exportMine, { id: 'exportSave' }),
      button(E.newer, { id: 'continueNewer', 'data-autofocus': '' }, 'dialog-btn primary'),
    ],
  }));
}
uiHooks.elsewhere = showElsewhere;

export function continueNewer() {
  const state = store.claimSave();
  if (state) return startGame(true, state);
  title();
  message(E.gone);
  return false;
}

// Another page changed the automatic save: a run in play steps aside at
// once, and the title card shows what is stored now.
globalThis.addEventListener?.('storage', (e) => {
  if (e.key !== SAVE && e.key !== null) return;
  if (!store.checkOwner() && !S.started) refreshTitle();
});

export function openSaves() {
  showSaves();
  actions.uiSound?.('save');
}

export function chooseImportFile() {
  const input = document.getElementById('saveImport');
  if (input) pickImportFile(input);
}

export { store, transfer };
