// The creatures' rule rows and where the resident ones live.

export const animal = {
  deer: { hp: 46, speed: 72, aggro: 0, bite: 0, loot: { meat: 3, hide: 2 } },
  rabbit: { hp: 22, speed: 92, aggro: 0, bite: 0, loot: { meat: 1, hide: 1 } },
  crab: { hp: 30, speed: 29, aggro: 72, bite: 6, loot: { fish: 2, salt: 1 } },
  wolf: { hp: 64, speed: 49, aggro: 260, bite: 12, loot: { meat: 2, hide: 1 } },
  boar: { hp: 82, speed: 35, aggro: 120, bite: 16, loot: { meat: 3, hide: 2 } },
  guardian: { hp: 180, speed: 32, aggro: 210, bite: 21, loot: { ingot: 3, crystal: 2 } },
};

// Residents of the outer islands, home point by index.
export const islandResidents = {
  pine: ['deer', 'rabbit', 'deer', 'rabbit', 'boar', 'deer', 'rabbit'],
  tide: ['crab', 'crab', 'crab', 'crab'],
  x0: 780, dx: 170, perRow: 3, y0: 780, dy: 150,
};

export const guardian = { id: 'ruins-guardian', type: 'guardian', x: 1512, y: 450 };

// The per-frame rule set every creature follows; distances in pixels, times
// in seconds.
export const behaviour = {
  fireReach: 125, // creatures keep this far from the burning camp fire
  fleeWithin: 135, // prey run from a hero this close
  wanderTurn: 0.45, // radians of heading per second while wandering
  wanderPace: 0.22, // share of the speed used while wandering
  homeRange: 200, // a resident farther from home heads back
  homePace: 0.45,
  fenceReach: 16, // creatures this close to the built fence are slowed
  fencePace: 0.35,
  footing: 6, // land needed this far either side of a step
  blockedTurn: 2, // radians added to the heading when a step is refused
  biteWithin: 22,
  biteEvery: 1.3,
  revive: 180, // a dead resident returns after this long
  strayFrom: 800, // spawned creatures this far from the hero vanish
  spawnCap: 10, // living creatures in the current list
};

export const traps = {
  hits: 2, // strikes of a new trap
  reach: 20,
  damage: 48,
  flash: 0.3,
  push: 12, // pixels to the east
  particles: 7,
  color: '#d5cb91',
};

// Kills of these count as hunting; wolves, the guardian and the phantom do not.
export const hunted = new Set(['deer', 'rabbit', 'boar', 'crab']);

export const lootDrop = { idPrefix: 'drop-', floatAbove: 20, text: 'E 拾取战利品' };

export const creatureTexts = {
  trapsFull: '这里的陷阱已经够多了，先让野兽踩掉一些',
};
