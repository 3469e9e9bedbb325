// The bounds every stored number of a run must respect. Saves outside them
// are refused whole; play and loading keep within them, so that the game
// never writes a record it would refuse to read back.

export const LIMITS = {
  time: 1_000_000_000, // calendar and world time; also the stats counters
  entities: 3500, // per world, inclusive
  animals: 200, // per world, inclusive
  trapsBelow: 500, // per world, exclusive
  visited: 100,
  shelters: 100,
  count: 10_000_000, // any carried or stored count; cellar plus storage per food
  entityAmountBelow: 10_000,
  lootCountBelow: 1000,
  campFuel: 10_000,
  importBytes: 3 * 1024 * 1024,
  // Levels of lists and records inside one another; a real record needs six.
  depth: 16,
};
