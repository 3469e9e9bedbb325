// The item catalogue in its fixed order: the camp's eight, the expedition's
// items, then torch, jerky and compost.
import { campItems, lateItems, FALLBACK_DESCRIPTION, perish, foodKeys } from '../data/items.js';
import * as X from '../expedition.js';

export const itemKeys = Object.freeze([...Object.keys(campItems), ...Object.keys(X.names), ...Object.keys(lateItems)]);

export function itemName(key) {
  return campItems[key]?.name ?? X.names[key] ?? lateItems[key]?.name ?? key;
}

export function itemDescription(key) {
  return campItems[key]?.desc ?? X.descriptions[key] ?? FALLBACK_DESCRIPTION;
}

export function isQuestItem(key) {
  return X.questItems.includes(key);
}

export { perish, foodKeys };
