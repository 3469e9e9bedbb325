// Acceptance of a state read from storage or from a file. Every check runs
// before anything is repaired, so a refused value is left exactly as given;
// an accepted one is repaired in place and handed to the world normaliser.

import { ENTITY_TYPES, LIMITS, SHELTER_ID, UNKNOWN_PORT_NAME } from './limits.js';
import { valuesAt } from '../sim/bounds.js';

export const EXPORT_FORMAT = 'conch-cove-save';

const ENTITY_SET = new Set(ENTITY_TYPES);
const REQUIRED_RECORDS = ['p', 'bag', 'storage', 'tools', 'build', 'stats', 'cool'];
const VITALS = ['hp', 'hunger', 'temp'];
const ANIMAL_TIMERS = ['hit', 'attack', 'wander'];
const ARROW_FIELDS = ['x', 'y', 'tx', 'ty', 'life'];

const isRecord = (v) => v !== null && typeof v === 'object' && !Array.isArray(v);
const finite = (v) => Number.isFinite(v);
const within = (v, lo, hi) => Number.isFinite(v) && v >= lo && v <= hi;
const wholeUpTo = (v, hi) => Number.isInteger(v) && v >= 0 && v <= hi;
const present = (v) => v !== undefined;

// Unlike Array.prototype.every, a hole in a list counts as a bad entry.
function allOf(list, ok) {
  for (const item of list) if (!ok(item)) return false;
  return true;
}

// Whether any list or record lies more than `max` levels down. Walked with a
// stack of its own: a value nested far deeper than a real record cannot be
// written again (serialising it overflows the call stack), so it is refused.
export function nestedDeeperThan(value, max) {
  const values = [value];
  const depths = [0];
  while (values.length) {
    const v = values.pop();
    const d = depths.pop();
    if (v === null || typeof v !== 'object') continue;
    if (d > max) return true;
    for (const k in v) {
      values.push(v[k]);
      depths.push(d + 1);
    }
  }
  return false;
}

function everyEntry(map, ok) {
  if (!isRecord(map)) return false;
  for (const k of Object.keys(map)) if (!ok(k, map[k])) return false;
  return true;
}

