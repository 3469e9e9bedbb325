// Loading the three atlases and completing the art once all have arrived;
// the title card's buttons stay locked until then.
import { art, mergeTables, cutTerrainImages } from './art.js';
import { actions } from './actions.js';
import { makeCanvas } from './pictures.js';

export const ATLAS_SOURCES = {
  extra: 'assets/expedition/atlas.png?v=20261026-garden',
  base: 'assets/atlas.png',
  motion: 'assets/motion/atlas.png',
};
export const CELLAR_SOURCE = 'assets/world-food-cellar.png?v=20261025-cellar';

export const START_TEXTS = {
  start: '开始第一次冒险',
  loading: '正在装好背包…',
  base: '素材加载失败，请刷新重试',
  motion: '动作素材加载失败，请刷新重试',
  extra: '远征素材加载失败，请刷新重试',
};

let regenerate = () => {};

function startLabel() {
  const btn = document.getElementById('startBtn');
  return (btn && btn.querySelector('.btn-label')) || btn;
}

function setStartText(text) {
  const label = startLabel();
  if (label) label.textContent = text;
}

// Until the title card's own logic exists, the start button simply follows
// the art: locked while loading, open once it is in.
function refreshTitle() {
  if (actions.refreshTitle) return actions.refreshTitle();
  const start = document.getElementById('startBtn');
  if (!start || !art.artReady) return;
  start.disabled = false;
  setStartText(START_TEXTS.start);
}

export function lockTitle() {
  for (const id of ['startBtn', 'continueBtn']) {
    const b = document.getElementById(id);
    if (b) b.disabled = true;
  }
  setStartText(START_TEXTS.loading);
}

export function finishArtLoad() {
  if (!art.baseReady || !art.motionReady || !art.extraReady) return;
  if (art.artReady) return;
  art.artReady = true;
  document.documentElement.classList.remove('art-loading');
  cutTerrainImages(makeCanvas);
  regenerate();
  refreshTitle();
  // The hotbar and the panels show their icons after the first frame with
  // the title open: drawing them decodes both atlases, which would hold the
  // unlock back.
  requestAnimationFrame(() => setTimeout(() => {
    actions.invalidatePanels?.();
    actions.updateUI?.();
  }));
}

function loadImage(src, onLoad, onError) {
  const img = new Image();
  img.onload = onLoad;
  img.onerror = onError;
  img.src = src;
  return img;
}

// globals: the published tables; onTerrain repaints the ground with textures.
export function loadArt(globals, onTerrain) {
  regenerate = onTerrain;
  art.ART = mergeTables(globals.base, globals.extra);
  art.MOTION = globals.motion || {};
  const fail = (text) => () => {
    setStartText(text);
    const start = document.getElementById('startBtn');
    if (start) start.disabled = true;
  };
  const ready = (flag) => () => {
    art[flag] = true;
    finishArtLoad();
  };
  art.extraAtlas = loadImage(ATLAS_SOURCES.extra, ready('extraReady'), fail(START_TEXTS.extra));
  art.atlas = loadImage(ATLAS_SOURCES.base, ready('baseReady'), fail(START_TEXTS.base));
  art.motionAtlas = loadImage(ATLAS_SOURCES.motion, ready('motionReady'), fail(START_TEXTS.motion));
  art.cellarSprite = loadImage(CELLAR_SOURCE, null, null);
}

export { refreshTitle };
