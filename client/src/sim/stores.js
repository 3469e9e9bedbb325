// Everything the hero owns: the bag with its weight and capacity, the camp's
// storage chest and cellar, paying costs, receiving gains and moving stock
// between places with their ages.
import {
  perish, foodKeys, bagCapacity, bagOnly, DEFAULT_TRANSFER, itemTexts as T,
} from '../data/items.js';
import { LIMITS } from '../data/limits.js';
import { itemKeys, itemName, isQuestItem } from './items.js';
import { nearCamp } from './home.js';
import { port, refuse } from './port.js';
import { countUp } from './bounds.js';

const CAMP_PLACES = ['storage', 'cellar'];
const CATALOGUE = new Set(itemKeys);
const FOOD = new Set(foodKeys);
const BAG_ONLY = new Set(bagOnly);

export const inCatalogue = (key) => CATALOGUE.has(key);
export const isFood = (key) => FOOD.has(key);
export const isPerishable = (key) => Object.hasOwn(perish, key);
export const canStore = (key) => CATALOGUE.has(key) && !FOOD.has(key) && !BAG_ONLY.has(key);

// The cellar takes food only, the storage chest only storable materials.
export function canDeposit(key, place) {
  if (place === 'cellar') return isFood(key);
  if (place === 'storage') return canStore(key);
  return false;
}

function places(G) {
  return nearCamp(G) ? ['bag', ...CAMP_PLACES] : ['bag'];
}

export function held(G, place, key) {
  const n = G[place] && G[place][key];
  return Number.isFinite(n) && n > 0 ? n : 0;
}

export function capacity(G) {
  if (G.tools?.pack) return bagCapacity.pack;
  if (G.tools?.bag) return bagCapacity.bag;
  return bagCapacity.base;
}

export function weight(G) {
  let w = 0;
  for (const [key, n] of Object.entries(G.bag || {})) {
    if (!isQuestItem(key) && Number.isFinite(n) && n > 0) w += n;
  }
  return w;
}

export function freeRoom(G) {
  return Math.max(0, capacity(G) - weight(G));
}

// How many of a key the bag can take: its free room, and for any key what
// keeps the stack within the count a save may hold (quest items weigh nothing
// but are counted all the same).
export function bagRoom(G, key) {
  const stack = Math.max(0, LIMITS.count.max - held(G, 'bag', key));
  return isQuestItem(key) ? stack : Math.min(freeRoom(G), stack);
}

export function available(G, key) {
  let n = 0;
  for (const place of places(G)) n += held(G, place, key);
  return n;
}

function ages(G, place) {
  if (!G.freshness || typeof G.freshness !== 'object') G.freshness = {};
  if (!G.freshness[place] || typeof G.freshness[place] !== 'object') G.freshness[place] = {};
  return G.freshness[place];
}

function forgetAgeIfEmpty(G, place, key) {
  if (isPerishable(key) && held(G, place, key) === 0) ages(G, place)[key] = 0;
}

// Pays the whole cost or nothing: the bag first, then (near the camp) the
// storage chest, then the cellar.
export function spend(G, cost) {
  const entries = Object.entries(cost);
  if (entries.some(([key, n]) => available(G, key) < n)) return false;
  const from = places(G);
  for (const [key, n] of entries) {
    let due = n;
    for (const place of from) {
      if (due <= 0) break;
      const take = Math.min(due, held(G, place, key));
      if (take <= 0) continue;
      G[place][key] = held(G, place, key) - take;
      due -= take;
      forgetAgeIfEmpty(G, place, key);
    }
  }
  return true;
}

// Receives a gain into the bag within its free room; the number added.
export function addItem(G, key, n) {
  if (!CATALOGUE.has(key)) return 0;
  const count = Math.min(Math.floor(Number(n) || 0), bagRoom(G, key));
  if (count <= 0) {
    refuse(T.bagFull);
    return 0;
  }
  // A new stack starts fresh; units joining a stack take on its age.
  if (held(G, 'bag', key) === 0 && isPerishable(key)) ages(G, 'bag')[key] = 0;
  G.bag[key] = held(G, 'bag', key) + count;
  countUp(G.stats, 'gathered', count);
  return count;
}

// How many of `available` a requested quantity (1, 10, "all") moves.
export function transferCount(quantity, availableCount) {
  const have = Number.isFinite(availableCount) ? Math.max(0, Math.floor(availableCount)) : 0;
  if (quantity === 'all') return have;
  if (Number.isInteger(quantity) && quantity > 0) return Math.min(quantity, have);
  return 0;
}

// Moves n units between two places (`bag`, `storage`, `cellar`); a mixed
// stack keeps the older age, so moving food never freshens it.
export function moveStock(G, key, n, from, to) {
  if (!(n > 0)) return;
  if (isPerishable(key)) {
    const a = ages(G, from)[key] || 0;
    const b = ages(G, to);
    b[key] = held(G, to, key) > 0 ? Math.max(b[key] || 0, a) : a;
  }
  G[from][key] = held(G, from, key) - n;
  G[to][key] = held(G, to, key) + n;
  forgetAgeIfEmpty(G, from, key);
}

function roomIn(G, place, key) {
  return Math.max(0, LIMITS.count.max - held(G, place, key));
}

// Every storage message reaches the player one way: the open storage
// dialog's notice line, a toast, the interface and a save.
function changed(text) {
  port.storageChanged(text);
}

export function deposit(G, key, quantity = DEFAULT_TRANSFER, place = 'storage') {
  if (!nearCamp(G) || !canDeposit(key, place)) return false;
  const count = Math.min(transferCount(quantity, held(G, 'bag', key)), roomIn(G, place, key));
  if (count <= 0) return false;
  moveStock(G, key, count, 'bag', place);
  changed(T.stored(count, itemName(key)));
  return count;
}

// The count a row's deposit button would move.
export function depositCount(G, key, quantity, place = 'storage') {
  if (!canDeposit(key, place)) return 0;
  return Math.min(transferCount(quantity, held(G, 'bag', key)), roomIn(G, place, key));
}

// The count a row's withdraw button would move.
export function withdrawCount(G, key, quantity, place = 'storage') {
  return Math.min(bagRoom(G, key), transferCount(quantity, held(G, place, key)));
}

export function withdraw(G, key, quantity = DEFAULT_TRANSFER, place = 'storage') {
  if (!nearCamp(G)) {
    port.toast(T.withdrawAway);
    return false;
  }
  if (!CATALOGUE.has(key) || !CAMP_PLACES.includes(place) || (place === 'cellar' && !isFood(key))) return false;
  const requested = transferCount(quantity, held(G, place, key));
  const count = withdrawCount(G, key, quantity, place);
  if (count <= 0) {
    port.toast(held(G, place, key) > 0 ? T.noRoom : T.noneStored);
    return false;
  }
  moveStock(G, key, count, place, 'bag');
  changed(T.takenOut(count, itemName(key), count < requested));
  return count;
}

export function storeAll(G, place = 'storage') {
  if (!nearCamp(G) || !CAMP_PLACES.includes(place)) {
    port.toast(T.storeAllAway);
    return false;
  }
  let total = 0;
  for (const key of itemKeys) {
    if (!canDeposit(key, place)) continue;
    const count = Math.min(held(G, 'bag', key), roomIn(G, place, key));
    if (count <= 0) continue;
    moveStock(G, key, count, 'bag', place);
    total += count;
  }
  const cellar = place === 'cellar';
  changed(total > 0 ? T.storedAll(total, cellar) : T.nothingToStore(cellar));
  return total;
}
