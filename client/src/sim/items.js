// The item catalogue in its fixed order: the camp's eight, the expedition's
// items, then torch, jerky and compost.
import { campItems, lateItems, FALLBACK_DESCRIPTION, perish, foodKeys } from '../data/items.js';
import { descriptions, names, questItems } from '../data/expeditionItems.js';

export const itemKeys = Object.freeze([...Object.keys(campItems), ...Object.keys(names), ...Object.keys(lateItems)]);

export function itemName(key) {
  return campItems[key]?.name ?? names[key] ?? lateItems[key]?.name ?? key;
}

export function itemDescription(key) {
  return campItems[key]?.desc ?? descriptions[key] ?? FALLBACK_DESCRIPTION;
}

export function isQuestItem(key) {
  return questItems.includes(key);
}

export { perish, foodKeys };
