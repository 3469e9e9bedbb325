// The ends of a run on screen: the quiet defeat dialog with its figures and
// choices, waking at the camp with its report, and the way into the
// homecoming after a rescue.
import { S } from '../shell/context.js';
import { actions } from '../shell/actions.js';
import { iconHTML } from '../shell/draw.js';
import { recover as wake } from '../sim/recovery.js';
import { createEnding } from '../sim/ending.js';
import { itemName } from '../sim/items.js';
import { day } from '../sim/time.js';
import { DEFEAT as D, RECOVERY_REPORT as R, LANDMARK_CHESTS } from '../data/endings.js';
import { button, dialogHTML, esc } from './markup.js';
import { openModal } from './dialog.js';
import { showHomecoming } from './homecoming.js';
import { recordRun } from './runrecord.js';
import { uiHooks } from './state.js';

export function defeatHTML(G) {
  const figures = [
    [day(G), D.figures.days],
    [G.stats.gathered || 0, D.figures.gathered],
    [`${new Set(G.visited || []).size}/${LANDMARK_CHESTS}`, D.figures.ruins],
    [G.stats.kills || 0, D.figures.kills],
  ].map(([v, label]) => `<div class="end-figure"><strong>${esc(typeof v === 'number' ? Math.floor(v) : v)}</strong><span>${esc(label)}</span></div>`).join('');
  const buttons = [
    button(D.newGame, { id: 'newAfterEnd' }, 'dialog-btn'),
    button(D.recover, { id: 'recoverBtn', 'data-autofocus': '' }, 'dialog-btn primary'),
  ];
  if (uiHooks.showLeaderboard) buttons.push(button(D.records, { id: 'endRecords' }, 'dialog-btn'));
  buttons.push(button(D.title2, { id: 'titleAfterEnd' }, 'dialog-btn'));
  return `<div class="dialog end-dialog"><div class="end-moon" aria-hidden="true">${esc(D.symbol)}</div>`
    + `<h2 class="dialog-title end-title">${esc(D.title)}</h2>`
    + `<p class="dialog-text end-text">${esc(D.text)}<br>${esc(D.note)}</p>`
    + `<div class="end-figures">${figures}</div><div class="dialog-actions end-actions">${buttons.join('')}</div></div>`;
}

// The defeat dialog, or the homecoming of a rescued run.
export function showEnd(won) {
  const G = S.G;
  if (!G) return;
  if (!won) {
    recordRun('defeat');
    openModal(defeatHTML(G));
    return;
  }
  recordRun('rescued');
  if (!G.homecoming) {
    G.homecoming = createEnding(G, 0);
    actions.save?.();
  }
  showHomecoming(G.homecoming.step);
}

// Whichever end an ended run is at.
export function endDialog() {
  const G = S.G;
  if (G?.won) showEnd(true);
  else if (G?.dead) showEnd(false);
}

export function recoveryReportHTML(losses) {
  const total = losses.reduce((n, l) => n + l.lost, 0);
  const rows = losses.map((l) => `<tr><td>${iconHTML(l.key, 24)} ${esc(itemName(l.key))}</td><td>−${l.lost}</td><td>${l.left}</td></tr>`).join('');
  const table = losses.length
    ? `<table class="loss-table"><thead><tr>${R.head.map((h) => `<th>${esc(h)}</th>`).join('')}</tr></thead><tbody>${rows}</tbody></table>`
    : `<p class="dialog-text">${esc(R.none)}</p>`;
  return dialogHTML({
    eyebrow: R.eyebrow,
    title: R.title,
    body: `<p class="dialog-text">${esc(R.lead)}<strong>${total}</strong>${esc(R.tail)}</p>${table}<p class="dialog-text">${esc(R.after)}</p>`,
    buttons: [button(R.ok, { 'data-close': '' }, 'dialog-btn primary')],
    className: 'recovery-report',
  });
}

export function showRecoveryReport(losses) {
  openModal(recoveryReportHTML(losses));
}

export function recover() {
  const G = S.G;
  if (!S.started || !G?.dead) return false;
  // The move home clears the scene's effects, input and placement itself.
  const losses = wake(G);
  showRecoveryReport(losses);
  return true;
}
