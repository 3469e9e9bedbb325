// The campfire dialog, the item dialog of the bag, and redrawing whichever
// camp dialog is open after a change.
import { campDialogTexts as C, itemDialogTexts as I, EDIBLE } from '../data/journal.js';
import { perish } from '../data/items.js';
import { S } from '../shell/context.js';
import { night } from '../sim/time.js';
import { itemKeys, itemName, itemDescription, isQuestItem } from '../sim/items.js';
import { held, depositCount } from '../sim/stores.js';
import { nearCamp } from '../sim/home.js';
import { freshnessPercent } from '../sim/food.js';
import { clock } from './format.js';
import { openModal, modalOpen } from './dialog.js';
import { button, dialogHTML, esc, paragraph } from './markup.js';
import { showCampStorage, storageOpen } from './campStorage.js';
import { showBedroll } from './camplife.js';
import { UI } from './state.js';

const CAMP_MARKER = 'camp-dialog';
const ITEM_MARKER = 'item-dialog';
const STORE_PLACES = ['storage', 'cellar'];

export function showCamp() {
  const G = S.G;
  if (!G) return;
  const burning = G.fuel > 0;
  const fire = C.fire + (burning ? C.burning(clock(G.fuel)) : C.out) + '。';
  const body = `<p class="dialog-text">${esc(C.lead)}<br>${esc(fire)}${esc(night(G) ? C.night : C.day)}</p>`;
  openModal(dialogHTML({
    eyebrow: C.eyebrow,
    title: C.title,
    className: CAMP_MARKER,
    body,
    buttons: [
      button(C.fuel, { id: 'modalFuel' }, 'dialog-btn primary'),
      paragraph(C.hint, 'dialog-hint'),
      button(C.sleep, { id: 'modalSleep', disabled: !(night(G) && burning) }),
      button(C.close, { 'data-close': '' }),
    ],
  }));
}

export function itemModal(key) {
  const G = S.G;
  if (!G || !S.started || !itemKeys.includes(key)) return;
  const n = held(G, 'bag', key);
  let body = paragraph(itemDescription(key));
  if (Object.hasOwn(perish, key)) {
    const age = Number(G.freshness?.bag?.[key]) || 0;
    body += paragraph(I.fresh(freshnessPercent(age, perish[key])), 'dialog-text item-fresh');
  }
  const buttons = [];
  if (EDIBLE.includes(key)) buttons.push(button(I.eat, { 'data-eat': key, disabled: n <= 0 }, 'dialog-btn primary'));
  // At the camp the whole stack goes where it belongs.
  const place = STORE_PLACES.find((p) => depositCount(G, key, 'all', p) > 0);
  if (place && nearCamp(G)) buttons.push(button(I.storeAll[place], { 'data-item-store': key, 'data-place': place }));
  if (n > 0 && !isQuestItem(key)) {
    buttons.push(button(I.discard, { 'data-discard': key }));
    if (n > 10) buttons.push(button(I.discardTen, { 'data-discard': key, 'data-count': 10 }));
    if (n > 1) buttons.push(button(I.discardAll(n), { 'data-discard': key, 'data-count': 'all' }, 'dialog-btn warn'));
  }
  buttons.push(button(I.close, { 'data-close': '' }));
  openModal(dialogHTML({ eyebrow: I.eyebrow, title: I.title(itemName(key), n), className: ITEM_MARKER, body, buttons }));
}

const shown = (marker) => modalOpen() && !!document.querySelector(`#modal .${marker}`);

// Redraws the open camp dialog after a change (a transfer, feeding the fire).
export function refreshCampModal() {
  if (!modalOpen()) return;
  if (storageOpen()) showCampStorage(UI.campModal);
  else if (UI.campModal === 'bedroll') showBedroll();
  else if (shown(CAMP_MARKER)) showCamp();
}
