// The survival step's figures: speeds and footing, the hero's needs, the camp
// fire, exploration, the wilderness upkeep, the hero's damage rule and every
// line the step says to the player. Rates are per second.
import { seasons } from './calendar.js';

// Pixels per second.
export const speeds = { walk: 88, hungry: 53, dash: 190, sail: 115, reinforcedSail: 155 };
export const HUNGRY_BELOW = 10; // hunger under this slows the walk
// A stick tilt or heading shorter than this counts as standing still.
export const MOVE_DEADZONE = 0.08;
// A walk target closer than this has been reached.
export const ARRIVE_WITHIN = 8;
// Ashore the hero needs land this far out on all four sides; a standing
// rock blocks this close.
export const FOOTING = 5;
export const ROCK_BLOCK = 11;
// A boat keeps this far off the world's edge.
export const SEA_MARGIN = 24;
// Anything shorter is no movement at all (the animation's threshold too).
export const MIN_TRAVEL = 0.001;

export const hunger = { moving: 0.079, resting: 0.05 };

export const warmth = {
  byFire: 2,
  heal: 0.35, // health by the fire when well fed
  healAbove: 55, // hunger needed to heal
  coldNight: 0.13,
  coldRain: 0.13,
  coldCave: 0.1,
  coatShare: 0.3, // the raincoat lets this share of the cold through
  recover: 0.22, // warming up when nothing is cold
};
export const STARVING = 0.8; // health lost at no hunger or no warmth

export const campFire = {
  burn: 1,
  burnInRain: 1.3,
  reach: 100, // warms, heals and lights this far from the camp point
  woodPerFeed: 2,
  feedSeconds: 75,
  maxFuel: 360,
  feedGain: 0.45,
};

// Depleted things of these kinds never grow back.
export const noRegrowth = new Set(['chest', 'loot', 'dock', 'port', 'portal', 'exit', 'prism', 'relic']);

// Tiles marked explored around the hero: offsets within this disk.
export const exploreDisk = { reach: 4, within2: 22 };

export const shelterReach = {
  inside: 60, // sheltering only counts this close to the dwelling
  nearest: 48, // the default search for a dwelling
  roof: 42, // a dwelling this close keeps the rain off
  light: 90, // an intact hearth or stone house with fuel lights this far
  warm: 80, // an intact shelter with fuel (no hearth) warms this far
};
// Shelters that give light when they burn.
export const lightShelters = new Set(['hearth', 'lodge']);

export const wetness = { rise: 0.7, riseWithCoat: 0.15, dry: 0.5 };

export const spirit = {
  sheltered: 0.35,
  byFire: 0.14,
  dark: -0.42,
  cave: -0.08,
  night: -0.08,
  calm: 0.055,
  soakedAbove: 60,
  soaked: -0.08,
};

export const darkness = { after: 10, back: 7, hurt: 9 };

// Seasons with a rule of their own.
export const [, , FROST_SEASON, DRY_SEASON] = seasons;
export const frost = { chill: 0.2, chillWithCoat: 0.07 };
export const DRY_HUNGER = 0.025;
export const SHELTER_WARMTH = 0.35;

export const TENT_RAIN_WEAR = 0.035;

// Creatures this close wear the sheltering dwelling down.
export const siege = { reach: 70, lodge: 1.5, other: 4 };

// Low spirit: the clock of apparitions and when they fade.
export const apparitions = { clearAbove: 45 };

export const hurt = {
  shelterShare: 0.7, // a sheltered hero's hit goes to the dwelling at this share
  invulnerable: 1.1,
  armour: 0.6,
  pose: 0.34,
  particles: 7,
  color: '#dd9588',
};

export const defeat = { delay: 1.05, pose: 1 };

export const survivalTexts = {
  leftShelter: '离开庇护所',
  darkness: '黑暗正在靠近！点燃火把、火塘或进入庇护所',
  shelterBroken: '庇护所被破坏了！离开并寻找安全地点',
  feedAway: '靠近营地再添加木材',
  feedNoFire: '先在制作栏建造篝火',
  feedNoWood: '需要 2 木材',
  fed: '添加 2 木材，燃烧时间 +75 秒',
};
