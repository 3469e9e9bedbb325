// The large map: a snapshot of the current area drawn once on opening; M or
// its button closes it again.
import { S } from '../shell/context.js';
import { drawMap, drawMapText } from '../shell/map.js';
import { deviceBox } from '../shell/textlayer.js';
import { MAP_DIALOG as D } from './tables.js';
import { button, dialogHTML, esc, paragraph } from './markup.js';
import { openModal, closeModal } from './dialog.js';
import { areaName } from './format.js';
import { UI } from './state.js';
import { promptHTML } from './padcap.js';

export function mapHTML(G) {
  const legend = D.legend.map((l) => `<span style="color:${l.color}">${esc(l.text)}</span>`).join('');
  return dialogHTML({
    eyebrow: D.eyebrow,
    title: D.title(areaName(G)),
    body: `<div class="large-map"><canvas id="largeMap" width="${D.size.w}" height="${D.size.h}"></canvas>`
      + '<canvas id="largeMapText" class="large-map-text" aria-hidden="true"></canvas></div>'
      + `<div class="map-legend">${legend}</div>${paragraph(D.note)}`,
    buttons: [button({ html: promptHTML(D.close) }, { 'data-close': '' }, 'dialog-btn primary')],
    className: 'map-dialog',
  });
}

export function showMap() {
  const G = S.G;
  if (UI.mapOpen) return closeModal();
  if (!S.started || !G || G.dead || G.won) return;
  openModal(mapHTML(G));
  UI.mapOpen = true;
  const map = document.getElementById('largeMap');
  drawMap(map, true);
  followMapText(map, document.getElementById('largeMapText'));
}

// The map's words are drawn at the size the map shows at, in device pixels,
// and again whenever that size changes while it is open.
function followMapText(map, text) {
  if (!map || !text || typeof ResizeObserver !== 'function') return;
  const observer = new ResizeObserver((entries) => {
    if (!text.isConnected) return observer.disconnect();
    const e = entries[entries.length - 1];
    const css = { w: e.contentRect.width, h: e.contentRect.height };
    if (!(css.w > 0 && css.h > 0)) return;
    const device = deviceBox(e);
    text.width = device.w;
    text.height = device.h;
    drawMapText(text, map, css);
  });
  observer.observe(text);
}
