// Crafting: the recipe catalogue, the checks a recipe passes in their fixed
// order before anything is paid, what a making produces, and the status,
// rank and label of each recipe in the crafting panel.
import {
  campRecipes, lateRecipes, KIND_GROUP, ALL_GROUP, ALSO_IN_GROUP, MEAL_COSTS, CRAFT_ANYWHERE, FIRE_START_FUEL,
  CRAFT_BURST, RANK, craftTexts as T, stateTexts as L,
} from '../data/recipes.js';
import { FULL_DURABILITY } from '../data/state.js';
import { recipes as expeditionRecipes } from '../data/expeditionRecipes.js';
import { isQuestItem } from './items.js';
import { available, spend, addItem, capacity, weight, held } from './stores.js';
import { isDurable, toolPercent } from './tools.js';
import { nearCamp } from './home.js';
import { port, newRefusal } from './port.js';
import { trapRoom, layTrap } from './creatures.js';
import { creatureTexts } from '../data/animals.js';

function groupOf(r) {
  if (r.id === 'meal') return KIND_GROUP.meal;
  return r.type === 'build' ? KIND_GROUP.build : KIND_GROUP.other;
}

export const recipes = Object.freeze([
  ...campRecipes.map((r) => ({ ...r, group: groupOf(r) })),
  ...expeditionRecipes,
  ...lateRecipes,
].map((r) => Object.freeze(r)));

const BY_ID = new Map(recipes.map((r) => [r.id, r]));

export const recipeById = (id) => BY_ID.get(id) ?? null;
export const isStructure = (r) => r.type === 'build';

export function isDone(G, r) {
  if (r.type === 'tool') return !!G.tools?.[r.id];
  if (r.type === 'build') return !!G.build?.[r.id];
  return false;
}

const locked = (G, r) => !!r.req && !G.build?.[r.req];
const needsCamp = (r) => isStructure(r) || (!!r.req && !CRAFT_ANYWHERE.has(r.id)) || r.id === 'meal';
const cooks = (r) => r.id === 'meal' || !!r.cooking;
const fireOut = (G, r) => cooks(r) && !(G.fuel > 0);

const affordable = (G, cost) => Object.entries(cost).every(([key, n]) => available(G, key) >= n);

// What one making costs now: the meal takes a fish before three berries;
// null when the meal can be paid neither way.
export function costOf(G, r) {
  if (r.id !== 'meal') return r.cost;
  return MEAL_COSTS.find((c) => affordable(G, c)) ?? null;
}

// The product must fit once the bag's share of the cost has left it.
function noRoom(G, r, cost) {
  let incoming = 0;
  for (const n of Object.values(r.output || {})) incoming += n;
  let freed = 0;
  for (const [key, n] of Object.entries(cost)) {
    if (!isQuestItem(key)) freed += Math.min(n, held(G, 'bag', key));
  }
  return weight(G) - freed + incoming > capacity(G);
}

// Said once per press when the interaction key builds the camp fire.
function refuse(text) {
  if (newRefusal(text)) port.toast(text);
  return false;
}

function produce(G, r) {
  if (r.type === 'tool') {
    G.tools[r.id] = true;
    if (isDurable(r.id)) G.durability[r.id] = FULL_DURABILITY;
  } else if (r.type === 'build') {
    G.build[r.id] = true;
    if (r.id === 'fire') G.fuel = FIRE_START_FUEL;
  } else if (r.id === 'trap') {
    layTrap(G);
  }
  for (const [key, n] of Object.entries(r.output || {})) addItem(G, key, n);
}

// Makes a recipe once; true when made. Every check runs before anything is
// paid, so a refusal takes nothing. `started`: a run is being played.
export function craft(G, id, started = true) {
  if (!started || !G || G.dead || G.won) return false;
  const r = recipeById(id);
  if (!r) return false;
  if (isDone(G, r)) return refuse(T.done);
  if (locked(G, r)) return refuse(T.needFirst(recipeById(r.req).name));
  if (needsCamp(r) && !nearCamp(G)) return refuse(T.away);
  if (fireOut(G, r)) return refuse(T.fireOut);
  const cost = costOf(G, r);
  if (!cost) return refuse(T.mealCost);
  if (!affordable(G, cost)) return refuse(T.short);
  if (noRoom(G, r, cost)) return refuse(T.noRoom);
  // A world holding more traps than a save accepts could never be loaded again.
  if (r.id === 'trap' && !trapRoom(G)) return refuse(creatureTexts.trapsFull);
  if (!spend(G, cost)) return refuse(T.short);
  produce(G, r);
  port.toast(T.made(r.name));
  port.sound(isStructure(r) || r.id === 'trap' ? 'build' : 'craft', { world: false });
  port.burst(G.p, CRAFT_BURST.color, CRAFT_BURST.n);
  port.updateUI();
  port.save();
  return true;
}

// The panel's view of one recipe, computed with the same checks as `craft`.
export function recipeState(G, r) {
  const done = isDone(G, r);
  const isLocked = locked(G, r);
  const cost = costOf(G, r);
  const missing = !cost || !affordable(G, cost);
  let blocked = null;
  if (isLocked) blocked = L.needs(recipeById(r.req).name);
  else if (needsCamp(r) && !nearCamp(G)) blocked = L.away;
  else if (fireOut(G, r)) blocked = L.fireOut;
  else if (!missing && noRoom(G, r, cost)) blocked = L.noRoom;

  let rank = RANK.ready;
  if (done) rank = RANK.done;
  else if (isLocked) rank = RANK.blocked;
  else if (missing) rank = RANK.missing;
  else if (blocked) rank = RANK.blocked;

  let label;
  if (done) label = isDurable(r.id) ? L.durability(toolPercent(G, r.id)) : L.owned;
  else if (isLocked) label = blocked;
  else if (missing) label = L.missing;
  else label = blocked ?? L.ready;
  return { done, locked: isLocked, missing, blocked, rank, label, cost };
}

// The recipes of a filter group with their states, ready first; equal
// ranks keep catalogue order.
export function craftingList(G, group = ALL_GROUP) {
  return recipes
    .filter((r) => group === ALL_GROUP || r.group === group || !!ALSO_IN_GROUP[group]?.includes(r.id))
    .map((r, i) => ({ recipe: r, state: recipeState(G, r), i }))
    .sort((a, b) => a.state.rank - b.state.rank || a.i - b.i)
    .map(({ recipe, state }) => ({ recipe, state }));
}
