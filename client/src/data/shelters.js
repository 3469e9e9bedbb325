// The shelters a player can place or upgrade, keyed by type: name, cost,
// full structure, sprite and how each comes to be. Tents, huts and lodges
// are the dwellings.

export const shelterTypes = {
  tent: { name: '帆布棚', cost: { wood: 12, fiber: 8 }, hp: 180, sprite: 'shelter-tent', placed: true },
  hut: { name: '木屋', cost: { plank: 6, rope: 2, hide: 3 }, hp: 360, sprite: 'shelter-hut', upgradeOf: 'tent' },
  lodge: { name: '石屋', cost: { stone: 20, ingot: 4, cloth: 2 }, hp: 650, sprite: 'shelter-lodge', upgradeOf: 'hut' },
  hearth: { name: '野外小火堆', cost: { wood: 5, stone: 4 }, hp: 120, sprite: 'shelter-hearth', placed: true },
  icebox: { name: '保鲜箱', cost: { plank: 4, ingot: 2, crystal: 1 }, hp: 150, sprite: 'shelter-icebox', placed: true, needsBench: true },
  dryer: { name: '晾肉架', cost: { wood: 6, rope: 2 }, hp: 140, sprite: 'shelter-dryer', placed: true, needsBench: true },
};

export const DWELLINGS = ['tent', 'hut', 'lodge'];

// Seconds of fire a shelter holds at most.
export const SHELTER_FUEL_MAX = 600;
