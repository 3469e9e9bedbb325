// The expedition data published to the page: areas and ports, the
// expedition's items and recipes, the creatures' rule table, the other
// areas' terrain and world generation, and the seeded generator.
export { areas, ports } from './data/areas.js';
export { names, descriptions, questItems } from './data/expeditionItems.js';
export { recipes } from './data/expeditionRecipes.js';
export { animal } from './data/animals.js';
export { terrain, makeWorld } from './sim/areas.js';
export { rng as rand } from './sim/rng.js';
export const version = 2;
