// The camp's own items and the food classes. The full catalogue is these
// eight, then the expedition's items, then the last three.

export const campItems = {
  wood: { name: '木材', desc: '生火与制作的基础材料。别把最后的木材全部花掉。' },
  stone: { name: '石头', desc: '建造、制作工具和修复信标都需要石头。' },
  berry: { name: '浆果', desc: '可以直接食用，恢复 12 饱腹。3 颗浆果可烤成 1 份烤食。' },
  fish: { name: '鲜鱼', desc: '生吃恢复 17 饱腹，在篝火旁烹饪恢复更多。捕猎会另外获得生肉与兽皮。' },
  meal: { name: '烤食', desc: '恢复 42 饱腹和 8 生命。远行前最可靠的准备。' },
  ore: { name: '铜矿', desc: '使用石镐采集铜矿。维修求救信标需要 6 份。' },
  part: { name: '信标零件', desc: '来自三处遗留物资箱。修复信标的关键材料。' },
  fiber: { name: '纤维', desc: '制作长矛、背包与雨披的柔软纤维。' },
};

// Items without a description of their own show the fallback text.
export const lateItems = {
  torch: { name: '火把' },
  jerky: { name: '风干肉' },
  compost: { name: '腐殖质' },
};
export const FALLBACK_DESCRIPTION = '远征中发现的材料。';

// Seconds of ageing until a food spoils, in catalogue order.
export const perish = {
  berry: 600, fish: 360, meat: 420, mushroom: 540, meal: 900,
  venison: 1000, stew: 720, honey: 1600, jerky: 1800,
};

// Only these may lie in the cellar; none of them in the storage chest.
export const foodKeys = [...Object.keys(perish), 'salt'];

// Quest items weigh nothing; everything else weighs one unit.
export const bagCapacity = { base: 100, bag: 140, pack: 220 };

// Carried only: never offered by the storage chest.
export const bagOnly = ['bandage', 'arrow'];

// The transfer quantities of the storage dialogs; 10 whenever a game starts.
export const TRANSFER_STEPS = [1, 10, 'all'];
export const DEFAULT_TRANSFER = 10;

// Ageing speed by season, and by place in the camp (an intact icebox on the
// home island chills the stores).
export const seasonAgeing = { 旱季: 1.4, 霜季: 0.6 };
export const placeAgeing = { bag: 1, storage: 1, cellar: 0.5, chilled: 0.2 };
export const ICEBOX_AGEING = 0.2;

// What one unit does when eaten or used.
export const foodEffects = {
  berry: { hunger: 12, hp: 1 },
  fish: { hunger: 17, hp: 1, spirit: -6 },
  meal: { hunger: 42, hp: 8, spirit: 8 },
  meat: { hunger: 10, spirit: -6 },
  mushroom: { hunger: 9 },
  honey: { hunger: 24, hp: 3, spirit: 8 },
  venison: { hunger: 36, hp: 6, spirit: 8 },
  stew: { hunger: 65, hp: 20, temp: 20, spirit: 8 },
  bandage: { hp: 35 },
  jerky: { hunger: 38, hp: 8, spirit: 15 },
};

export const itemTexts = {
  bagFull: '背包满了：回营地存放，或点击背包整理',
  stored: (n, name) => `已存入 ${n} 份${name}。`,
  takenOut: (n, name, short) => `已取出 ${n} 份${name}${short ? '，背包已满。' : '。'}`,
  withdrawAway: '请回到南岸营地取出物资',
  noRoom: '背包空间不足，请先存入一些材料。',
  noneStored: '库存里没有这份物资。',
  storeAllAway: '回南岸营地后才能整理库存',
  storedAll: (n, cellar) => `已存入 ${n} 份${cellar ? '食物与食材。' : '材料，食物可存入旁边的地窖。'}`,
  nothingToStore: (cellar) => `背包里没有可存入的${cellar ? '食物。' : '材料。'}`,
  spoiled: (name, place) => `${name}变质成为腐殖质${place === 'cellar' ? '，已放入材料储物箱' : '，可制作种子'}`,
  lasting: '不易腐坏',
  jerky: '食用风干肉，饱腹与精神恢复',
  noneCarried: (name) => `背包里没有${name}`,
  fullHealth: '生命已满，先留着绷带吧',
  used: (name, eff) => `使用${name}${eff.hunger ? ` · 饱腹 +${eff.hunger}` : ` · 生命 +${eff.hp || 0}`}`,
};
