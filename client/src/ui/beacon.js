// The beacon's dialogs and the passing ship: the repair list, the choice to
// send the signal or stay, the rescue itself, and the hidden key sequence.
import { S } from '../shell/context.js';
import { actions } from '../shell/actions.js';
import {
  nearBeacon, beaconReady, repairStock, repair as repairBeacon, canChoose, finishRescue, stayOnIsland as stay,
  keepPlaying as playOn, secretStep,
} from '../sim/beacon.js';
import { itemName } from '../sim/items.js';
import {
  REPAIR_COST, COST_COLOURS, BEACON_DIALOG as B, STAY_DIALOG as ST, SHIP_DIALOG as SH, BEACON_TEXT,
} from '../data/beacon.js';
import { button, dialogHTML, esc, paragraph } from './markup.js';
import { openModal, closeModal, modalOpen } from './dialog.js';
import { toast, updateUI } from './hud.js';
import { showEnd } from './defeat.js';

// Page state of the key sequence and the ship's dialog; never saved.
const secret = { keys: '', at: 0 };
let shipChoiceOpen = false;

export function clearSecret() {
  secret.keys = '';
  shipChoiceOpen = false;
}

const live = () => S.started && S.G && !S.G.dead;

export function beaconHTML(G) {
  const ready = beaconReady(G);
  const state = ready ? 'ready' : G.repaired ? 'repaired' : 'broken';
  let body = paragraph(B.text[state]);
  if (!G.repaired) {
    body += '<ul class="beacon-costs">' + Object.entries(REPAIR_COST).map(([key, n]) => {
      const have = repairStock(G, key);
      return `<li style="color:${have >= n ? COST_COLOURS.met : COST_COLOURS.short}">${esc(itemName(key))} ${have} / ${n}</li>`;
    }).join('') + '</ul>';
  }
  const buttons = [];
  if (!G.repaired) buttons.push(button(B.repair, { id: 'repairBtn' }, 'dialog-btn primary'));
  else buttons.push(button(ready ? B.rescue : B.wait, { id: 'rescueBtn', disabled: !ready }, 'dialog-btn primary'));
  if (ready) {
    buttons.push(button(B.stay, { id: 'stayIsland' }));
    body += paragraph(B.stayNote, 'dialog-note');
  }
  buttons.push(button(B.close, { 'data-close': '' }));
  return dialogHTML({
    eyebrow: ready ? B.eyebrow.ready : B.eyebrow.other,
    title: B.title[state],
    body,
    buttons,
    className: 'beacon-dialog',
  });
}

export function showBeacon() {
  if (!live() || S.G.won) return;
  openModal(beaconHTML(S.G));
}

export function repair() {
  if (!live() || S.G.won) return false;
  return repairBeacon(S.G);
}

function rescue(source) {
  const G = S.G;
  if (!S.started || !finishRescue(G, source)) return false;
  S.buildMode = null;
  S.buildCursor = null;
  actions.save?.();
  showEnd(true);
  return true;
}

// Sending the signal from the repaired beacon on day 5 or later.
export function win() {
  const G = S.G;
  if (!live() || !canChoose(G)) return false;
  if (G.won) {
    showEnd(true);
    return true;
  }
  return rescue('beacon');
}

export function stayOnIsland() {
  if (!live() || !stay(S.G)) return false;
  actions.save?.();
  updateUI();
  openModal(dialogHTML({
    eyebrow: ST.eyebrow,
    title: ST.title,
    body: paragraph(ST.text) + paragraph(ST.note),
    buttons: [button(ST.ok, { 'data-close': '' }, 'dialog-btn primary')],
  }));
  return true;
}

export function keepPlaying() {
  if (!S.started || !playOn(S.G)) return;
  closeModal();
  actions.save?.();
  updateUI();
}

export function shipHTML() {
  const { w, h } = SH.size;
  return dialogHTML({
    eyebrow: SH.eyebrow,
    title: SH.title,
    body: `<img class="ship-drawing" src="${esc(SH.image)}" width="${w}" height="${h}" alt="${esc(SH.alt)}">`
      + SH.paragraphs.map((t) => paragraph(t)).join('') + paragraph(SH.note, 'dialog-note'),
    buttons: [
      button(SH.rescue, { id: 'shipRescue', 'data-autofocus': '' }, 'dialog-btn primary'),
      button(SH.stay, { id: 'shipStay' }),
    ],
    className: 'ship-dialog',
  });
}

export function showPassingShip() {
  if (!live() || S.paused || S.G.won || modalOpen()) return false;
  openModal(shipHTML());
  shipChoiceOpen = true;
  return true;
}

export function shipRescue() {
  if (!shipChoiceOpen) return false;
  shipChoiceOpen = false;
  return rescue('passing-ship');
}

export function shipStay() {
  if (!shipChoiceOpen) return;
  closeModal();
  toast(BEACON_TEXT.shipStay);
}

// The key handler's every fresh press; true consumes it.
export function secretKey(key, now = Date.now()) {
  if (!S.started || S.paused || !S.G || S.G.dead || S.G.won) {
    secret.keys = '';
    return false;
  }
  const r = secretStep(secret, key, now);
  if (r === 'ship') {
    showPassingShip();
    return true;
  }
  return r;
}

// The interaction key at the beacon.
export function openBeaconPlace() {
  if (nearBeacon(S.G)) showBeacon();
}
