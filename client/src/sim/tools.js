// What a durable tool's state reads as: its percent, whether it was ever
// made, and the status line of its hotbar slot.
import { durableTools, FULL_DURABILITY } from '../data/state.js';
import { ironFor, toolNoteText as T } from '../data/tools.js';
import { toolWear, toolNames, gatherTexts } from '../data/gather.js';
import { port } from './port.js';

const DURABLE = new Set(durableTools);

export const isDurable = (key) => DURABLE.has(key);

// Percent of an owned tool (full when nothing is stored), 0 when not owned.
export function toolPercent(G, key) {
  if (!G.tools?.[key]) return 0;
  const v = G.durability?.[key];
  return Number.isFinite(v) ? v : FULL_DURABILITY;
}

// Owned now, or made once and broken since (its durability key stays).
export function madeTool(G, key) {
  return !!G.tools?.[key] || Object.hasOwn(G.durability || {}, key);
}

export function hotToolNote(G, key) {
  if (key === 'bow') return (G.tools?.bow ? T.bowOwned : T.bowMissing) + T.arrows(G.bag?.arrow || 0);
  if (!isDurable(key)) return '';
  if (!G.tools?.[key]) return madeTool(G, key) ? T.broken : T.neverMade;
  const iron = ironFor[key];
  return T.percent(toolPercent(G, key)) + (iron && G.tools[iron.key] ? T.ironFirst(iron.name) : T.wearsOut);
}

// One successful use off an owned durable tool; at 0 it breaks (its
// durability key stays, so it counts as made) and the run is saved.
export function wearTool(G, key) {
  if (!isDurable(key) || !G.tools?.[key]) return;
  const left = Math.max(0, toolPercent(G, key) - toolWear[key]);
  if (!G.durability || typeof G.durability !== 'object') G.durability = {};
  G.durability[key] = left;
  if (left > 0) return;
  G.tools[key] = false;
  port.toast(gatherTexts.broken(toolNames[key]));
  port.save();
}
