// Every line the journal panel and the camp dialogs show: the bag, crafting
// and camp tabs, the storage and cellar dialogs, the campfire dialog and the
// item dialog.

export const JOURNAL_TABS = ['bag', 'craft', 'camp'];

export const panelTexts = {
  open: '收起',
  closed: '背包',
  key: 'B',
  pad: 'up', // the pad's button for the same (d-pad up)
};

// Always listed in the bag tab, faded while none are carried.
export const BAG_ALWAYS = ['wood', 'stone', 'berry', 'fish', 'meal', 'ore', 'fiber'];

export const bagTexts = {
  heading: '随身物资',
  itemTip: (name) => `${name}：点击查看与使用`,
  note: ['点击物品查看、食用或整理。', '工具自动生效；鲜食会腐败，保鲜箱可延缓库存食物变质。'],
  quickStore: '打开营地储物箱 · 材料',
  quickCellar: '打开食物地窖 · 食物与食材',
};

export const craftCardTexts = {
  broken: ' · 耐久 0%',
  wears: (pct) => ` · 成功使用每次消耗${pct}%耐久，耗尽需重制。`,
  bow: ' · 永久使用，只消耗箭矢。',
  mealCost: '鲜鱼 1 或 浆果 3',
  costJoin: ' · ',
  done: '已完成',
  locked: '尚未解锁',
  remake: '重新制作',
  make: '制作',
  buildSuffix: ' / 建造',
};

export const campTabTexts = {
  heading: '南岸营地 ',
  here: '· 你在这里',
  distance: (d) => `· 距离 ${d} 米`,
  fire: '篝火 ',
  fireNone: '未建造',
  fireOut: '已熄灭',
  fireBurning: (left) => `燃烧中 · ${left}`,
  bench: '工作台 ',
  wall: ' · 围栏 ',
  built: '已建造',
  notBuilt: '未建造',
  fuel: '添加燃料 · 2 木材 / 75 秒',
  sleep: '休息到清晨 · 消耗 24 饱腹',
  store: '打开储物箱 · 材料存取',
  cellar: '打开食物地窖 · 食物存取',
  note: '材料存木箱，食物存右侧地窖；营地制作与烹饪会自动取用对应库存。',
  farm: '查看菜圃 · 播种 / 收获',
  expeditions: '群岛远征记录',
  record: '生存记录',
  gathered: (n) => `已收集 ${n} 份物资`,
  kills: (n) => `击退 ${n} 只野兽`,
  salvage: (n, all) => `探索 ${n} / ${all} 处遗留物资`,
};
export const SALVAGE_CHESTS = 3;

export const storageTexts = {
  away: '请靠近南岸营地的储物设施',
  storage: {
    eyebrow: 'CAMP STORAGE / 把行囊安顿好',
    title: '营地储物箱',
    intro: '这里专门存放制作材料；食物与海盐请放右侧的食物地窖，药品和箭矢仍可随身携带。附近制作会自动取用材料。',
    stocked: '箱内 ',
    empty: ['箱子里还没有材料。', '带一些木材、石头或纤维回来吧。'],
    storeAll: '一键存入全部材料',
    close: '关上箱子，继续冒险',
  },
  cellar: {
    eyebrow: 'FOOD CELLAR / 为明天留一份温饱',
    title: '食物地窖',
    intro: '就在材料木箱右侧，存放全部食物与海盐等食材。腐败速度为随身携带的50%（有完好营地保鲜箱时20%），附近烹饪自动取用；存取保留新鲜度。',
    stocked: '地窖 ',
    empty: ['地窖里还没有食物。', '带一些浆果、鲜鱼或肉类回来储备吧。'],
    storeAll: '一键存入全部食物与食材',
    close: '合上地窖，继续冒险',
  },
  summary: (w, cap, free) => [`背包 ${w} / ${cap}`, `剩余 ${free} 格`],
  quantityLabel: '每次转移',
  quantities: [[1, '1份'], [10, '10份'], ['all', '全部']],
  idle: '选择数量，再点击物资旁的存入或取出。',
  carried: '背包 ',
  stockFresh: '库存新鲜度 ',
  bagFresh: '背包新鲜度 ',
  deposit: '存入',
  withdraw: '取出',
  amount: (n) => ` ${n}份`,
  down: ' ↓',
  up: ' ↑',
};

export const campDialogTexts = {
  eyebrow: 'A SAFE PLACE IN THE WOODS',
  title: '南岸营地',
  lead: '把背包放下，靠近火光。',
  fire: '篝火',
  burning: (left) => `燃烧中，剩余 ${left}`,
  out: '已经熄灭',
  night: '夜色正浓，可以吃饱后休息到清晨。',
  day: '白天适合收集物资，夜晚可在此休息。',
  fuel: '添柴 · 2 木材 / 75 秒',
  hint: '材料请放西南侧储物箱，食物请放木箱右侧的地窖。',
  sleep: '休息到清晨 · 消耗 24 饱腹 / 恢复生命',
  close: '继续冒险',
};

export const itemDialogTexts = {
  eyebrow: 'IN YOUR PACK',
  title: (name, n) => `${name} × ${n}`,
  fresh: (pct) => `新鲜度 ${pct}% · 变质后可堆肥`,
  eat: '食用一份',
  discard: '丢弃一份，腾出空间',
  // Freeing room without a click per unit.
  discardTen: '丢弃 10 份',
  discardAll: (n) => `全部丢弃 · ${n} 份`,
  storeAll: { storage: '全部存入营地储物箱', cellar: '全部存入食物地窖' },
  dropped: (n, name) => `已丢弃 ${n} 份${name}。`,
  close: '收好背包',
};

// Items the item dialog offers to eat or use.
export const EDIBLE = ['berry', 'fish', 'meal', 'meat', 'mushroom', 'honey', 'venison', 'stew', 'bandage', 'jerky'];
