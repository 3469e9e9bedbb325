// Three camp routines: lighting a torch, the three garden plots on world
// time, and sleeping through the night beside the burning campfire.
import { camp, farmPoint } from '../data/world.js';
import { VITAL_MAX } from '../data/state.js';
import { torch, garden, sleepRule, campLifeTexts as T } from '../data/camplife.js';
import { distance2 } from './geometry.js';
import { isHome } from './state.js';
import { held, spend } from './stores.js';
import { collectBatch } from './gather.js';
import { ageFood } from './food.js';
import { clock } from './duration.js';
import { jumpToDawn, night, onNewDay, untilDawn, worldNow } from './time.js';
import { port } from './port.js';

const within = (a, b, r) => distance2(a, b) < r * r;

export function useTorch(G) {
  if (held(G, 'bag', 'torch') <= 0) {
    port.toast(T.noTorch);
    return false;
  }
  G.bag.torch -= 1;
  G.torch = Math.min(torch.most, (Number(G.torch) || 0) + torch.burn);
  port.toast(T.torchLit);
  port.save();
  port.updateUI();
  return true;
}

// "empty", "growing" or "ripe", and the seconds left while growing.
export function plotState(G, plot) {
  if (!plot || !Number.isFinite(plot.at)) return { state: 'empty', left: 0 };
  const left = garden.grow - (worldNow(G) - plot.at);
  return left > 0 ? { state: 'growing', left } : { state: 'ripe', left: 0 };
}

export function atFarm(G) {
  return isHome(G) && !!G.build?.farm && (within(G.p, camp, garden.nearCamp) || within(G.p, farmPoint, garden.nearFarm));
}

// Sows or harvests one plot; true when the plot changed.
export function farmAction(G, index) {
  const plot = G.farms?.[index];
  if (!plot || !atFarm(G)) return false;
  const { state, left } = plotState(G, plot);
  if (state === 'growing') {
    port.toast(T.notRipe(clock(left)));
    return false;
  }
  if (state === 'ripe') {
    if (!collectBatch(G, garden.harvest, camp)) return false;
    delete plot.at;
    port.toast(T.harvested);
  } else {
    // The seed comes from the bag, else from the camp storage.
    const from = held(G, 'bag', 'seed') > 0 ? 'bag' : held(G, 'storage', 'seed') > 0 ? 'storage' : null;
    if (!from) {
      port.toast(T.noSeed);
      return false;
    }
    G[from].seed -= 1;
    plot.at = worldNow(G);
    port.toast(T.sown);
  }
  port.updateUI();
  port.save();
  return true;
}

// Why sleep is not possible now, or null.
export function sleepRefusal(G) {
  const ready = isHome(G) && within(G.p, camp, sleepRule.nearCamp) && night(G) && !!G.build?.fire && G.fuel > 0;
  if (!ready) return T.cannotSleep;
  if (!(G.p.hunger >= sleepRule.minHunger)) return T.tooHungry;
  return null;
}

// Sleeps to the next dawn; true when the night was skipped.
export function sleep(G) {
  const refusal = sleepRefusal(G);
  if (refusal) {
    port.toast(refusal);
    return false;
  }
  const p = G.p;
  p.hunger -= sleepRule.hunger;
  p.hp = Math.min(VITAL_MAX, p.hp + sleepRule.hp);
  p.temp = VITAL_MAX;
  ageFood(G, untilDawn(G));
  jumpToDawn(G);
  G.fuel = Math.max(sleepRule.fuelFloor, G.fuel - sleepRule.fuelCost);
  // Strays of the home island leave with the night; residents stay.
  const creatures = G.enemies || [];
  for (let i = creatures.length - 1; i >= 0; i--) {
    if (!Number.isFinite(creatures[i].homeX)) creatures.splice(i, 1);
  }
  port.closeModal();
  onNewDay(G);
  port.updateUI();
  port.save();
  return true;
}
