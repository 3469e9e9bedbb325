// What the hero's surroundings give: the camp fire's warmth, light, a
// dwelling to shelter in or under, and darkness.
import { camp } from '../data/world.js';
import { areas } from '../data/areas.js';
import { DWELLINGS } from '../data/shelters.js';
import { campFire, shelterReach, lightShelters } from '../data/survival.js';
import { distance2 } from './geometry.js';
import { areaId, isHome } from './state.js';
import { night } from './time.js';

const KIND = new Map(areas.map((a) => [a.id, a.kind]));
const DWELLING = new Set(DWELLINGS);

// "island", "sea" or "cave".
export function areaKind(G) {
  return KIND.get(areaId(G)) || 'island';
}

const within = (a, b, r) => distance2(a, b) <= r * r;
// The camp fire reaches strictly less than its radius.
const inside = (a, b, r) => distance2(a, b) < r * r;

const intact = (s) => s.hp > 0;
const burning = (s) => s.hp > 0 && s.fuel > 0;

export function fireWarm(G) {
  return isHome(G) && !!G.build?.fire && G.fuel > 0 && inside(G.p, camp, campFire.reach);
}

function shelterHere(G, s) {
  return !!s && s.area === areaId(G);
}

export function litAt(G) {
  const kind = areaKind(G);
  if (kind === 'sea') return true;
  if (kind === 'cave' && G.tools?.lantern) return true;
  if (G.torch > 0 || fireWarm(G)) return true;
  for (const s of G.shelters) {
    if (lightShelters.has(s.type) && shelterHere(G, s) && burning(s) && within(G.p, s, shelterReach.light)) return true;
  }
  return false;
}

// The dwelling the hero shelters in, while it stands here, intact and close.
export function safeShelter(G) {
  const id = G.insideShelter;
  if (id == null) return null;
  const s = G.shelters.find((x) => x && x.id === id);
  return shelterHere(G, s) && intact(s) && within(G.p, s, shelterReach.inside) ? s : null;
}

// The nearest intact dwelling of this area within range.
export function closestShelter(G, range = shelterReach.nearest) {
  let best = null;
  let bestD = range * range;
  for (const s of G.shelters) {
    if (!DWELLING.has(s.type) || !shelterHere(G, s) || !intact(s)) continue;
    const d = distance2(G.p, s);
    if (d <= bestD) {
      best = s;
      bestD = d;
    }
  }
  return best;
}

export function hasRoof(G) {
  return !!closestShelter(G, shelterReach.roof);
}

// Any intact shelter with fuel that is not a hearth warms the hero nearby.
export function shelterWarmth(G) {
  return G.shelters.some((s) => s.type !== 'hearth' && shelterHere(G, s) && burning(s) && within(G.p, s, shelterReach.warm));
}

export function isDark(G) {
  return night(G) && !litAt(G) && !safeShelter(G);
}
