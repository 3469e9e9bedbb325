// The leaderboard's markup for what the store read: scope and measure
// buttons, the online notice, the read error, the empty board or the table.
import { DAY } from '../data/calendar.js';
import { LEADERBOARD as B, outcomes } from '../data/records.js';
import { button, dialogHTML, esc, paragraph } from './markup.js';
import { formatUTC8 } from '../sim/utc8.js';

const MINUTE = 60;
const STAMP_CHARS = 16; // date, hours and minutes of the UTC+8 stamp

// "第 5 天 · 16分40秒" for 1000 units of game time.
export function recordProgress(seconds) {
  const day = Math.floor(seconds / DAY) + 1;
  return B.progress(day, Math.floor(seconds / MINUTE), String(seconds % MINUTE).padStart(2, '0'));
}

export const outcomeLabel = (r) => (r.rescued ? outcomes.rescued : outcomes[r.outcome]);

function choices(list, attr, current) {
  return `<div class="records-tabs">${list.map((c) => button(c.label, { [attr]: c.id, 'aria-pressed': String(c.id === current) },
    `dialog-btn records-tab${c.id === current ? ' active' : ''}`)).join('')}</div>`;
}

const emptyBox = (box) => `<div class="records-empty"><strong>${esc(box.title)}</strong>${paragraph(box.text)}</div>`;

function table(records) {
  const head = B.head.map((h) => `<th>${esc(h)}</th>`).join('');
  const rows = records.map((r, i) => `<tr><td class="records-rank">${i + 1}</td>`
    + `<td>${esc(recordProgress(r.seconds))}<small>${esc(formatUTC8(r.updatedAt).slice(0, STAMP_CHARS))}</small></td>`
    + `<td>${r.gathered}</td><td>${r.kills}</td><td>${esc(outcomeLabel(r))}</td></tr>`).join('');
  return `<table class="records-table"><thead><tr>${head}</tr></thead><tbody>${rows}</tbody></table>`;
}

// view: scope, measure, records (already ordered and cut), readError (the
// store could not be read), status (the last submission's error, or '').
export function leaderboardHTML({ scope, measure, records, readError, status }) {
  let content;
  if (scope === 'online') content = emptyBox(B.online);
  else if (readError) content = paragraph(readError, 'dialog-note records-error');
  else if (!records.length) content = emptyBox(B.empty);
  else content = table(records);
  return dialogHTML({
    eyebrow: B.eyebrow,
    title: B.title,
    body: choices(B.scopes, 'data-record-scope', scope) + paragraph(B.line, 'dialog-note')
      + (scope === 'local' ? choices(B.measures, 'data-record-sort', measure) : '') + content,
    status: status ? { id: 'recordsStatus', text: status } : null,
    buttons: [button(B.back, { id: 'recordsBack' }, 'dialog-btn primary')],
    className: 'records-dialog',
  });
}
