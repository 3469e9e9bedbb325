// What a loadable state may hold: the entity kinds a world can contain and
// the bounds every stored number must respect. A stored state outside these
// is refused whole rather than half-loaded.

export const ENTITY_TYPES = [
  'tree', 'rock', 'ore', 'bush', 'fiber', 'fish', 'chest', 'dock', 'portal',
  'coal', 'iron', 'crystal', 'herb', 'mushroom', 'reed', 'salt', 'shell',
  'hive', 'exit', 'prism', 'relic', 'port', 'salvage', 'ruinCache', 'loot',
];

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
};

// Shelter ids end up in element attributes; keep them to a plain alphabet.
export const SHELTER_ID = /^[A-Za-z0-9-]+$/;

// Name a port gets when its destination is not a known area.
export const UNKNOWN_PORT_NAME = '码头';
