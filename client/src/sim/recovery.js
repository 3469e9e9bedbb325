// Waking at the camp after a fall: half of every ordinary carried item is
// lost (quest items never), the hero comes round beside the campfire.
import { heroStart } from '../data/world.js';
import { recovery as R } from '../data/endings.js';
import { itemKeys, isQuestItem } from './items.js';
import { held } from './stores.js';
import { advanceWorld, day, night } from './time.js';
import { switchArea } from './voyage.js';
import { countUp } from './bounds.js';

// Halves the bag in catalogue order; odd counts lose the larger half.
export function halveBag(G) {
  const losses = [];
  for (const key of itemKeys) {
    if (isQuestItem(key)) continue;
    const before = held(G, 'bag', key);
    if (before <= 0) continue;
    const left = Math.floor(before / 2);
    G.bag[key] = left;
    losses.push({ key, before, lost: before - left, left });
  }
  return losses;
}

// The loss entries, or null when the hero is not down.
export function recover(G) {
  if (!G?.dead) return null;
  const losses = halveBag(G);
  G.dead = false;
  G.deathDelay = 0;
  // The dawn after a night he did not make it through says so.
  if (night(G)) G.fellAtNight = day(G);
  advanceWorld(G, R.worldSeconds);
  countUp(G.stats, 'deaths');
  const p = G.p;
  p.sanity = R.sanity;
  p.wet = 0;
  G.darkExposure = 0;
  p.hp = R.hp;
  p.hunger = Math.max(R.minHunger, p.hunger || 0);
  p.temp = R.temp;
  switchArea(G, 'home', heroStart);
  return losses;
}
