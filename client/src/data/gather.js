// Gathering: reach of every kind of target, what each node yields and how
// soon it grows back, the fixed batches, the cooldowns, poses, colours and
// every line gathering says to the player. Times in seconds.

export const reach = {
  entity: 43, // any node, loot or expedition object
  camp: 42, // the camp point overrides anything nearer
  campPoint: 36, // storage chest, cellar and bedroll
  beacon: 44,
  shelter: 43,
};

// Basic nodes: count per interaction by the best tool owned, the tools that
// speed it up, and the regrowth delay once emptied.
export const basicYield = {
  tree: { item: 'wood', iron: 5, stone: 3, bare: 1, ironKey: 'ironaxe', stoneKey: 'axe', regrow: 360 },
  rock: { item: 'stone', iron: 5, stone: 3, bare: 1, ironKey: 'ironpick', stoneKey: 'pick', regrow: 360 },
  ore: { item: 'ore', count: 2, regrow: 360 },
  bush: { item: 'berry', count: 2, regrow: 100 },
  fiber: { item: 'fiber', count: 2, regrow: 120 },
};
export const BERRY_SEED_CHANCE = 0.35;

// Expedition nodes: mining ones need a pick and give more with the iron one.
export const nodeYield = {
  coal: { item: 'coal', count: 2, iron: 4, mining: true },
  iron: { item: 'iron', count: 2, iron: 4, mining: true },
  crystal: { item: 'crystal', count: 2, iron: 4, mining: true },
  herb: { item: 'herb', count: 2, spirit: 4 },
  mushroom: { item: 'mushroom', count: 2 },
  reed: { item: 'fiber', count: 2 },
  salt: { item: 'salt', count: 2 },
  shell: { item: 'pearl', count: 1, regrow: 240 },
  hive: { item: 'honey', count: 2, seed: 1 },
};
export const NODE_REGROW = 180;

export const batches = {
  chest: { part: 1, meal: 2, fiber: 3 },
  salvage: { wood: 5, fiber: 3, berry: 3 },
  ruinCache: { arrow: 12, bandage: 2, stew: 2 },
};
export const BATCH_REGROW = 300;
export const CHEST_ROOM = 5;
export const FISH_CATCH = 2;

// Seconds until E is accepted again after each kind of interaction.
export const gatherCool = {
  none: 0.6,
  shelter: 1,
  loot: 0.5,
  batch: 0.7,
  node: 0.6,
  refused: 1,
  campSite: 0.7,
  chest: 0.6,
  fish: 0.8,
  fishing: 12, // between two catches
  treeWithAxe: 0.34,
  treeBare: 0.7,
  basic: 0.55,
};

// Hero poses: [name, seconds].
export const poses = {
  chop: ['chop', 0.34],
  mine: ['mine', 0.55],
  pick: ['pickup', 0.55],
  node: 0.5,
  chest: ['pickup', 0.52],
  fish: ['attack', 0.5],
};

export const floatAbove = { basic: 20, node: 18, batch: 25 };
export const particles = {
  basic: 7,
  chest: 16,
  stone: '#9aa39a',
  leaf: '#6fa35a',
  chestColor: '#e8c66a',
};

export const gatherTexts = {
  nothing: '靠近树木、石头或浆果，再按 E 采集',
  needPick: '矿脉需要石镐或铁镐',
  chestRoom: '物资箱需要 5 格背包空间（任务物不占负重），先存放或整理物资',
  chestFound: '找到信标零件！还获得了烤食和纤维',
  oreNeedsPick: '铜矿需要石镐：按 C 打开制作',
  fishWait: '鱼群还没聚拢，稍等一下',
  needSpear: '先制作长矛，才能在浅滩捕鱼',
  fished: (n) => `捕到 ${n} 条鲜鱼！回篝火旁烤熟更划算`,
  batchRoom: (need) => `需要 ${need} 格空间，先整理背包；物资会留在原处`,
  gained: (n, name) => `+${n} ${name}`,
  broken: (name) => `${name}耐久已耗尽，需要重新制作。`,
};

// Wear per successful use, in percentage points.
export const toolWear = { axe: 1, pick: 1, spear: 2 };
export const toolNames = { axe: '石斧', pick: '石镐', spear: '长矛' };
