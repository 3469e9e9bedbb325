// Shelters on screen: the blueprint dialog, placement mode (the preview
// follows the pointer, a press places, Escape leaves) and the shelter dialog.
import { S, clearInput } from '../shell/context.js';
import { iconHTML } from '../shell/draw.js';
import { actions } from '../shell/actions.js';
import { areas } from '../data/areas.js';
import { shelterTypes, BLUEPRINTS, useLines, shelterTexts as T } from '../data/shelters.js';
import { itemName } from '../sim/items.js';
import { available, held } from '../sim/stores.js';
import { clock } from '../sim/duration.js';
import {
  beginBuild, cursorStart, placeBuilding, findShelter, reachableShelter, shelterAction,
  isDwelling, nextType, dryingLeft,
} from '../sim/shelters.js';
import { button, dialogHTML, esc, paragraph } from './markup.js';
import { openModal, closeModal } from './dialog.js';
import { updateUI } from './hud.js';

const AREA_NAMES = new Map(areas.map((a) => [a.id, a.name]));
const costLine = (cost) => Object.entries(cost).map(([k, n]) => `${itemName(k)} ${n}`).join(' / ');

function blueprintCard(G, type) {
  const t = shelterTypes[type];
  const costs = Object.entries(t.cost).map(([key, need]) => {
    const have = available(G, key);
    const cls = have < need ? 'blueprint-cost missing' : 'blueprint-cost';
    return `<li class="${cls}">${esc(itemName(key))} ${have} / ${need}</li>`;
  }).join('');
  return `<div class="blueprint-card">${iconHTML(t.sprite, 64)}<h3 class="blueprint-name">${esc(t.name)}</h3>`
    + `<p class="blueprint-use">${esc(useLines[type])}</p><ul class="blueprint-costs">${costs}</ul>`
    + `${button(T.choose, { 'data-build': type }, 'dialog-btn primary')}</div>`;
}

export function showBuildMenu() {
  const G = S.G;
  if (!S.started || !G || G.dead || G.won) return;
  const body = `<div class="blueprint-grid">${BLUEPRINTS.map((type) => blueprintCard(G, type)).join('')}</div>`
    + paragraph(T.menuUpgrades, 'dialog-note') + paragraph(T.menuWhere, 'dialog-note');
  openModal(dialogHTML({
    eyebrow: T.menuEyebrow,
    title: T.menuTitle,
    body: paragraph(T.menuLine) + body,
    buttons: [button(T.back, { 'data-close': '' })],
  }));
}

export function startPlacing(type) {
  if (!S.started || !beginBuild(S.G, type)) return;
  S.buildMode = type;
  S.buildCursor = cursorStart(S.G);
  closeModal();
  actions.closePanel?.();
  updateUI();
}

export function leavePlacing() {
  S.buildMode = null;
  S.buildCursor = null;
  updateUI();
}

// A press on the play area while placing.
export function placeAt(point) {
  if (!S.buildMode) return;
  S.buildCursor = point;
  if (placeBuilding(S.G, S.buildMode, point)) leavePlacing();
}

function boxButtons(s) {
  return Object.entries(s.stock || {})
    .filter(([, n]) => n > 0)
    .map(([key, n]) => button(T.take(itemName(key), n), { 'data-shelter': s.id, 'data-action': 'take', 'data-resource': key }));
}

function shelterBody(G, s) {
  const t = shelterTypes[s.type];
  const act = (label, action, extra = {}) => button(label, { 'data-shelter': s.id, 'data-action': action, ...extra });
  const intact = s.hp > 0;
  let line = T.structure(Math.ceil(s.hp), t.hp, AREA_NAMES.get(s.area) || s.area);
  if (s.fuel > 0) line += T.fuelLeft(clock(s.fuel));
  const parts = [paragraph(line)];
  const buttons = [];
  if (!intact) parts.push(paragraph(T.broken, 'dialog-note'));
  if (intact && isDwelling(s.type)) {
    buttons.push(act(G.insideShelter === s.id ? T.leave : T.enter, 'enter'));
    buttons.push(act(T.rest, 'rest'));
  }
  const next = nextType(s.type);
  if (next) buttons.push(act(T.upgrade(shelterTypes[next].name, costLine(shelterTypes[next].cost)), 'upgrade'));
  if (s.type === 'lodge' || s.type === 'hearth') buttons.push(act(T.addFuel, 'fuel'));
  if (s.type === 'hearth') {
    const meat = held(G, 'bag', 'meat') > 0;
    const state = !(s.fuel > 0) ? T.hearthCold : !meat ? T.hearthNoMeat : T.hearthWatch;
    parts.push(paragraph(T.hearthNote + state, 'dialog-note'));
    buttons.push(act(T.cook, 'cook', { disabled: !(s.fuel > 0) || !meat || !intact }));
  }
  if (s.type === 'dryer') {
    const left = dryingLeft(G, s);
    buttons.push(act(left === null ? T.hang : left <= 0 ? T.collect : T.drying(clock(left)), 'dry'));
  }
  if (s.type === 'icebox') {
    parts.push(paragraph(T.iceboxNote, 'dialog-note'));
    buttons.push(act(T.storeFood, 'food'));
  }
  if (intact && (isDwelling(s.type) || s.type === 'icebox')) {
    buttons.push(act(T.storeGoods, 'store'));
    buttons.push(...boxButtons(s));
  }
  buttons.push(act(T.repair, 'repair'));
  buttons.push(button(T.close, { 'data-close': '' }, 'dialog-btn primary'));
  return { title: t.name, body: parts.join(''), buttons };
}

export function showShelter(id) {
  const G = S.G;
  const s = findShelter(G, id);
  if (!s || !reachableShelter(G, id)) return;
  const { title, body, buttons } = shelterBody(G, s);
  openModal(dialogHTML({ eyebrow: T.eyebrow, title, body, buttons, className: 'shelter-dialog' }));
}

// A shelter dialog button: data-shelter carries the id, data-action the
// action and data-resource the item to take out.
export function shelterClick(id, btn) {
  const action = btn.getAttribute('data-action');
  const result = shelterAction(S.G, id, action, btn.getAttribute('data-resource'));
  if (result === 'done') showShelter(id);
  if (result === 'closed') clearInput();
}
