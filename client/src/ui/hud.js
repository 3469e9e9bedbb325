// The heads-up cards over the scene, refreshed from the state a few times a
// second: only what changed is written, so hover and focus survive.
import { S } from '../shell/context.js';
import { iconHTML, paintIcons } from '../shell/draw.js';
import { renderHooks } from '../shell/scene.js';
import { frameLoop } from '../shell/frame.js';
import { weatherNow } from '../sim/time.js';
import { freeRoom } from '../sim/stores.js';
import { itemTexts } from '../data/items.js';
import { shelterTypes, shelterTexts } from '../data/shelters.js';
import { hintLabel, dayLine, phaseLine, locationOf, noticeOf, exploredPercent, tipOf, survivalLine, areaName,
  hotSignature, hotSlots, whole, percent } from './format.js';
import { HUD_TEXT, HINT_KEY, UI_TIMES } from './tables.js';
import { esc } from './markup.js';
import { padCap, promptHTML } from './padcap.js';
import { UI, uiHooks } from './state.js';

const byId = (id) => document.getElementById(id);

function setText(id, text) {
  const el = byId(id);
  if (el && el.textContent !== text) el.textContent = text;
}

function setWidth(id, value) {
  const el = byId(id);
  const w = percent(value);
  if (el && el.style.width !== w) el.style.width = w;
}

// Markup replaced only when its own signature changes.
function setMarkup(el, html) {
  if (el && el.dataset.sig !== html) {
    el.innerHTML = html;
    el.dataset.sig = html;
  }
}

export function toast(text) {
  const el = byId('toast');
  if (!el) return;
  el.innerHTML = promptHTML(text);
  el.classList.add('show');
  frameLoop.toastTimer = UI_TIMES.toast;
}

export function wildUI() {
  const G = S.G;
  if (!byId('sanityValue')) return;
  setText('sanityValue', String(whole(G.p.sanity)));
  setWidth('sanityBar', G.p.sanity);
  setMarkup(byId('survivalWeather'), promptHTML(survivalLine(G)));
  const status = byId('buildStatus');
  if (!status) return;
  const name = S.buildMode && shelterTypes[S.buildMode] ? shelterTypes[S.buildMode].name : '';
  // The toast that opens placement already says how to place: the status line
  // takes over once it fades, so one hint shows at a time.
  const hidden = !S.buildMode
    || (frameLoop.toastTimer > 0 && byId('toast')?.textContent === shelterTexts.placing(name));
  // Written only when it changes: the HUD refreshes several times a second.
  if (status.hidden !== hidden) status.hidden = hidden;
  if (!hidden) setMarkup(status, promptHTML(shelterTexts.status(name)));
}

// An icon of the cycle or weather, swapped only when its key changes.
function setSymbol(id, key, src, alt, tip, className) {
  const el = byId(id);
  if (!el) return;
  if (el.title !== tip) el.title = tip;
  if (el.dataset.key === key) return;
  el.dataset.key = key;
  const img = el.tagName === 'IMG' ? el : el.querySelector('img') || el.appendChild(document.createElement('img'));
  img.src = src;
  img.alt = alt;
  img.width = 36;
  img.height = 36;
  img.className = className;
}

function objectiveCard(G) {
  const o = uiHooks.objective?.(G);
  const card = byId('questPeek');
  if (card) card.hidden = !o;
  if (!o) return;
  setText('peekCount', HUD_TEXT.objectiveCount(o.index, HUD_TEXT.objectives));
  setText('peekTitle', o.title || '');
  setText('peekDesc', o.desc || '');
  setText('peekDetail', o.detail || '');
  setWidth('peekProgress', (o.fraction || 0) * 100);
}

function locationCard(G) {
  const at = locationOf(G);
  const view = weatherNow(G);
  setText('weatherText', `${view.label} / ${at.name}`);
  setMarkup(byId('location'), `<span class="location-eyebrow"><span class="location-rule" aria-hidden="true"></span>${esc(at.english)}</span>`
    + `<strong class="location-name">${esc(at.sub)}</strong>`);
  return view;
}

// While the bag is full this stays up, where a toast fades; a click opens the bag.
function bagNotice(G) {
  const el = byId('bagFull');
  if (!el) return;
  const full = S.started && freeRoom(G) <= 0;
  if (el.hidden === full) el.hidden = !full;
  if (full) setText('bagFull', itemTexts.bagFull);
}

function hint(G) {
  const thing = S.started && renderHooks.nearest ? renderHooks.nearest() : null;
  setMarkup(byId('interactHint'), thing ? `<kbd>${HINT_KEY}</kbd>${padCap('a')} ${esc(hintLabel(thing, G))}` : '');
}

export function renderHotbar(G) {
  const bar = byId('hotbar');
  const sig = hotSignature(G, UI.selected);
  if (!bar || sig === UI.hotSignature) return;
  UI.hotSignature = sig;
  bar.innerHTML = hotSlots(G, UI.selected).map((s) => {
    const b = s.badge;
    const badge = b
      ? `<span class="slot-badge${b.low ? ' low' : ''}"${b.label ? ` aria-label="${esc(b.label)}"` : ''}>${esc(b.text)}</span>`
      : '';
    return `<button type="button" class="${s.className}" data-hot="${s.index}" title="${esc(s.title)}">`
      + `<kbd>${s.index + 1}</kbd>${padCap('y')}${iconHTML(s.key, 28)}<span class="slot-label">${esc(s.label)}</span>${badge}</button>`;
  }).join('');
  paintIcons(bar);
}

// Panels rebuild at the next refresh (the art arrived, a run started).
export function invalidatePanels() {
  UI.hotSignature = '';
  UI.tabSignature = '';
}

export function updateUI() {
  const G = S.G;
  if (!G) return;
  wildUI();
  objectiveCard(G);
  setText('dayText', dayLine(G));
  const view = locationCard(G);
  setSymbol('sunIcon', view.cycleKey, view.cycleSrc, view.cycleAlt, HUD_TEXT.cycleTip + view.cycleAlt, 'cycle-symbol');
  setSymbol('weatherIcon', view.key, view.src, view.alt, HUD_TEXT.weatherTip + view.label, 'weather-symbol');
  const ph = phaseLine(G);
  setWidth('phaseFill', ph.fill);
  setText('phaseText', ph.text);
  setMarkup(byId('weatherNotice'), promptHTML(noticeOf(G)));
  const p = G.p;
  for (const [k, v] of [['hp', p.hp], ['hunger', p.hunger], ['temp', p.temp]]) {
    setText(`${k}Value`, String(whole(v)));
    setWidth(`${k}Bar`, v);
  }
  hint(G);
  bagNotice(G);
  renderHotbar(G);
  uiHooks.renderTab?.();
  setText('explored', `${exploredPercent(G)}%`);
  setText('mapName', areaName(G));
  setMarkup(byId('tipText'), promptHTML(tipOf(G)));
}
