// The beacon and the ways home: its repair, the rescue (from the beacon or
// the passing ship), staying for now, free play after a rescue, and the
// matcher of the hidden key sequence.
import { beacon } from '../data/world.js';
import { BEACON_NEAR, RESCUE_DAY, REPAIR_COST, SECRET, BEACON_TEXT as T } from '../data/beacon.js';
import { port } from './port.js';
import { isHome } from './state.js';
import { distance } from './geometry.js';
import { day } from './time.js';
import { held } from './stores.js';
import { createEnding } from './ending.js';

export function nearBeacon(G) {
  return isHome(G) && distance(G.p, beacon) < BEACON_NEAR;
}

export const rescueDay = (G) => day(G) >= RESCUE_DAY;

// Repaired and the rescue day reached: the beacon offers the choice.
export const beaconReady = (G) => !!G.repaired && rescueDay(G);

// Bag plus camp storage, counted from anywhere; cellar and shelter boxes not.
export function repairStock(G, key) {
  return held(G, 'bag', key) + held(G, 'storage', key);
}

// The refusal the repair would give now, or null when it can go ahead.
export function repairRefusal(G) {
  if (!G.build?.bench) return T.noBench;
  for (const [key, n] of Object.entries(REPAIR_COST)) if (repairStock(G, key) < n) return T.short;
  return null;
}

// Checks everything, then pays the whole cost: bag first, storage after.
export function repair(G) {
  if (G.repaired || !nearBeacon(G)) return false;
  const refusal = repairRefusal(G);
  if (refusal) {
    port.toast(refusal);
    return false;
  }
  for (const [key, n] of Object.entries(REPAIR_COST)) {
    const fromBag = Math.min(n, held(G, 'bag', key));
    G.bag[key] -= fromBag;
    if (n > fromBag) G.storage[key] -= n - fromBag;
  }
  G.repaired = true;
  port.toast(rescueDay(G) ? T.litReady : T.litEarly);
  port.sound('chest', { world: false });
  port.closeModal();
  port.updateUI();
  port.save();
  return true;
}

const alive = (G) => !!G && !G.dead;

// The beacon's send and stay buttons act only when all of this holds.
export function canChoose(G) {
  return alive(G) && nearBeacon(G) && beaconReady(G);
}

// The run ends in rescue; the ending record freezes this moment.
export function finishRescue(G, source, now = Date.now()) {
  if (!alive(G) || G.won) return false;
  G.won = true;
  G.rescued = true;
  G.staying = false;
  G.homecoming = createEnding(G, now);
  G.homecoming.source = source === 'passing-ship' ? 'passing-ship' : 'beacon';
  return true;
}

export function stayOnIsland(G) {
  if (!canChoose(G) || G.won) return false;
  G.staying = true;
  return true;
}

// Back into the world after a rescue, without an ending to read.
export function keepPlaying(G) {
  if (!G) return false;
  G.won = false;
  G.rescued = true;
  port.toast(T.keepPlaying);
  return true;
}

// One key press through the sequence matcher. memo: { keys, at } (page
// state). Returns 'ship' when the sequence is complete, true when the press
// is consumed, else false.
export function secretStep(memo, key, now) {
  const seq = SECRET.sequence;
  if (!(now - memo.at <= SECRET.window) || !/^[a-z]$/.test(key)) memo.keys = '';
  memo.at = now;
  memo.keys += /^[a-z]$/.test(key) ? key : '';
  while (memo.keys && !seq.startsWith(memo.keys)) memo.keys = memo.keys.slice(1);
  if (memo.keys === seq) {
    memo.keys = '';
    return 'ship';
  }
  return memo.keys.length >= 2;
}
