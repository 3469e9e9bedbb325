// The bounds every stored run must respect, and where each applies in the
// state record. Saves outside them are refused whole; play and loading keep
// within them, so that the game never writes a record it would refuse to read
// back. One table serves both sides: the save validator reads its bounds, the
// rules that grow a counter or a list read the same ones.
//
// A bound is `max` (inclusive) or `below` (exclusive, for values that need not
// be whole). `at` names the places it bounds: dot-separated keys, "*" for
// every key or entry, "length" for a list's size. An empty `at` bounds
// something that is not a place in the record.
import { COLS, ROWS } from './world.js';

const WORLD = 'worlds.*';

export const LIMITS = {
  time: { max: 1_000_000_000, at: ['time', 'worldTime'] }, // calendar and world time
  counter: { max: 1_000_000_000, at: ['stats.gathered', 'stats.kills', 'stats.nights'] },
  entities: { max: 3500, at: [`${WORLD}.entities.length`] },
  animals: { max: 200, at: [`${WORLD}.enemies.length`] },
  traps: { max: 499, at: [`${WORLD}.traps.length`] },
  seen: { max: COLS * ROWS, at: [`${WORLD}.seen.length`] },
  visited: { max: 100, at: ['visited.length'] },
  shelters: { max: 100, at: ['shelters.length'] },
  // Any carried or stored count; also the cellar and the storage chest
  // together for each food.
  count: { max: 10_000_000, at: ['bag.*', 'storage.*', 'cellar.*'] },
  // A node regrows to its full amount, so that is bounded as its amount is.
  entityAmount: { below: 10_000, at: [`${WORLD}.entities.*.amount`, `${WORLD}.entities.*.max`] },
  lootCount: { below: 1000, at: [`${WORLD}.entities.*.loot.*`] },
  campFuel: { max: 10_000, at: ['fuel'] },
  importBytes: { max: 3 * 1024 * 1024, at: [] }, // an import file's size
  // Levels of lists and records inside one another; a real record needs six.
  depth: { max: 16, at: [] },
};
