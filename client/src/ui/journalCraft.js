// The journal's crafting tab: the group filter and one card per recipe with
// its state, description, cost against what can be paid, and its button.
import { CRAFT_GROUPS } from '../data/recipes.js';
import { craftCardTexts as T } from '../data/journal.js';
import { toolWear } from '../data/gather.js';
import { craftingList, isStructure } from '../sim/craft.js';
import { isDurable, madeTool } from '../sim/tools.js';
import { available } from '../sim/stores.js';
import { itemName } from '../sim/items.js';
import { esc } from './markup.js';

const brokenTool = (G, r) => isDurable(r.id) && !G.tools?.[r.id] && madeTool(G, r.id);

function description(r) {
  if (isDurable(r.id)) return r.desc + T.wears(toolWear[r.id]);
  if (r.id === 'bow') return r.desc + T.bow;
  return r.desc;
}

function costLine(G, r) {
  if (r.id === 'meal') return esc(T.mealCost);
  return Object.entries(r.cost).map(([key, need]) => {
    const have = available(G, key);
    return `<span class="cost${have < need ? ' missing' : ''}">${esc(itemName(key))} ${have}/${need}</span>`;
  }).join(esc(T.costJoin));
}

function craftButton(G, r, s) {
  let label = T.make;
  let disabled = false;
  if (s.done) {
    label = T.done;
    disabled = true;
  } else if (s.locked) {
    label = T.locked;
    disabled = true;
  } else if (brokenTool(G, r)) label = T.remake;
  if (!disabled && isStructure(r)) label += T.buildSuffix;
  return `<button type="button" class="craft-btn" data-craft="${esc(r.id)}"${disabled ? ' disabled' : ''}>${esc(label)}</button>`;
}

function card(G, { recipe: r, state: s }) {
  const label = s.label + (brokenTool(G, r) ? T.broken : '');
  return `<article class="recipe-card rank-${s.rank}" data-recipe="${esc(r.id)}" data-craft-rank="${s.rank}">`
    + `<header class="recipe-head"><strong class="recipe-name">${esc(r.name)}</strong>`
    + `<span class="recipe-state">${esc(label)}</span></header>`
    + `<p class="recipe-desc">${esc(description(r))}</p>`
    + `<p class="recipe-cost">${costLine(G, r)}</p>${craftButton(G, r, s)}</article>`;
}

// The cards in the order `order` (recipe ids) had them when it holds the
// same recipes, so that the list stands still; else in the list's own order.
export function keptOrder(list, order) {
  if (!order || order.length !== list.length) return list;
  const at = new Map(order.map((id, i) => [id, i]));
  if (!list.every((c) => at.has(c.recipe.id))) return list;
  return [...list].sort((a, b) => at.get(a.recipe.id) - at.get(b.recipe.id));
}

// The tab's markup; `order`, when given, keeps the cards where they stood.
// Says the order shown in `shown` when given.
export function craftTab(G, group, order = null, shown = null) {
  const filters = CRAFT_GROUPS.map((g) => `<button type="button" class="craft-filter${g === group ? ' active' : ''}"`
    + ` data-group="${esc(g)}" aria-pressed="${g === group}">${esc(g)}</button>`).join('');
  const list = keptOrder(craftingList(G, group), order);
  if (shown) shown.splice(0, shown.length, ...list.map((c) => c.recipe.id));
  const cards = list.map((c) => card(G, c)).join('');
  return `<div class="craft-filters">${filters}</div><div class="recipe-list">${cards}</div>`;
}
