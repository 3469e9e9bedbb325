// The two guidance dialogs: the field guide with its six themed sections,
// and the expedition journal of the areas reached and the two key finds.
import { S } from '../shell/context.js';
import { guide } from '../data/guide.js';
import { areas } from '../data/areas.js';
import { GUIDE_DIALOG as D, JOURNAL_LOG as J } from '../data/guide.js';
import { PAD_GUIDE_SECTION } from '../data/padmap.js';
import { padChipsHTML } from './padcap.js';
import { button, dialogHTML, esc } from './markup.js';
import { openModal } from './dialog.js';

const pad2 = (n) => String(n).padStart(2, '0');

export function guideHTML(id) {
  const section = guide.find((s) => s.id === id) || guide[0];
  const tabs = guide.map((s) => button(s.label, {
    'data-guide': s.id, role: 'tab', 'aria-selected': s === section ? 'true' : 'false',
  }, `guide-tab${s === section ? ' selected' : ''}`)).join('');
  const cards = section.cards.map((c, i) => `<article class="guide-card"><span class="guide-num">${pad2(i + 1)}</span>`
    + `<h4>${esc(c.title)}</h4><p>${esc(c.text)}</p></article>`).join('');
  const chips = section.keys.map(([key, what]) => `<span class="key-chip"><kbd>${esc(key)}</kbd>${esc(what)}</span>`).join('');
  const body = `<div class="guide-layout"><nav class="guide-tabs" role="tablist">${tabs}</nav>`
    + `<div class="guide-section"><h3 class="guide-title">${esc(section.title)}</h3><p class="dialog-text">${esc(section.intro)}</p>`
    + `<div class="guide-cards">${cards}</div><div class="key-chips">${chips}</div>`
    + `${section.id === PAD_GUIDE_SECTION ? padChipsHTML() : ''}</div></div>`
    + `<p class="guide-manual"><a href="${esc(D.manualHref)}" target="_blank" rel="noopener noreferrer">${esc(D.manual)}</a>`
    + `<span class="dialog-note">${esc(D.manualNote)}</span></p>`;
  return dialogHTML({
    eyebrow: D.eyebrow,
    title: D.title,
    body,
    buttons: [button(D.close, { 'data-close': '' }, 'dialog-btn primary')],
    className: 'guide-dialog',
  });
}

export function showHelp(id) {
  openModal(guideHTML(id));
}

export function journalLogHTML(G) {
  const progress = G.progress || {};
  const entries = areas.map((a) => `<li><strong>${esc(a.name)}</strong><br><span class="dialog-note">`
    + `${esc(progress[a.id] ? J.reached : J.notReached)} · ${esc(a.sub)}</span></li>`).join('');
  const stats = G.stats || {};
  return dialogHTML({
    eyebrow: J.eyebrow,
    title: J.title,
    body: `<ul class="journal-log">${entries}</ul>`
      + `<p class="dialog-text">${esc(J.counts(stats.hunted || 0, stats.voyages || 0))}<br>`
      + `${esc(J.finds(!!progress.prism, !!progress.lens))}</p>`,
    buttons: [button(J.close, { 'data-close': '' }, 'dialog-btn primary')],
  });
}

export function showJournalLog() {
  if (S.G) openModal(journalLogHTML(S.G));
}
