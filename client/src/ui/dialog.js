// The one dialog box: opening pauses the world and drops held input, closing
// resumes it and gives keyboard focus back; there is no stack.
import { S, clearInput } from '../shell/context.js';
import { actions } from '../shell/actions.js';
import { paintIcons } from '../shell/draw.js';
import { MODAL, PAUSE_LABEL } from './tables.js';
import { esc, layoutMarkers } from './markup.js';
import { UI, uiHooks } from './state.js';
import { focusKey, refocus, firstTarget } from './focuskeep.js';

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
  const kept = overlay.hidden ? null : focusKey(box);
  const found = new Set(layoutMarkers(html, [...MODAL.markers, ...MODAL.locked]));
  // A dialog whose choices are the only ways on offers no ×.
  const locked = MODAL.locked.some((m) => found.has(m));
  const close = `<button id="modalClose" class="modal-close" type="button" aria-label="${esc(MODAL.closeLabel)}" title="${esc(MODAL.closeLabel)}"${locked ? ' hidden' : ''}>${MODAL.close}</button>`;
  box.innerHTML = `<div class="modal-bar">${close}</div><div class="modal-content">${html}</div>`;
  for (const m of MODAL.markers) box.classList.toggle(`has-${m}`, found.has(m));
  overlay.hidden = false;
  paintIcons(box);
  setPauseLabel(PAUSE_LABEL.open);
  // The same dialog rebuilt after an action keeps the focus where it was;
  // a new one offers its safe way on: the marked button, else its primary
  // action, else its first choice (the × last of all).
  const content = box.querySelector('.modal-content');
  const first = refocus(content, kept) || content.querySelector('[data-autofocus]')
    || content.querySelector('.dialog-actions .primary:not([disabled])') || firstTarget(content);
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

// The hero lies fallen and the defeat dialog is due: the world stays stopped
// until one of its choices is taken.
function fallen() {
  const G = S.G;
  return S.started && !!G?.dead && !G.won && !(G.deathDelay > 0);
}

export function closeModal() {
  actions.clearSecret?.();
  for (const drop of dropOnClose) drop();
  // Closing whatever was opened over a fallen run goes back to its choices.
  if (fallen() && uiHooks.endDialog) {
    uiHooks.endDialog();
    return;
  }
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
  if (byId('modalClose')?.hidden) return undefined;
  return closeModal();
}
