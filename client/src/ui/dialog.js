// The one dialog box: opening pauses the world and drops held input, closing
// resumes it and gives keyboard focus back; there is no stack.
import { S, clearInput } from '../shell/context.js';
import { actions } from '../shell/actions.js';
import { paintIcons } from '../shell/draw.js';
import { MODAL, PAUSE_LABEL } from './tables.js';
import { esc, layoutMarkers } from './markup.js';
import { UI, uiHooks } from './state.js';

const byId = (id) => document.getElementById(id);

// Requests a closing dialog drops (an import waiting for confirmation, ...),
// registered by their owners.
const dropOnClose = [];
export function onDialogClose(fn) {
  dropOnClose.push(fn);
}

export function modalOpen() {
  const overlay = byId('modalOverlay');
  return !!overlay && !overlay.hidden;
}

export function setPauseLabel(text) {
  const btn = byId('pauseBtn');
  if (btn) btn.textContent = text;
}

export function playLabel() {
  return S.G && S.G.won ? PAUSE_LABEL.rescued : PAUSE_LABEL.play;
}

export function openModal(html) {
  actions.clearSecret?.();
  UI.campModal = null;
  S.paused = true;
  clearInput();
  const box = byId('modal');
  const overlay = byId('modalOverlay');
  if (!box || !overlay) return;
  const close = `<button id="modalClose" class="modal-close" type="button" aria-label="${esc(MODAL.closeLabel)}" title="${esc(MODAL.closeLabel)}">${MODAL.close}</button>`;
  box.innerHTML = `<div class="modal-bar">${close}</div><div class="modal-content">${html}</div>`;
  const found = new Set(layoutMarkers(html));
  for (const m of MODAL.markers) box.classList.toggle(`has-${m}`, found.has(m));
  overlay.hidden = false;
  paintIcons(box);
  setPauseLabel(PAUSE_LABEL.open);
  // The safe way on: the marked button, else the dialog's primary action.
  const first = box.querySelector('[data-autofocus]') || box.querySelector('.dialog-actions .primary:not([disabled])');
  (first || byId('modalClose'))?.focus({ preventScroll: true });
  uiHooks.soundScene?.();
}

// Back to the title card's own first button, or the scene during a run.
export function focusPage() {
  if (S.started) {
    byId('game')?.focus({ preventScroll: true });
    return;
  }
  const cont = byId('continueBtn');
  const target = cont && !cont.hidden ? cont : byId('startBtn');
  target?.focus({ preventScroll: true });
}

// Hides the box without the focus and sound steps (a run starting or ending
// takes care of those itself).
export function hideModal() {
  const overlay = byId('modalOverlay');
  if (overlay) overlay.hidden = true;
  UI.mapOpen = false;
}

export function closeModal() {
  actions.clearSecret?.();
  for (const drop of dropOnClose) drop();
  hideModal();
  UI.campModal = null;
  S.paused = false;
  clearInput();
  setPauseLabel(playLabel());
  focusPage();
  uiHooks.soundScene?.();
}

// The × button and Escape: a pending restart is cancelled, not just closed.
export function dismissModal() {
  if (UI.pendingRestart && UI.cancelRestart) return UI.cancelRestart(false);
  return closeModal();
}
