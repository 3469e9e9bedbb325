// The pause dialog: P, Escape, the pause button and a hidden or unfocused
// page open it; a second press closes whatever dialog is open.
import { S } from '../shell/context.js';
import { actions } from '../shell/actions.js';
import { PAUSE_DIALOG as D } from './tables.js';
import { button, dialogHTML, esc } from './markup.js';
import { modalOpen, openModal, closeModal } from './dialog.js';
import { uiHooks } from './state.js';

export function pauseHTML() {
  const buttons = [button(D.resume, { 'data-close': '' }, 'dialog-btn primary')];
  if (uiHooks.showGuide) buttons.push(button(D.guide, { id: 'pauseGuide' }));
  if (uiHooks.showRecords) buttons.push(button(D.records, { id: 'pauseRecords' }));
  buttons.push(button(D.saves, { id: 'pauseSaves' }), button(D.sound, { id: 'pauseSound' }));
  buttons.push(button(D.exit, { id: 'saveExit' }));
  return dialogHTML({
    eyebrow: D.eyebrow,
    title: D.title,
    body: `<p class="dialog-text">${D.lines.map(esc).join('<br>')}</p>`,
    buttons,
    className: 'pause-dialog',
  });
}

export function showPause() {
  const G = S.G;
  if (!S.started || !G) return;
  if (G.won && uiHooks.endDialog) return uiHooks.endDialog();
  if (modalOpen() && !G.dead && !G.won) return closeModal();
  openModal(pauseHTML());
  actions.save?.();
}
