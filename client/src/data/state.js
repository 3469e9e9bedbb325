// What a brand-new run starts with, and the bounds initialisation holds
// loaded records to.
import { heroStart } from './world.js';

export const VITAL_MAX = 100;

export const newPlayer = {
  x: heroStart.x, y: heroStart.y,
  hp: 100, hunger: 100, temp: 100,
  facing: 1, invuln: 0,
};
// The ways the hero's animation can face; a record holding anything else
// faces as a new one does.
export const HERO_DIRS = ['front', 'back', 'side'];
export const newBag = { wood: 0, stone: 0, berry: 3, fish: 0, meal: 0, ore: 0, part: 0, fiber: 0 };
export const coolKeys = ['gather', 'attack', 'dash', 'fish'];
export const FARM_PLOTS = 3;
export const SCHEMA = 2;

// The seed of a new game: the low 28 bits of the clock.
export const SEED_MASK = 0xfffffff;
// The fixed island shown behind the title card.
export const TITLE_SEED = 24785;

export const durableTools = ['axe', 'pick', 'spear'];
export const FULL_DURABILITY = 100;

export const runId = {
  prefix: 'run-',
  suffixDigits: 8,
  valid: /^[A-Za-z0-9-]{1,90}$/,
  legacyPrefix: 'legacy-',
  maxLegacySeed: 1e9,
  maxLegacyStart: 9e15,
};
