// Growth within the bounds a save may hold: counters stop at their limit,
// bounded lists say whether they have room (a full world makes it), all read
// from the one table of limits; and the reader of the places it names.
import { LIMITS } from '../data/limits.js';
import { wildCampTypes } from '../data/world.js';

// value + n, stopping at max. A value already past it (a counter that no
// rule bounds may come so from an older record) is left as it is.
export function upTo(value, n, max) {
  const v = Number(value) || 0;
  return v >= max ? v : Math.min(max, v + n);
}

// Every counter of `stats` grows through here.
export function countUp(stats, key, n = 1) {
  stats[key] = upTo(stats[key], n, LIMITS.counter.max);
  return stats[key];
}

// Whether a list bounded by the named limit can take n more entries.
export function hasRoom(list, limit, n = 1) {
  return list.length + n <= LIMITS[limit].max;
}

// Every value at a place of the table ("worlds.*.entities.length"), with
// undefined for a missing last key; a missing record on the way yields none.
export function valuesAt(record, path) {
  let values = [record];
  for (const key of path.split('.')) {
    const next = [];
    for (const v of values) {
      if (v === null || typeof v !== 'object') continue;
      if (key === '*') next.push(...Object.values(v));
      else next.push(v[key]);
    }
    values = next;
  }
  return values;
}

const RESOURCES = new Set(wildCampTypes);
const spent = (e) => RESOURCES.has(e.type) && !(e.amount > 0);

// Index of the entity that gives way in a full world: the loot bundle due to
// vanish first, else the first spent resource node, else the first resource
// node. Landmarks, chests and the like never give way; -1 when only they are left.
function givesWay(list) {
  let loot = -1;
  for (let i = 0; i < list.length; i++) {
    const e = list[i];
    if (e?.type === 'loot' && (loot < 0 || e.expiresAt < list[loot].expiresAt)) loot = i;
  }
  if (loot >= 0) return loot;
  const i = list.findIndex((e) => e && spent(e));
  return i >= 0 ? i : list.findIndex((e) => e && RESOURCES.has(e.type));
}

// Makes room in a world's entity list for one more entry; false when it is
// full of things that cannot give way.
export function makeEntityRoom(list) {
  while (!hasRoom(list, 'entities')) {
    const i = givesWay(list);
    if (i < 0) return false;
    list.splice(i, 1);
  }
  return true;
}
