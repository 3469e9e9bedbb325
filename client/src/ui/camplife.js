// The camp's small routines on screen: the farm dialog with its three
// plots, the bedroll dialog, and the torch.
import { S } from '../shell/context.js';
import { campLifeTexts as T } from '../data/camplife.js';
import { clock } from '../sim/duration.js';
import { farmAction, plotState, sleep, useTorch, atFarm } from '../sim/camplife.js';
import { night } from '../sim/time.js';
import { nearCamp } from '../sim/home.js';
import { toast } from './hud.js';
import { button, dialogHTML, paragraph } from './markup.js';
import { openModal } from './dialog.js';

const live = () => S.started && S.G && !S.G.dead && !S.G.won;

function plotButton(G, i) {
  const { state, left } = plotState(G, G.farms[i]);
  const what = state === 'empty' ? T.sow : state === 'ripe' ? T.reap : T.growing(clock(left));
  return button(T.plot(i, what), { 'data-farm': i }, state === 'ripe' ? 'dialog-btn primary' : 'dialog-btn');
}

export function showFarm() {
  const G = S.G;
  if (!live() || !G.build?.farm) return;
  openModal(dialogHTML({
    eyebrow: T.farmEyebrow,
    title: T.farmTitle,
    body: paragraph(T.farmLine),
    buttons: [...G.farms.map((_, i) => plotButton(G, i)), button(T.close, { 'data-close': '' })],
    className: 'farm-dialog',
  }));
}

// The camp tab's farm button works only at the camp or the farm.
export function openFarmFromCamp() {
  if (!live()) return;
  if (nearCamp(S.G) || atFarm(S.G)) showFarm();
  else toast(T.farmAway);
}

export function farmClick(value) {
  if (live() && farmAction(S.G, Number(value))) showFarm();
}

function bedStatus(G) {
  if (!G.build?.fire) return T.bedNoFire;
  if (!(G.fuel > 0)) return T.bedNoFuel;
  if (!night(G)) return T.bedDay;
  return T.bedReady;
}

export function showBedroll() {
  const G = S.G;
  if (!live()) return;
  const ready = !!G.build?.fire && G.fuel > 0 && night(G);
  openModal(dialogHTML({
    eyebrow: T.bedEyebrow,
    title: T.bedTitle,
    body: paragraph(T.bedLine) + paragraph(bedStatus(G), 'dialog-summary'),
    buttons: [
      button(T.sleepButton, { id: 'modalSleep', disabled: !ready }, 'dialog-btn primary'),
      button(T.close, { 'data-close': '' }),
    ],
  }));
}

export function sleepNow() {
  if (live()) sleep(S.G);
}

export function lightTorch() {
  if (live() && !S.paused) useTorch(S.G);
}
