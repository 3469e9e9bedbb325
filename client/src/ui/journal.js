// The journal panel "冒险行囊": opening and closing it (the world keeps
// running), its bag and camp tabs, and rebuilding the open tab only when a
// signature of what it shows changes.
import { camp } from '../data/world.js';
import { JOURNAL_TABS, BAG_ALWAYS, SALVAGE_CHESTS, panelTexts as P, bagTexts as B, campTabTexts as C } from '../data/journal.js';
import { S, clearInput } from '../shell/context.js';
import { iconHTML, paintIcons } from '../shell/draw.js';
import { distance } from '../sim/geometry.js';
import { nearCamp } from '../sim/home.js';
import { areaId } from '../sim/state.js';
import { night } from '../sim/time.js';
import { itemKeys, itemName } from '../sim/items.js';
import { capacity, weight } from '../sim/stores.js';
import { clock } from './format.js';
import { button, esc } from './markup.js';
import { craftTab } from './journalCraft.js';
import { UI } from './state.js';
import { focusKey, refocus } from './focuskeep.js';
import { padCap } from './padcap.js';

const byId = (id) => document.getElementById(id);

const fireBurning = (G) => G.fuel > 0;

export function tabSignature(G) {
  const here = nearCamp(G);
  const d = distance(G.p, camp);
  let fire = 0;
  if (UI.tab === 'camp') fire = Math.ceil(Math.max(0, G.fuel || 0));
  else if (UI.tab === 'craft') fire = fireBurning(G);
  return JSON.stringify([areaId(G), UI.craftGroup, UI.tab, G.bag, G.storage, G.cellar, G.tools, G.durability, G.build,
    here, Math.floor(d / 10), fire, night(G), G.stats]);
}

function bagTab(G) {
  const keys = itemKeys.filter((k) => (G.bag[k] || 0) > 0 || BAG_ALWAYS.includes(k));
  const items = keys.map((k) => {
    const n = G.bag[k] || 0;
    return `<button type="button" class="bag-item${n > 0 ? '' : ' bag-empty'}" data-item="${esc(k)}" title="${esc(B.itemTip(itemName(k)))}">`
      + `${iconHTML(k, 28)}<span class="bag-name">${esc(itemName(k))}</span><span class="bag-count">${n}</span></button>`;
  }).join('');
  const quick = nearCamp(G)
    ? button(B.quickStore, { id: 'quickStore' }, 'wide-btn') + button(B.quickCellar, { id: 'quickCellar' }, 'wide-btn')
    : '';
  return `<h3 class="tab-heading">${esc(B.heading)} <span class="tab-weight">${weight(G)} / ${capacity(G)}</span></h3>`
    + `<div class="bag-grid">${items}</div>`
    + `<p class="tab-note">${esc(B.note[0])}<br>${esc(B.note[1])}</p>${quick}`;
}

function fireLine(G) {
  if (!G.build?.fire) return C.fireNone;
  return fireBurning(G) ? C.fireBurning(clock(G.fuel)) : C.fireOut;
}

function campTab(G) {
  const built = (k) => (G.build?.[k] ? C.built : C.notBuilt);
  const where = nearCamp(G) ? C.here : C.distance(Math.round(distance(G.p, camp)));
  const canSleep = night(G) && fireBurning(G);
  const stats = G.stats || {};
  const farm = G.build?.farm ? button(C.farm, { id: 'farmBtn' }, 'wide-btn') : '';
  return `<h3 class="tab-heading">${esc(C.heading + where)}</h3>`
    + `<p class="camp-status">${esc(C.fire + fireLine(G))}<br>${esc(C.bench + built('bench') + C.wall + built('wall'))}</p>`
    + `<div class="camp-actions">${button(C.fuel, { id: 'campFuel', disabled: !G.build?.fire }, 'wide-btn')}`
    + button(C.sleep, { id: 'campSleep', disabled: !canSleep }, 'wide-btn')
    + button(C.store, { id: 'campStore' }, 'wide-btn') + button(C.cellar, { id: 'campCellar' }, 'wide-btn') + '</div>'
    + `<p class="tab-note">${esc(C.note)}</p>${farm}${button(C.expeditions, { id: 'expeditionLog' }, 'wide-btn')}`
    + `<h3 class="tab-heading">${esc(C.record)}</h3><ul class="camp-record">`
    + `<li>${esc(C.gathered(stats.gathered || 0))}</li><li>${esc(C.kills(stats.kills || 0))}</li>`
    + `<li>${esc(C.salvage(Array.isArray(G.visited) ? G.visited.length : 0, SALVAGE_CHESTS))}</li></ul>`;
}

