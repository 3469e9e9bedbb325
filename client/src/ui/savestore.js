// The page's saves: browser storage wired to the run in play, the result
// line of the save dialogs and the import confirmation. The title card and
// the save manager both build on this; neither needs the other.
import { S } from '../shell/context.js';
import { createSaves, LABEL } from '../save/index.js';
import { gameStorage, pageCopy, offerDownload, saveMessage } from '../save/browser.js';
import { button, dialogHTML, esc, paragraph } from './markup.js';
import { openModal, onDialogClose } from './dialog.js';
import { UI, uiHooks } from './state.js';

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

function showLabel(text) {
  const el = document.getElementById('saveLabel');
  if (el) el.textContent = text;
}

// "Saved" is said once the save is on disk: local storage alone may still
// hold it only in memory. Where the durable copy cannot be written, the
// local write is all there is, and it is said then.
function label(text) {
  if (text !== LABEL.saved) {
    showLabel(text);
    return;
  }
  pageCopy().settled().then(() => {
    if (store.label === text) showLabel(text);
  });
}

export const { store, transfer } = createSaves({
  storage: gameStorage,
  session,
  report: {
    label,
    message,
    download: offerDownload,
    confirmImport: (d) => openModal(importHTML(d)),
    // The run start belongs to the title card, which registers it.
    start: (state) => uiHooks.startLoaded?.(state),
    elsewhere: (kept) => uiHooks.elsewhere?.(kept),
  },
});

onDialogClose(() => {
  transfer.dropImport();
  UI.pendingDelete = null;
});
