// The homecoming after a rescue: four story pages, the journey receipt with
// the figures frozen at departure, and the closing letter.
import { S } from '../shell/context.js';
import { actions } from '../shell/actions.js';
import { endingScenes, passingShipScene, letter } from '../data/story.js';
import { formatUTC8 } from '../sim/utc8.js';
import { islandDuration } from '../sim/ending.js';
import {
  HOMECOMING as H, HOMECOMING_PAGES, RECEIPT as R, RECEIPT_FIGURES, ENDING_AREAS,
} from '../data/endings.js';
import { PAUSE_LABEL } from './tables.js';
import { button, esc } from './markup.js';
import { openModal, setPauseLabel } from './dialog.js';
import { storyPageHTML, storyDots, storySrc, pageCount } from './storypage.js';
import { uiHooks } from './state.js';
import { title } from './title.js';

const LAST = HOMECOMING_PAGES - 1;
const RECEIPT_PAGE = 4;
const STORY_PAGES = 4;
const AREA_NAME = new Map(ENDING_AREAS.map((a) => [a.id, a.name]));

const ending = () => (S.G && S.G.won && S.G.homecoming) || null;

export function endingNav(step, last) {
  let next = H.next.story;
  if (last) next = H.next.home;
  else if (step === STORY_PAGES - 1) next = H.next.keep;
  else if (step === RECEIPT_PAGE) next = H.next.letter;
  return storyDots(HOMECOMING_PAGES, step, H.dots(step + 1))
    + '<span class="story-buttons">'
    + button(H.prev, { id: 'endingPrev', disabled: step === 0 }, 'dialog-btn ghost')
    + button(next, { id: 'endingNext', 'data-autofocus': '' }, 'dialog-btn primary')
    + '</span>';
}

const dateOf = (ms) => (ms > 0 ? formatUTC8(ms) : R.unknownDate);

function figureValue(f, s) {
  if (f.kind === 'duration') return islandDuration(s.seconds);
  if (f.kind === 'areas') return `${s.areas.length} / ${ENDING_AREAS.length}`;
  return `${s[f.field]}${f.unit}`;
}

export function journeyReceipt(s) {
  const dates = [[R.arrived, s.startedAt], [R.left, s.endedAt]]
    .map(([label, ms]) => `<div class="receipt-date"><span>${esc(label)}</span><strong>${esc(dateOf(ms))}</strong></div>`).join('');
  const figures = RECEIPT_FIGURES
    .map((f) => `<div class="receipt-figure"><span>${esc(f.label)}</span><strong>${esc(figureValue(f, s))}</strong></div>`).join('');
  const places = s.areas.map((id) => AREA_NAME.get(id)).filter(Boolean).join(' · ');
  const missing = !(s.startedAt > 0) || !(s.endedAt > 0);
  return `<span class="eyebrow">${esc(R.eyebrow)}</span><h2 class="receipt-title">${esc(R.title)}</h2>`
    + `<p class="receipt-line">${esc(R.line)}</p><div class="receipt-dates">${dates}</div>`
    + `<div class="receipt-figures">${figures}</div>`
    + `<p class="receipt-places">${esc(R.places)}${esc(places)}</p>`
    + `<p class="receipt-note">${esc(R.note + (missing ? R.noteMissing : ''))}</p>`;
}

function letterHTML() {
  return `<span class="eyebrow">${esc(H.letterEyebrow)}</span><h2 class="receipt-title">${esc(H.letterTitle)}</h2>`
    + `<p class="letter-credits">${letter.credits.map(esc).join('<br>')}</p>`
    + `<div class="letter"><h3 class="letter-heading">${esc(letter.heading)}</h3>`
    + letter.paragraphs.map((p) => `<p>${esc(p)}</p>`).join('') + '</div>'
    + `<p class="letter-closing">${letter.closing.map(esc).join('<br>')}</p>`;
}

function sheetHTML(step, image, label, paper, extra) {
  return `<section class="epilogue-sheet" aria-label="${esc(label)}" style="background-image:url('${esc(storySrc(image))}')">`
    + `<div class="story-top"><span>${esc(H.top)}</span><span class="story-count">${esc(pageCount(step, HOMECOMING_PAGES))}</span></div>`
    + `<div class="epilogue-paper" tabindex="0">${paper}</div><p class="epilogue-scroll">${esc(H.scroll)}</p>`
    + `<div class="story-nav">${endingNav(step, step === LAST)}${extra}</div></section>`;
}

export function homecomingHTML(record, step) {
  if (step === RECEIPT_PAGE) {
    return sheetHTML(step, H.receiptImage, H.receiptLabel, journeyReceipt(record.summary),
      uiHooks.showLeaderboard ? button(H.records, { id: 'endingRecords' }, 'dialog-btn ghost') : '');
  }
  if (step === LAST) return sheetHTML(step, H.letterImage, H.letterLabel, letterHTML(), button(H.replay, { id: 'endingReplay' }, 'dialog-btn ghost'));
  const page = step === 0 && record.source === 'passing-ship' ? passingShipScene : endingScenes[step];
  return storyPageHTML({
    page,
    top: H.top,
    count: pageCount(step, HOMECOMING_PAGES),
    className: 'ending-stage',
    nav: endingNav(step, false) + button(H.receipt, { id: 'endingReceipt' }, 'dialog-btn ghost'),
  });
}

const heldStep = (v) => {
  const n = Number.isFinite(v) ? Math.floor(v) : 0;
  return Math.min(LAST, Math.max(0, n));
};

export function showHomecoming(step) {
  const record = ending();
  if (!record) return false;
  record.step = heldStep(step);
  actions.save?.();
  openModal(homecomingHTML(record, record.step));
  setPauseLabel(PAUSE_LABEL.rescued);
  return true;
}

export function advanceHomecoming() {
  const record = ending();
  if (!record) return false;
  if (record.step < LAST) return showHomecoming(record.step + 1);
  record.completed = true;
  actions.save?.();
  title();
  return true;
}

export function previousHomecoming() {
  const record = ending();
  if (record && record.step > 0) showHomecoming(record.step - 1);
}
