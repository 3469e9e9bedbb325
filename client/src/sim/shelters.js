// Shelters the player places: entering placement, the placement test,
// building, and every action of the shelter dialog (repair, upgrade, fuel,
// sheltering, resting, cooking, drying and the shelter's own box).
import { VITAL_MAX } from '../data/state.js';
import {
  shelterTypes, DWELLINGS, SHELTER_FUEL_MAX, placement as P, NEW_HEARTH_FUEL, SHELTER_REACH,
  shelterCosts, FUEL_STEP, rest, DRY_SECONDS, JERKY_PER_RACK, DRY_ROOM, shelterTexts as T,
} from '../data/shelters.js';
import { distance2 } from './geometry.js';
import { areaId } from './state.js';
import { onIsland, placementRefusal } from './placement.js';
import { addItem, spend, held, capacity, weight, freeRoom, bagRoom, inCatalogue, isPerishable } from './stores.js';
import { ageFood } from './food.js';
import { advanceWorld, worldNow } from './time.js';
import { port } from './port.js';
import { countUp, hasRoom } from './bounds.js';

const DWELLING = new Set(DWELLINGS);

export const isDwelling = (type) => DWELLING.has(type);

// The type a tent or hut becomes, or null.
export function nextType(type) {
  for (const [key, t] of Object.entries(shelterTypes)) if (t.upgradeOf === type) return key;
  return null;
}

export function findShelter(G, id) {
  return (G.shelters || []).find((s) => s && s.id === id) || null;
}

// A shelter the hero can act on: here and within reach.
export function reachableShelter(G, id) {
  const s = findShelter(G, id);
  if (!s || s.area !== areaId(G)) return null;
  return distance2(G.p, s) <= SHELTER_REACH * SHELTER_REACH ? s : null;
}

// Whether placement may begin for a type; says why not where there is a why.
export function beginBuild(G, type) {
  if (!G || G.dead || !shelterTypes[type]) return false;
  if (!onIsland(G)) {
    port.toast(T.notHere);
    return false;
  }
  if (!shelterTypes[type].placed) return false;
  if (shelterTypes[type].needsBench && !G.build?.bench) {
    port.toast(T.needBench);
    return false;
  }
  if (!hasRoom(G.shelters || [], 'shelters')) {
    port.toast(T.tooMany);
    return false;
  }
  port.toast(T.placing(shelterTypes[type].name));
  return true;
}

export function cursorStart(G) {
  return { x: G.p.x + P.cursor.dx, y: G.p.y + P.cursor.dy };
}

// The placement test for a world point (why it fails: placementRefusal).
export function canPlace(G, p) {
  return placementRefusal(G, p) === null;
}

// Builds a shelter of the type at the point; true when it was built.
export function placeBuilding(G, type, p, now = Date.now()) {
  const kind = shelterTypes[type];
  if (!kind || !canPlace(G, p)) {
    port.toast(T.badSpot);
    return false;
  }
  if (!hasRoom(G.shelters, 'shelters')) {
    port.toast(T.tooMany);
    return false;
  }
  if (!spend(G, kind.cost)) {
    port.toast(T.noMaterials);
    return false;
  }
  G.shelters.push({
    id: `s-${Math.floor(now)}-${G.shelters.length}`,
    type,
    area: areaId(G),
    x: Math.round(p.x),
    y: Math.round(p.y),
    hp: kind.hp,
    fuel: type === 'hearth' ? NEW_HEARTH_FUEL : 0,
    stock: {},
    dry: null,
  });
  countUp(G.stats, 'built');
  port.toast(T.built(kind.name));
  port.sound('build', { world: false });
  port.save();
  port.updateUI();
  return true;
}

// ---- the shelter dialog's actions -----------------------------------------

const boxAges = (s) => (s.ages && typeof s.ages === 'object' ? s.ages : (s.ages = {}));
const bagAges = (G) => (G.freshness.bag && typeof G.freshness.bag === 'object' ? G.freshness.bag : (G.freshness.bag = {}));
const boxCount = (s, key) => (Number.isFinite(s.stock?.[key]) && s.stock[key] > 0 ? s.stock[key] : 0);

function repair(G, s) {
  if (!spend(G, shelterCosts.repair)) return refuse(T.repairShort);
  s.hp = shelterTypes[s.type].hp;
  return true;
}

function upgrade(G, s) {
  const next = nextType(s.type);
  if (!next) return null;
  if (!G.build?.bench) return refuse(T.upgradeNoBench);
  if (!spend(G, shelterTypes[next].cost)) return refuse(T.upgradeShort);
  s.type = next;
  s.hp = shelterTypes[next].hp;
  return true;
}

function addFuel(G, s) {
  if (s.type !== 'lodge' && s.type !== 'hearth') return null;
  if (!spend(G, shelterCosts.fuel)) return refuse(T.fuelShort);
  s.fuel = Math.min(SHELTER_FUEL_MAX, (Number(s.fuel) || 0) + FUEL_STEP);
  return true;
}

