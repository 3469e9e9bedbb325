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
