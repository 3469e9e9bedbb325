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

// Height above the foot point where the renderer writes a shelter's name.
export const shelterHeight = { hearth: 36, lodge: 110, hut: 92, other: 62 };

// The blueprint cards in their order, with their use lines.
export const BLUEPRINTS = ['tent', 'hearth', 'icebox', 'dryer'];
export const useLines = {
  tent: '挡雨避难，可逐级升级房屋',
  hearth: '仅供照明和烤肉，无法驱赶狼群',
  icebox: '箱内食物腐败速度降至20%',
  dryer: '将生肉制成更耐储存的肉干',
};

// Placement: the preview's offset from the hero, the footprint corners that
// must stand on land, and the distances the test keeps.
export const placement = {
  cursor: { dx: 75, dy: 0 },
  corners: [[0, 0], [-34, -26], [34, -26], [-34, 26], [34, 26]],
  fromHero: 180, // closer than this
  fromLandmark: 90, // farther than this from the beacon and each landmark
  fromShelter: 95, // no shelter closer than this
  fromEntity: 40, // no live entity closer than this
  // The free spot offered beside a refused one: candidates on a grid of this
  // step, kept this far inside the reach so that a click on the mark lands.
  spotStep: 8,
  spotSlack: 3,
};

// What the placement preview says under a refused frame, by reason (the
// camp's by the part of the camp), and when nothing within reach fits.
export const placementWhy = {
  water: '边角落在水里',
  far: '超出180米',
  facility: '营地设施的位置',
  gate: '营地通道要留空',
  fence: '围栏边要留空',
  landmark: '离地标太近',
  shelter: '离已有建筑太近',
  thing: '离资源或物件太近',
  noSpot: '180米内没有能放下的空地',
};
export const NEW_HEARTH_FUEL = 100;
export const SHELTER_REACH = 65; // the dialog and its actions work this close

export const shelterCosts = {
  repair: { wood: 3, stone: 2 },
  fuel: { wood: 2 },
  dry: { meat: 2 },
};
export const FUEL_STEP = 100;
export const rest = { minHunger: 20, hunger: 12, seconds: 60, sanity: 28, hp: 12, temp: 15 };
export const DRY_SECONDS = 180;
export const JERKY_PER_RACK = 2;
export const DRY_ROOM = 2;

export const shelterTexts = {
  menuEyebrow: 'BUILD YOUR REFUGE',
  menuTitle: '搭建你的庇护所',
  menuLine: '选择蓝图，再点击附近空地放置。放置成功后才消耗材料。',
  menuUpgrades: '帆布棚 → 木屋 → 石屋 · 靠近按 E 管理和升级。',
  menuWhere: '每座地表岛屿均可建设；升级房屋、保鲜箱与晾肉架需要工作台。',
  choose: '选择位置',
  back: '返回游戏',
  notHere: '请在岛屿上搭建营地',
  needBench: '先建工作台，解锁进阶设施',
  placing: (name) => `选择空地搭建${name} · 点击放置 / Esc 取消`,
  status: (name) => `搭建${name} · 点击空地 / Esc取消`,
  badSpot: '选择180米内的平坦空地，避开资源、地标与已有建筑',
  noMaterials: '材料不足，未消耗任何物资',
  tooMany: '岛上的建筑已经够多了，无法再搭建新的庇护所',
  built: (name) => `${name}搭建完成，靠近按 E 管理`,
  eyebrow: 'A PLACE TO CALL HOME',
  structure: (hp, full, area) => `结构 ${hp} / ${full} · ${area}`,
  fuelLeft: (clock) => ` · 燃料 ${clock}`,
  broken: '建筑受损，修好后才能继续使用。',
  leave: '离开庇护所',
  enter: '进入庇护所 · 挡雨 / 防兽',
  rest: '休息60秒 · 消耗12饱腹，恢复精神与生命',
  upgrade: (name, cost) => `升级${name} · ${cost}`,
  addFuel: '添柴 · 木材2 / 100秒',
  hearthNote: '仅供照明和烤肉，无法驱赶狼群。',
  hearthCold: '先添柴点火，再烤肉。',
  hearthNoMeat: '烤肉需要随身携带生肉。',
  hearthWatch: '请留意周围的野兽。',
  cook: '烤肉 · 随身生肉1 → 烤肉1',
  hang: '挂上生肉2 · 三分钟制成肉干2',
  collect: '收取肉干2',
  drying: (clock) => `晾晒中 · ${clock}`,
  iceboxNote: '箱内食物腐败速度降至20%，每座岛的保鲜箱各自存储。',
  storeFood: '存入随身食物保鲜',
  storeGoods: '存放材料到远征箱（保留食物）',
  take: (name, n) => `取出${name} × ${n}`,
  repair: '修复结构 · 木材3 / 石头2',
  close: '继续冒险',
  brokenRefusal: '建筑已损坏，先修复',
  repairShort: '修复需要木材3、石头2',
  upgradeNoBench: '先建造工作台',
  upgradeShort: '升级材料不足',
  fuelShort: '需要两份木材',
  restHungry: '至少20饱腹才能休息',
  hearthOut: '小火堆已熄灭，先添柴',
  needMeat: '需要随身生肉1',
  bagFull: '背包空间不足，先整理物资',
  cooked: '烤肉完成；小火堆无法驱赶狼群',
  dryNeedsMeat: '需要2份生肉',
  dryNeedsRoom: '需要两格背包空间',
  sheltering: ' · 避难中',
};
