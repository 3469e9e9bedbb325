// Counting and paying costs: the bag always, the camp's storage chest and
// cellar only while the hero stands near the camp.
import { perish } from '../data/items.js';
import { nearCamp } from './home.js';

const CAMP_PLACES = ['storage', 'cellar'];

function places(G) {
  return nearCamp(G) ? ['bag', ...CAMP_PLACES] : ['bag'];
}

function held(G, place, key) {
  const n = G[place] && G[place][key];
  return Number.isFinite(n) && n > 0 ? n : 0;
}

export function available(G, key) {
  let n = 0;
  for (const place of places(G)) n += held(G, place, key);
  return n;
}

// Pays the whole cost or nothing; an emptied perishable stack forgets its age.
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
      G[place][key] -= take;
      due -= take;
      if (G[place][key] === 0 && Object.hasOwn(perish, key) && G.freshness && G.freshness[place]) {
        G.freshness[place][key] = 0;
      }
    }
  }
  return true;
}
