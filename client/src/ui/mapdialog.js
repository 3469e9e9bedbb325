// The large map: a snapshot of the current area drawn once on opening; M or
// its button closes it again.
import { S } from '../shell/context.js';
import { drawMap } from '../shell/map.js';
import { MAP_DIALOG as D } from './tables.js';
import { button, dialogHTML, esc, paragraph } from './markup.js';
import { openModal, closeModal } from './dialog.js';
import { areaName } from './format.js';
import { UI } from './state.js';

export function mapHTML(G) {
  const legend = D.legend.map((l) => `<span style="color:${l.color}">${esc(l.text)}</span>`).join('');
  return dialogHTML({
    eyebrow: D.eyebrow,
    title: D.title(areaName(G)),
    body: `<canvas id="largeMap" class="large-map" width="${D.size.w}" height="${D.size.h}"></canvas>`
      + `<div class="map-legend">${legend}</div>${paragraph(D.note)}`,
    buttons: [button(D.close, { 'data-close': '' }, 'dialog-btn primary')],
    className: 'map-dialog',
  });
}

export function showMap() {
  const G = S.G;
  if (UI.mapOpen) return closeModal();
  if (!S.started || !G || G.dead || G.won) return;
  openModal(mapHTML(G));
  UI.mapOpen = true;
  drawMap(document.getElementById('largeMap'), true);
}
