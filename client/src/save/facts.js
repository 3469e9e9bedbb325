// The world facts a stored state is checked against, gathered once from the
// simulation's own tables.

import { WORLD_W, WORLD_H } from '../data/world.js';
import { VITAL_MAX, FARM_PLOTS, durableTools, FULL_DURABILITY } from '../data/state.js';
import { areas, ports } from '../data/areas.js';
import { animal } from '../data/animals.js';
import { DAY, LOOT_LIFETIME } from '../data/calendar.js';
import { foodKeys } from '../data/items.js';
import { itemKeys } from '../sim/items.js';
import { areaId } from '../sim/state.js';
import { shelterTypes, SHELTER_FUEL_MAX } from '../data/shelters.js';

export const saveFacts = Object.freeze({
  width: WORLD_W,
  height: WORLD_H,
  dayLength: DAY,
  itemKeys: new Set(itemKeys),
  foodKeys: new Set(foodKeys),
  areaNames: new Map(areas.map((a) => [a.id, a.name])),
  homeArea: areaId(null), // where a record without a known area is loaded
  portIds: new Set(ports.map((p) => p.id)),
  // The phantom joins the animal table at start-up; a save may hold one.
  animalTypes: new Set([...Object.keys(animal), 'shadow']),
  shelterMax: new Map(Object.entries(shelterTypes).map(([type, row]) => [type, row.hp])),
  shelterFuelMax: SHELTER_FUEL_MAX,
  farmPlots: FARM_PLOTS,
  vitalMax: VITAL_MAX,
  durableTools,
  fullDurability: FULL_DURABILITY,
  lootLifetime: LOOT_LIFETIME,
});
