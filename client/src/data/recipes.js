// The camp's own recipes (the expedition's come between these and the last
// two), the crafting panel's filter groups and every line crafting says.

// Their panel group follows from their kind: food, camp structure or tool.
export const campRecipes = [
  { id: 'axe', name: '石斧', desc: '砍树更快，每次收获更多木材。', type: 'tool', cost: { wood: 4, stone: 3 } },
  { id: 'pick', name: '石镐', desc: '敲开铜矿，挖石效率提高。', type: 'tool', cost: { wood: 5, stone: 5 } },
  { id: 'spear', name: '长矛', desc: '攻击范围增加，伤害大幅提高。', type: 'tool', cost: { wood: 7, stone: 4, fiber: 3 } },
  { id: 'fire', name: '营地篝火', desc: '在南岸营地生火，取暖、烹饪、驱兽。', type: 'build', cost: { wood: 8, stone: 5 } },
  { id: 'bench', name: '工作台', desc: '解锁背包、雨披和信标维修。', type: 'build', req: 'fire', cost: { wood: 10, stone: 6 } },
  { id: 'bag', name: '扩容背包', desc: '背包容量从 100 提升至 140。', type: 'tool', req: 'bench', cost: { wood: 8, fiber: 10 } },
  { id: 'coat', name: '纤维雨披', desc: '降低寒冷与雨天的体温损失。', type: 'tool', req: 'bench', cost: { fiber: 12, wood: 4 } },
  { id: 'wall', name: '营地围栏', desc: '沿营地四周建起木栅栏，南北留出入口；野兽穿过围栏时减速。', type: 'build', req: 'bench', cost: { wood: 14, stone: 4 } },
  { id: 'trap', name: '捕兽陷阱', desc: '放在脚下，伤害并困住经过的野兽。', type: 'repeat', req: 'bench', cost: { wood: 4, stone: 2, fiber: 2 } },
  // The meal's cost is chosen when it is made (see MEAL_COSTS).
  { id: 'meal', name: '篝火烤食 × 1', desc: '消耗 1 鲜鱼或 3 浆果；恢复 42 饱腹、8 生命。', type: 'repeat', req: 'fire', cost: {}, output: { meal: 1 } },
];

export const lateRecipes = [
  { id: 'torch', name: '火把 × 2', desc: 'T点燃，每支150秒；黑夜无光会受到攻击。', type: 'repeat', group: '探索', cost: { wood: 2, fiber: 3 }, output: { torch: 2 } },
  { id: 'compostSeed', name: '堆肥育种 × 2', desc: '将变质食物留下的腐殖质转化为种子。', type: 'repeat', group: '营地', cost: { compost: 3 }, output: { seed: 2 } },
];

export const KIND_GROUP = { meal: '食物', build: '营地', other: '工具' };
export const ALL_GROUP = '全部';
export const CRAFT_GROUPS = [ALL_GROUP, '工具', '营地', '狩猎', '加工', '探索', '航海', '食物'];
// Recipes a filter shows beside its own group's: the iron tools, which
// belong to the expedition, are also where the stone ones they replace are.
export const ALSO_IN_GROUP = { 工具: ['ironpick', 'ironaxe'] };

// The meal takes the first of these the hero can pay.
export const MEAL_COSTS = [{ fish: 1 }, { berry: 3 }];

// Recipes that may be made away from the camp although they need a structure.
export const CRAFT_ANYWHERE = new Set(['trap']);

export const FIRE_START_FUEL = 110; // seconds of fuel a new camp fire holds
export const CRAFT_BURST = { n: 12, color: '#e6d58f' };

// Panel ranks: ready first, then short of materials, then held back, then done.
export const RANK = { ready: 0, missing: 1, blocked: 2, done: 3 };

export const craftTexts = {
  done: '已经制作过了',
  needFirst: (name) => `需要先建造${name}`,
  away: '请回到螺湾南岸营地附近制作',
  fireOut: '篝火熄灭了，先添加木材',
  mealCost: '需要1条鲜鱼或3颗浆果',
  short: '材料还不够，所需材料已列在配方中',
  noRoom: '成品装不下，先存放一些材料',
  made: (name) => `制作完成：${name}`,
};

export const stateTexts = {
  needs: (name) => `需${name}`,
  away: '需回营地',
  fireOut: '需添柴',
  noRoom: '背包空间不足',
  durability: (pct) => `耐久 ${pct}%`,
  owned: '✓ 已拥有',
  missing: '材料不足',
  ready: '可制作',
};
