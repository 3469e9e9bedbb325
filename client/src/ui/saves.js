// The save manager dialog: its rows and buttons, the delete confirmation,
// and the run's end when the automatic save is deleted.
import { S, clearInput } from '../shell/context.js';
import { art } from '../shell/art.js';
import { actions } from '../shell/actions.js';
import { LABEL } from '../save/index.js';
import { pageStorage, pickImportFile } from '../save/browser.js';
import { SAVES_DIALOG as D, DELETE_DIALOG as X } from './tables.js';
import { button, dialogHTML, esc, paragraph } from './markup.js';
import { openModal } from './dialog.js';
import { UI, uiHooks } from './state.js';
import { store, transfer, message } from './savestore.js';
import { createManager, describe } from './savemanager.js';
import { title, refreshTitle, demoWorld } from './title.js';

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
  storage: pageStorage,
  ui: UI,
  session: {
    get started() { return S.started; },
    get ready() { return art.artReady; },
  },
  report: { message, reopen: () => showSaves(false), endRun, refreshTitle },
});

function saveRow(row) {
  const buttons = row.buttons.map((b) => button(b.label, { [b.attr]: b.value, disabled: b.disabled },
    `dialog-btn${b.primary ? ' primary' : ''}${b.warn ? ' warn' : ''}`));
  return `<div class="save-row${row.recovery ? ' recovery' : ''}"><strong class="save-row-title">${esc(row.title)}</strong>`
    + `<span class="save-row-summary">${esc(describe(row.brief))}</span><div class="save-row-actions">${buttons.join('')}</div></div>`;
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

export function openSaves() {
  showSaves();
  actions.uiSound?.('save');
}

export function chooseImportFile() {
  const input = document.getElementById('saveImport');
  if (input) pickImportFile(input);
}

export { store, transfer };
