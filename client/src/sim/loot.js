// Creature loot on the ground: the expiry pass over every world of a record.
import { LOOT_LIFETIME } from '../data/calendar.js';
import { calendar } from './calendar.js';
import { worldNow } from './clock.js';

// "drop-" + the calendar time of the kill + "-" + the creature's id.
const DROP_ID = /^drop-(\d+(?:\.\d+)?(?:e[+-]?\d+)?)-/i;

// Age in seconds of a loot bundle from an older record, read from its id.
function ageFromId(id, time) {
  const m = typeof id === 'string' ? DROP_ID.exec(id) : null;
  if (!m) return 0;
  const at = Number(m[1]);
  if (!Number.isFinite(at) || !(at <= time)) return 0;
  return Math.max(0, calendar.toReal(time) - calendar.toReal(at));
}

function entityLists(s) {
  const lists = new Set();
  if (Array.isArray(s.entities)) lists.add(s.entities);
  for (const world of Object.values(s.worlds || {})) {
    if (world && Array.isArray(world.entities)) lists.add(world.entities);
  }
  return lists;
}

export function cleanLoot(s) {
  const now = worldNow(s);
  for (const list of entityLists(s)) {
    for (let i = list.length - 1; i >= 0; i--) {
      const e = list[i];
      if (!e || e.type !== 'loot') continue;
      if (!Number.isFinite(e.expiresAt)) {
        e.expiresAt = now + Math.max(0, LOOT_LIFETIME - ageFromId(e.id, s.time));
      }
      if (now >= e.expiresAt) list.splice(i, 1);
    }
  }
  return s;
}