// While the pointer is over the list, a made recipe keeps its card where it
// stood (it would sink to the done ones, and the cards under the pointer with
// it); the list takes its order again once the pointer leaves.
const craftOrder = [];
function craftCards(G, box) {
  return craftTab(G, UI.craftGroup, box?.matches(':hover') ? craftOrder : null, craftOrder);
}

const BUILDERS = { bag: bagTab, craft: craftCards, camp: campTab };

// Attributes that name the same thing in every build of a tab.
const ANCHOR_ATTRS = ['data-recipe', 'data-item', 'data-group', 'id'];

// The named thing under the pointer and where it stands, so that a rebuild
// can put it back there: the next click lands on what the player aimed at.
function pointerAnchor(box) {
  const hovered = box.querySelectorAll(':hover');
  for (let el = hovered[hovered.length - 1]; el && el !== box; el = el.parentElement) {
    const attr = ANCHOR_ATTRS.find((a) => el.hasAttribute(a));
    if (attr) return { selector: `[${attr}="${CSS.escape(el.getAttribute(attr))}"]`, top: el.getBoundingClientRect().top };
  }
  return null;
}

function keepAnchor(box, anchor) {
  const el = anchor && box.querySelector(anchor.selector);
  if (el) box.scrollTop += el.getBoundingClientRect().top - anchor.top;
}

// Rebuilds the open tab when what it shows changed; hover, focus and scroll
// survive the HUD's periodic refresh otherwise.
export function renderTab() {
  const G = S.G;
  const box = byId('tabContent');
  if (!G || !box || !S.panelOpen) return false;
  const sig = tabSignature(G);
  if (sig === UI.tabSignature) return false;
  UI.tabSignature = sig;
  const anchor = pointerAnchor(box);
  const kept = focusKey(box);
  box.innerHTML = BUILDERS[UI.tab](G, box);
  paintIcons(box);
  keepAnchor(box, anchor);
  // A craft or a bag action made with the keys or the pad goes on from the
  // same card rather than from the panel's top.
  const again = refocus(box, kept);
  if (again) {
    again.focus({ preventScroll: true });
    if (!anchor) again.scrollIntoView({ block: 'nearest', inline: 'nearest' });
  }
  return true;
}

// A tab shown anew (another tab, or the panel reopened) starts at its top:
// the scroll place of what was shown before means nothing for it.
function renderFromTop() {
  UI.tabSignature = '';
  renderTab();
  const box = byId('tabContent');
  if (box) box.scrollTop = 0;
}

export function showTab(tab) {
  if (!JOURNAL_TABS.includes(tab)) return;
  UI.tab = tab;
  for (const b of document.querySelectorAll('.journal-tabs [data-tab]')) {
    const on = b.dataset.tab === tab;
    b.classList.toggle('active', on);
    b.setAttribute('aria-selected', String(on));
  }
  renderFromTop();
}

// Shows or hides the panel, optionally on another tab. Opening drops held
// movement; the world keeps running either way.
export function setJournal(open, nextTab) {
  const panel = byId('journalPanel');
  S.panelOpen = !!open && !!panel;
  if (panel) panel.hidden = !S.panelOpen;
  const toggle = byId('panelToggle');
  if (toggle) {
    toggle.setAttribute('aria-expanded', String(S.panelOpen));
    toggle.innerHTML = `${esc(S.panelOpen ? P.open : P.closed)} <kbd>${P.key}</kbd>${padCap(P.pad)}`;
  }
  byId('playStage')?.classList.toggle('journal-open', S.panelOpen);
  if (!S.panelOpen) return;
  clearInput();
  if (nextTab) showTab(nextTab);
  else renderFromTop();
}

// The pointer left the list: the crafting cards take their order again.
export function settleTab() {
  if (UI.tab !== 'craft') return;
  UI.tabSignature = '';
  renderTab();
}

export function setCraftGroup(group) {
  UI.craftGroup = group;
  UI.tabSignature = '';
  renderTab();
}
