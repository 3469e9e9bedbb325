// What a loadable state may hold: the entity kinds a world can contain and
// the bounds every stored number must respect. A stored state outside these
// is refused whole rather than half-loaded.

export const ENTITY_TYPES = [
  'tree', 'rock', 'ore', 'bush', 'fiber', 'fish', 'chest', 'dock', 'portal',
  'coal', 'iron', 'crystal', 'herb', 'mushroom', 'reed', 'salt', 'shell',
  'hive', 'exit', 'prism', 'relic', 'port', 'salvage', 'ruinCache', 'loot',
];

export { LIMITS } from '../data/limits.js';

// Shelter ids end up in element attributes; keep them to a plain alphabet.
export const SHELTER_ID = /^[A-Za-z0-9-]+$/;

// Name a port gets when its destination is not a known area.
export const UNKNOWN_PORT_NAME = '码头';
