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
