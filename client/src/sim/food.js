// Food: eating and using from the bag, the ageing of every perishable stack
// wherever it lies, spoiling into compost, and the freshness shown for it.
import {
  perish, foodEffects, seasonAgeing, placeAgeing, ICEBOX_AGEING, itemTexts as T,
} from '../data/items.js';
import { VITAL_MAX } from '../data/state.js';
import { LIMITS } from '../data/limits.js';
import { itemKeys, itemName, isQuestItem } from './items.js';
import { held, isFood, isPerishable, transferCount } from './stores.js';
import { season } from './time.js';
import { port } from './port.js';
import { upTo } from './bounds.js';

export { isFood };

// Perishables in catalogue order: the order stacks age and spoil in.
const PERISHABLES = itemKeys.filter(isPerishable);
const PLACES = ['bag', 'storage', 'cellar'];
const COMPOST = 'compost';

const raise = (v, by) => Math.min(VITAL_MAX, Math.max(0, (Number(v) || 0) + by));

function placeAges(G, place) {
  if (!G.freshness || typeof G.freshness !== 'object') G.freshness = {};
  if (!G.freshness[place] || typeof G.freshness[place] !== 'object') G.freshness[place] = {};
  return G.freshness[place];
}

// Eats or uses one unit of a carried item.
export function eat(G, key) {
  const p = G.p;
  const name = itemName(key);
  if (key === 'jerky' && held(G, 'bag', key) > 0) {
    const eff = foodEffects.jerky;
    G.bag.jerky -= 1;
    p.hunger = raise(p.hunger, eff.hunger);
    p.sanity = raise(p.sanity, eff.spirit);
    p.hp = raise(p.hp, eff.hp);
    port.toast(T.jerky);
    port.sound('eat', { world: false });
    port.updateUI();
    return true;
  }
  if (held(G, 'bag', key) <= 0) {
    port.toast(T.noneCarried(name));
    return false;
  }
  const eff = foodEffects[key];
  if (!eff) return false;
  if (key === 'bandage' && p.hp >= VITAL_MAX) {
    port.toast(T.fullHealth);
    return false;
  }
  G.bag[key] -= 1;
  if (G.bag[key] === 0 && isPerishable(key)) placeAges(G, 'bag')[key] = 0;
  p.hunger = raise(p.hunger, eff.hunger || 0);
  p.hp = raise(p.hp, eff.hp || 0);
  p.temp = raise(p.temp, eff.temp || 0);
  if (eff.spirit) p.sanity = raise(p.sanity, eff.spirit);
  port.toast(T.used(name, eff));
  port.sound('eat', { world: false });
  port.updateUI();
  return true;
}

// Carried units of an item that is not a quest item leave the bag with no
// other effect: one, a whole number of them or "all" (as many as are
// carried). The count dropped, 0 when none.
export function discard(G, key, quantity = 1) {
  if (isQuestItem(key)) return 0;
  const n = transferCount(quantity, held(G, 'bag', key));
  if (n <= 0) return 0;
  G.bag[key] -= n;
  if (G.bag[key] === 0 && isPerishable(key)) placeAges(G, 'bag')[key] = 0;
  port.updateUI();
  return n;
}

function iceboxAtHome(G) {
  return (G.shelters || []).some((s) => s && s.type === 'icebox' && s.hp > 0 && (s.area ?? 'home') === 'home');
}

function ageShelterStocks(G, dt) {
  for (const s of G.shelters || []) {
    if (!s || !s.stock || typeof s.stock !== 'object') continue;
    if (!s.ages || typeof s.ages !== 'object') s.ages = {};
    const rate = s.type === 'icebox' && s.hp > 0 ? ICEBOX_AGEING : 1;
    for (const key of PERISHABLES) {
      const n = s.stock[key];
      if (!(n > 0)) continue;
      const age = (Number(s.ages[key]) || 0) + dt * rate;
      if (age >= perish[key]) {
        s.stock[key] = 0;
        s.stock[COMPOST] = (Number(s.stock[COMPOST]) || 0) + n;
        s.ages[key] = 0;
      } else {
        s.ages[key] = age;
      }
    }
  }
}

function placeFactor(place, chilled) {
  if (place === 'bag') return placeAgeing.bag;
  return chilled ? placeAgeing.chilled : placeAgeing[place];
}

// Ages all food by dt seconds of play; stacks that reach their time spoil
// whole into compost (in the bag from the bag, in the storage chest from
// the camp stores).
export function ageFood(G, dt) {
  if (!(dt > 0)) return;
  ageShelterStocks(G, dt);
  const seasonal = seasonAgeing[season(G)] ?? 1;
  const chilled = iceboxAtHome(G);
  for (const place of PLACES) {
    const ages = placeAges(G, place);
    const factor = seasonal * placeFactor(place, chilled);
    for (const key of PERISHABLES) {
      const n = held(G, place, key);
      if (n === 0) {
        ages[key] = 0;
        continue;
      }
      const age = (Number(ages[key]) || 0) + dt * factor;
      if (age < perish[key]) {
        ages[key] = age;
        continue;
      }
      G[place][key] = 0;
      ages[key] = 0;
      const into = place === 'bag' ? 'bag' : 'storage';
      // Compost replaces the food unit for unit, up to the count a save may hold.
      G[into][COMPOST] = upTo(held(G, into, COMPOST), n, LIMITS.count.max);
      port.toast(T.spoiled(itemName(key), place));
    }
  }
}

// The freshness of a stack: a rounded-up percentage for perishables.
export function foodFreshness(G, key, place = 'bag') {
  if (!isPerishable(key)) return T.lasting;
  const age = Number(G.freshness?.[place]?.[key]) || 0;
  return `${freshnessPercent(age, perish[key])}%`;
}

export function freshnessPercent(age, life) {
  return Math.max(0, Math.ceil(100 * (1 - age / life)));
}
