// The camp storage chest and food cellar dialogs: one row per item that may
// lie here, deposit and withdraw by the chosen quantity, store-all, and a
// rebuild after every transfer that keeps the list's scroll and focus.
import { TRANSFER_STEPS } from '../data/items.js';
import { storageTexts as T } from '../data/journal.js';
import { S } from '../shell/context.js';
import { iconHTML } from '../shell/draw.js';
import { itemKeys, itemName } from '../sim/items.js';
import { nearCamp } from '../sim/home.js';
import { canDeposit, capacity, weight, freeRoom, held, depositCount, withdrawCount } from '../sim/stores.js';
import { foodFreshness } from '../sim/food.js';
import { toast } from './hud.js';
import { openModal } from './dialog.js';
import { button, dialogHTML, esc } from './markup.js';
import { UI } from './state.js';

const LOCATIONS = ['storage', 'cellar'];
const ROWS_CLASS = 'storage-rows';

export const storageOpen = () => LOCATIONS.includes(UI.campModal);

function transferButton(kind, key, n) {
  const word = kind === 'deposit' ? T.deposit : T.withdraw;
  const label = word + (n > 0 ? T.amount(n) : '') + (kind === 'deposit' ? T.down : T.up);
  const aria = `${word}${itemName(key)}${n > 0 ? T.amount(n) : ''}`;
  return `<button type="button" class="transfer-btn ${kind}" data-${kind}="${esc(key)}" aria-label="${esc(aria)}"`
    + `${n > 0 ? '' : ' disabled'}>${esc(label)}</button>`;
}

function row(G, key, where) {
  const q = UI.storageQuantity;
  let fresh = '';
  if (where === 'cellar') {
    const stocked = held(G, 'cellar', key) > 0;
    fresh = `<span class="row-fresh">${esc((stocked ? T.stockFresh : T.bagFresh) + foodFreshness(G, key, stocked ? 'cellar' : 'bag'))}</span>`;
  }
  return `<li class="storage-row" data-row="${esc(key)}">${iconHTML(key, 30)}`
    + `<span class="row-name">${esc(itemName(key))}</span>`
    + `<span class="row-counts">${esc(T.carried + held(G, 'bag', key))} · ${esc(T[where].stocked + held(G, where, key))}</span>${fresh}`
    + `<span class="row-actions">${transferButton('deposit', key, depositCount(G, key, q, where))}`
    + `${transferButton('withdraw', key, withdrawCount(G, key, q, where))}</span></li>`;
}

// The dialog's markup for a state, the open location and the chosen quantity.
export function storageDialogHTML(G, where) {
  const t = T[where];
  const keys = itemKeys.filter((k) => canDeposit(k, where) && (held(G, 'bag', k) > 0 || held(G, where, k) > 0));
  const list = keys.length
    ? `<ul class="${ROWS_CLASS}">${keys.map((k) => row(G, k, where)).join('')}</ul>`
    : `<p class="storage-empty">${esc(t.empty[0])}<br>${esc(t.empty[1])}</p>`;
  const quantities = T.quantities.map(([q, label]) => `<button type="button" class="quantity-btn" data-storage-quantity="${q}"`
    + ` aria-pressed="${q === UI.storageQuantity}">${esc(label)}</button>`).join('');
  const [carried, free] = T.summary(weight(G), capacity(G), freeRoom(G));
  const anyToStore = itemKeys.some((k) => canDeposit(k, where) && depositCount(G, k, 'all', where) > 0);
  const body = `<p class="dialog-text">${esc(t.intro)}</p>`
    + `<p class="storage-summary"><span>${esc(carried)}</span><span>${esc(free)}</span></p>`
    + `<div class="storage-toolbar"><span>${esc(T.quantityLabel)}</span>${quantities}</div>`
    + `<p id="storageStatus" class="dialog-status" aria-live="polite">${esc(UI.storageNotice || T.idle)}</p>${list}`;
  return dialogHTML({
    eyebrow: t.eyebrow,
    title: t.title,
    body,
    className: `storage-panel${where === 'cellar' ? ' cellar-panel' : ''}`,
    buttons: [
      button(t.storeAll, { id: 'modalStore', disabled: !anyToStore }, 'dialog-btn primary'),
      button(t.close, { 'data-close': '' }),
    ],
  });
}

// What had keyboard focus inside the dialog, by its data attributes.
function focusedControl() {
  const el = document.activeElement;
  if (!el || !el.closest?.('#modal')) return null;
  for (const kind of ['storage-quantity', 'deposit', 'withdraw']) {
    if (el.hasAttribute(`data-${kind}`)) return { kind, key: el.getAttribute(`data-${kind}`) };
  }
  return null;
}

function restoreFocus(was) {
  if (!was) return;
  const box = document.getElementById('modal');
  let target = null;
  if (was.kind === 'storage-quantity') target = box.querySelector(`[data-storage-quantity="${UI.storageQuantity}"]`);
  else {
    const other = was.kind === 'deposit' ? 'withdraw' : 'deposit';
    const key = CSS.escape(was.key);
    target = box.querySelector(`[data-${was.kind}="${key}"]:not([disabled])`)
      || box.querySelector(`[data-${other}="${key}"]:not([disabled])`);
  }
  target?.focus({ preventScroll: true });
}

export function showCampStorage(where = 'storage') {
  const G = S.G;
  if (!LOCATIONS.includes(where) || !S.started || !G || G.dead || G.won || !nearCamp(G)) {
    toast(T.away);
    return false;
  }
  if (UI.campModal !== where) UI.storageNotice = '';
  const rows = document.querySelector(`#modal .${ROWS_CLASS}`);
  const scroll = storageOpen() && rows ? rows.scrollTop : 0;
  const focus = storageOpen() ? focusedControl() : null;
  openModal(storageDialogHTML(G, where));
  UI.campModal = where;
  const list = document.querySelector(`#modal .${ROWS_CLASS}`);
  if (list) list.scrollTop = scroll;
  restoreFocus(focus);
  return true;
}

export function setStorageQuantity(value) {
  const q = TRANSFER_STEPS.find((s) => String(s) === String(value));
  if (q === undefined || !storageOpen()) return;
  UI.storageQuantity = q;
  showCampStorage(UI.campModal);
}
