// The prologue: three illustrated pages that open every new adventure.
import { story } from '../data/story.js';
import { PROLOGUE as P, PROLOGUE_PAGES } from '../data/endings.js';
import { button } from './markup.js';
import { openModal, closeModal } from './dialog.js';
import { storyPageHTML, storyDots, pageCount } from './storypage.js';

let shown = 0;

const held = (step) => Math.min(PROLOGUE_PAGES - 1, Math.max(0, Math.floor(Number(step)) || 0));

export function prologueHTML(step) {
  const last = step === PROLOGUE_PAGES - 1;
  const nav = storyDots(PROLOGUE_PAGES, step, P.dots(step + 1))
    + '<span class="story-buttons">'
    + button(P.prev, { id: 'prologuePrev', disabled: step === 0, title: step === 0 ? P.prevFirst : null }, 'dialog-btn ghost')
    + button(P.skip, { id: 'prologueSkip' }, 'dialog-btn ghost')
    + button(last ? P.last : P.next, { id: 'prologueNext', 'data-autofocus': '' }, 'dialog-btn primary')
    + '</span>';
  return storyPageHTML({
    page: story[step], top: P.top, count: pageCount(step, PROLOGUE_PAGES), className: 'prologue-stage', nav,
  });
}

export function showPrologue(step = 0) {
  shown = held(step);
  openModal(prologueHTML(shown));
}

export function prologueNext() {
  if (shown >= PROLOGUE_PAGES - 1) closeModal();
  else showPrologue(shown + 1);
}

export function prologuePrev() {
  if (shown > 0) showPrologue(shown - 1);
}