// The world facts come from the simulation's tables:
//   width, height               world size in pixels
//   itemKeys, foodKeys          Set of item keys / food keys
//   areaNames                   Map area id -> display name
//   portIds, animalTypes        Set
//   shelterMax                  Map shelter type -> full structure
//   shelterFuelMax              seconds of fire a shelter holds at most
//   farmPlots                   number of garden plots
//   vitalMax                    top of health, hunger and warmth
//   durableTools, fullDurability  the tools that wear, and their full value
//   lootLifetime                seconds a loot bundle lies on the ground
//   normalize(state)            the initialisation chain for loaded states
export function createValidator(facts) {
  const { width, height, itemKeys, foodKeys, areaNames, portIds, animalTypes, shelterMax } = facts;
  const lootExpiryMax = LIMITS.time.max + facts.lootLifetime;

  const itemCounts = (map, ok) => everyEntry(map, (k, v) => itemKeys.has(k) && ok(v));
  const inWorld = (o) => within(o.x, 0, width) && within(o.y, 0, height);

  function entityOk(e) {
    if (!isRecord(e) || !ENTITY_SET.has(e.type) || !inWorld(e)) return false;
    if (!finite(e.amount) || e.amount < 0 || e.amount >= LIMITS.entityAmount.below) return false;
    if (e.type === 'loot' && present(e.expiresAt) && !within(e.expiresAt, 0, lootExpiryMax)) return false;
    if (present(e.dest) && !portIds.has(e.dest)) return false;
    if (present(e.loot) && !itemCounts(e.loot, (n) => finite(n) && n >= 0 && n < LIMITS.lootCount.below)) return false;
    return true;
  }

  const animalOk = (a) => isRecord(a) && animalTypes.has(a.type) && finite(a.x) && finite(a.y) && finite(a.hp);
  const trapOk = (t) => isRecord(t) && finite(t.x) && finite(t.y) && finite(t.hits);

  function worldOk(w) {
    if (!isRecord(w)) return false;
    const { entities, enemies, traps, seen } = w;
    return Array.isArray(entities) && entities.length <= LIMITS.entities.max && allOf(entities, entityOk)
      && Array.isArray(enemies) && enemies.length <= LIMITS.animals.max && allOf(enemies, animalOk)
      && Array.isArray(traps) && traps.length <= LIMITS.traps.max && allOf(traps, trapOk)
      && Array.isArray(seen) && seen.length <= LIMITS.seen.max;
  }

  function shelterOk(s) {
    if (!isRecord(s) || !shelterMax.has(s.type) || !areaNames.has(s.area)) return false;
    if (!inWorld(s) || !within(s.hp, 0, shelterMax.get(s.type))) return false;
    if (typeof s.id !== 'string' || !SHELTER_ID.test(s.id)) return false;
    if (present(s.stock) && !itemCounts(s.stock, (n) => Number.isInteger(n) && n >= 0)) return false;
    if (present(s.ages) && !everyEntry(s.ages, (k, v) => finite(v) && v >= 0)) return false;
    return true;
  }

  function farmsOk(farms) {
    return Array.isArray(farms) && farms.length === facts.farmPlots
      && allOf(farms, (f) => isRecord(f) && (!present(f.at) || finite(f.at)));
  }

  function freshnessOk(fr) {
    return isRecord(fr) && isRecord(fr.bag) && isRecord(fr.storage)
      && Object.values(fr).every((place) => everyEntry(place, (k, v) => finite(v) && v >= 0));
  }

  function cellarOk(cellar, storage) {
    if (!everyEntry(cellar, (k, v) => foodKeys.has(k) && wholeUpTo(v, LIMITS.count.max))) return false;
    for (const k of foodKeys) if ((cellar[k] ?? 0) + (storage[k] ?? 0) > LIMITS.count.max) return false;
    return true;
  }

  function durabilityOk(d) {
    return isRecord(d) && facts.durableTools.every((t) => !Object.hasOwn(d, t) || wholeUpTo(d[t], facts.fullDurability));
  }

  // Rules 1-7 and 9-16: pure checks, nothing is changed.
  function acceptable(s) {
    if (!isRecord(s)) return false;
    if (present(s.worldTime) && !within(s.worldTime, 0, LIMITS.time.max)) return false;
    if (!finite(s.seed) || !within(s.time, 0, LIMITS.time.max)) return false;
    if (!REQUIRED_RECORDS.every((k) => isRecord(s[k]))) return false;
    if (present(s.progress) && !isRecord(s.progress)) return false;
    const { counter } = LIMITS;
    if (!counter.at.every((at) => valuesAt(s, at).every((v) => within(v, 0, counter.max)))) return false;
    const { p } = s;
    if (!within(p.x, 0, width) || !within(p.y, 0, height)) return false;
    if (!VITALS.every((k) => within(p[k], 0, facts.vitalMax))) return false;
    if (!worldOk(s)) return false;
    if (present(s.worlds)) {
      if (!isRecord(s.worlds) || !areaNames.has(s.area)) return false;
      for (const id of Object.keys(s.worlds)) if (!areaNames.has(id) || !worldOk(s.worlds[id])) return false;
    }
    const counts = (v) => wholeUpTo(v, LIMITS.count.max);
    if (!itemCounts(s.bag, counts) || !itemCounts(s.storage, counts)) return false;
    if (present(s.durability) && !durabilityOk(s.durability)) return false;
    if (present(s.cellar) && !cellarOk(s.cellar, s.storage)) return false;
    if (!Array.isArray(s.visited) || s.visited.length > LIMITS.visited.max) return false;
    if (!within(s.fuel, 0, LIMITS.campFuel.max)) return false;
    if (present(s.farms) && !farmsOk(s.farms)) return false;
    if (present(s.shelters) && !(Array.isArray(s.shelters) && s.shelters.length <= LIMITS.shelters.max && allOf(s.shelters, shelterOk))) return false;
    if (present(s.freshness) && !freshnessOk(s.freshness)) return false;
    return true;
  }

  function repairWorld(w) {
    for (const e of w.entities) {
      if (e.type === 'port') e.name = areaNames.get(e.dest) ?? UNKNOWN_PORT_NAME;
      // A node regrows to its full amount: one the rules would refuse is its current one.
      if (!(finite(e.max) && e.max >= 0 && e.max < LIMITS.entityAmount.below)) e.max = e.amount;
      if (!finite(e.ready)) e.ready = 0; // loot's endless regrowth time is stored as null
    }
    for (const a of w.enemies) for (const k of ANIMAL_TIMERS) if (!finite(a[k])) a[k] = 0;
  }

  // Rules 8, 15 and 17, applied once the whole state is known to be acceptable.
  function repair(s) {
    repairWorld(s);
    if (s.worlds) for (const w of Object.values(s.worlds)) repairWorld(w);
    for (const sh of s.shelters ?? []) {
      sh.fuel = finite(sh.fuel) ? Math.min(facts.shelterFuelMax, Math.max(0, sh.fuel)) : 0;
      if (sh.dry !== null && !finite(sh.dry)) sh.dry = null;
    }
    s.weapon = s.weapon === 'bow' ? 'bow' : 'spear';
    for (const k of ['rescued', 'dead', 'won']) s[k] = s[k] === true;
    // Arrows in flight are only drawn; a malformed list would break drawing.
    if (present(s.projectiles) && !(Array.isArray(s.projectiles)
      && allOf(s.projectiles, (a) => isRecord(a) && ARROW_FIELDS.every((k) => finite(a[k]))))) s.projectiles = [];
  }

  // Parsed value (a bare state or an export envelope) -> the state as given
  // when every acceptance rule holds, else null; nothing is repaired or
  // rebuilt, so a list can name a stored state without loading it.
  function accepted(value) {
    const s = isRecord(value) && value.format === EXPORT_FORMAT ? value.state : value;
    return nestedDeeperThan(s, LIMITS.depth.max) || !acceptable(s) ? null : s;
  }

  // Parsed value -> normalised state, or null when any rule fails. Works on
  // the value given: pass a fresh parse.
  function validSave(value) {
    const s = accepted(value);
    if (s === null) return null;
    repair(s);
    try {
      return facts.normalize(s);
    } catch {
      return null; // a record the world cannot be rebuilt from is refused, not half-loaded
    }
  }
  validSave.accepted = accepted;
  return validSave;
}
