// The expedition's hooks in the page: the combat keys and touch buttons, the
// docks, ports and doors the interaction key reaches, and the page following
// the hero into another area.
import { S, clearInput } from '../shell/context.js';
import { installActions, actions } from '../shell/actions.js';
import { effects } from '../shell/effects.js';
import { resetHero } from '../shell/hero.js';
import { generateTerrain } from '../shell/groundlayer.js';
import { installPort } from '../sim/port.js';
import { attack, fireArrow, dash } from '../sim/combat.js';
import { expeditionInteract, expeditionTypes } from '../sim/voyage.js';
import { invalidatePanels, updateUI } from './hud.js';
import { closeModal, modalOpen } from './dialog.js';
import { uiHooks } from './state.js';
import { registerPlaces } from './places.js';

const playing = () => S.started && !S.paused && !!S.G;

// Everything of the page that belongs to the area left behind goes.
function areaChanged(id) {
  effects.particles.length = 0;
  effects.floats.length = 0;
  clearInput();
  S.buildMode = null;
  S.buildCursor = null;
  resetHero();
  if (modalOpen()) closeModal();
  if (S.panelOpen) actions.closePanel?.();
  generateTerrain(id);
  invalidatePanels();
  updateUI();
}

export function installExpedition() {
  installActions({
    attack: () => playing() && attack(S.G),
    shoot: () => playing() && fireArrow(S.G),
    dash: () => playing() && dash(S.G),
  });
  installPort({
    areaChanged,
    openCraft: (group) => uiHooks.openCraft?.(group),
  });
  registerPlaces(Object.fromEntries(expeditionTypes.map((type) => [type, (target) => {
    if (playing()) expeditionInteract(S.G, target);
  }])));
}