function enter(G, s) {
  if (!isDwelling(s.type)) return null;
  G.insideShelter = G.insideShelter === s.id ? null : s.id;
  port.closeModal();
  port.save();
  return 'closed';
}

// A short rest: an hour of the island passes in a minute of its own clock.
export function restIn(G) {
  const p = G.p;
  if (!(p.hunger >= rest.minHunger)) return refuse(T.restHungry);
  p.hunger -= rest.hunger;
  advanceWorld(G, rest.seconds);
  p.sanity = Math.min(VITAL_MAX, (Number(p.sanity) || 0) + rest.sanity);
  p.hp = Math.min(VITAL_MAX, p.hp + rest.hp);
  p.temp = Math.min(VITAL_MAX, p.temp + rest.temp);
  for (const s of G.shelters) s.fuel = Math.max(0, (Number(s.fuel) || 0) - rest.seconds);
  G.fuel = Math.max(0, (Number(G.fuel) || 0) - rest.seconds);
  ageFood(G, rest.seconds);
  return true;
}

// Moves n of a key from the bag into a shelter's box, keeping the older age.
function intoBox(G, s, key, n) {
  if (isPerishable(key)) {
    const ages = boxAges(s);
    const from = Number(bagAges(G)[key]) || 0;
    ages[key] = boxCount(s, key) > 0 ? Math.max(Number(ages[key]) || 0, from) : from;
    bagAges(G)[key] = 0;
  }
  s.stock[key] = boxCount(s, key) + n;
  G.bag[key] -= n;
}

function fillBox(G, s, perishables) {
  if (!s.stock || typeof s.stock !== 'object') s.stock = {};
  for (const [key, n] of Object.entries(G.bag)) {
    if (!(n > 0) || isPerishable(key) !== perishables) continue;
    intoBox(G, s, key, n);
  }
  return true;
}

function takeOut(G, s, key) {
  if (!inCatalogue(key)) return null;
  const n = Math.min(boxCount(s, key), freeRoom(G), bagRoom(G, key));
  if (n <= 0) return true;
  if (isPerishable(key)) {
    const ages = bagAges(G);
    ages[key] = Math.max(held(G, 'bag', key) > 0 ? Number(ages[key]) || 0 : 0, Number(boxAges(s)[key]) || 0);
  }
  s.stock[key] -= n;
  G.bag[key] = held(G, 'bag', key) + n;
  if (s.stock[key] === 0 && isPerishable(key)) delete boxAges(s)[key];
  return true;
}

function cook(G, s) {
  if (s.type !== 'hearth') return null;
  if (!(s.fuel > 0)) return refuse(T.hearthOut);
  if (held(G, 'bag', 'meat') <= 0) return refuse(T.needMeat);
  if (weight(G) > capacity(G)) return refuse(T.bagFull);
  G.bag.meat -= 1;
  if (G.bag.meat === 0) bagAges(G).meat = 0;
  addItem(G, 'venison', 1);
  port.sound('craft', { world: false });
  port.toast(T.cooked);
  return true;
}

function dry(G, s) {
  if (s.type !== 'dryer') return null;
  const now = worldNow(G);
  if (!Number.isFinite(s.dry)) {
    if (!spend(G, shelterCosts.dry)) return refuse(T.dryNeedsMeat);
    s.dry = now;
    return true;
  }
  if (now - s.dry < DRY_SECONDS) return null;
  if (freeRoom(G) < DRY_ROOM) return refuse(T.dryNeedsRoom);
  addItem(G, 'jerky', JERKY_PER_RACK);
  port.sound('pickup', { world: false });
  s.dry = null;
  return true;
}

function refuse(text) {
  port.toast(text);
  return false;
}

const ACTIONS = {
  repair,
  upgrade,
  fuel: addFuel,
  enter,
  rest: (G) => restIn(G),
  food: (G, s) => (s.type === 'icebox' ? fillBox(G, s, true) : null),
  store: (G, s) => (isDwelling(s.type) || s.type === 'icebox' ? fillBox(G, s, false) : null),
  take: takeOut,
  cook,
  dry,
};
const BUILD_SOUND = new Set(['repair', 'upgrade', 'fuel']);

// One action of the shelter dialog. Result: false when the shelter is out of
// reach; otherwise "done" (the dialog shows the new values), "closed",
// "refused" or "none" (nothing to do).
export function shelterAction(G, id, action, key) {
  const s = reachableShelter(G, id);
  if (!s) return false;
  const act = ACTIONS[action];
  if (!act) return 'none';
  if (s.hp <= 0 && action !== 'repair') {
    port.toast(T.brokenRefusal);
    return 'refused';
  }
  const result = act(G, s, key);
  if (result === 'closed') return 'closed';
  if (result === null) return 'none';
  if (result === false) return 'refused';
  if (BUILD_SOUND.has(action)) port.sound('build', { world: false });
  port.save();
  port.updateUI();
  return 'done';
}

// Seconds a rack still dries, or null when nothing hangs.
export function dryingLeft(G, s) {
  return Number.isFinite(s.dry) ? Math.max(0, DRY_SECONDS - (worldNow(G) - s.dry)) : null;
}
