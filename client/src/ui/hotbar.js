// What choosing a hotbar slot does: equip, eat, feed the fire, or point to
// the crafting panel for a tool not owned.
import { S } from '../shell/context.js';
import { fuelFire } from '../sim/tick.js';
import { madeTool } from '../sim/tools.js';
import { HOTBAR, HOT_TEXT } from './tables.js';
import { UI, uiHooks } from './state.js';
import { toast, updateUI } from './hud.js';

const MELEE = 'spear';

function act(G, slot) {
  const key = slot.key;
  if (slot.count) return uiHooks.eat?.(key);
  if (key === 'fire') return G.build?.fire ? fuelFire(G) : uiHooks.craft?.('fire');
  if ((slot.tool || slot.bow) && !G.tools?.[key]) {
    if (!uiHooks.openCraft) return undefined;
    uiHooks.openCraft(slot.tab);
    return toast((madeTool(G, key) ? HOT_TEXT.brokenCraft : HOT_TEXT.neverCraft) + slot.label);
  }
  if (key === 'bow') {
    G.weapon = 'bow';
    return toast(HOT_TEXT.bowEquipped(G.bag?.arrow || 0));
  }
  G.weapon = MELEE;
  if (key === 'spear') return toast(HOT_TEXT.spearEquipped);
  if (slot.tool) return toast(HOT_TEXT.toolEquipped);
  return undefined;
}

export function selectHot(index) {
  const G = S.G;
  const slot = HOTBAR[index];
  if (!G || !slot || !S.started) return;
  UI.selected = index;
  act(G, slot);
  updateUI();
}

// The pad walks the selection without using a slot (passing food must not
// eat it); its use button then acts on the selected one.
export function stepHot(delta) {
  if (!S.G || !S.started) return;
  UI.selected = (UI.selected + delta + HOTBAR.length) % HOTBAR.length;
  updateUI();
}

export function useHot() {
  selectHot(UI.selected);
}
