// Numbers and words of the ends of a run: the fall and the waking at camp,
// the ending record's bounds, and the lines of the defeat, recovery,
// prologue and homecoming screens.

export const ENDING_VERSION = 1;
export const MAX_COUNT = 1e9;
export const TIME_LIMIT = 9e12; // milliseconds, exclusive
export const HOMECOMING_PAGES = 6;
export const PROLOGUE_PAGES = 3;

// Areas in the order the ending record and the receipt list them.
export const ENDING_AREAS = [
  { id: 'home', name: '螺湾' },
  { id: 'cave', name: '深岩矿洞' },
  { id: 'sea', name: '螺海航线' },
  { id: 'pine', name: '松风岛' },
  { id: 'tide', name: '潮汐岛' },
  { id: 'ruins', name: '风暴遗址' },
];
export const LANDMARK_CHESTS = 3;
export const CAMP_FACILITIES = ['fire', 'bench', 'wall', 'farm']; // wall: the fence

// Island time: six island minutes to a calendar unit.
export const ISLAND_MINUTES = { perUnit: 1440 / 240, day: 1440, hour: 60 };

// Waking at the camp after a fall.
export const recovery = {
  worldSeconds: 30,
  sanity: 65,
  hp: 75,
  minHunger: 60,
  temp: 85,
};

export const DEFEAT = {
  symbol: '☾',
  title: '先歇一会儿，再出发。',
  text: '重新开始一段旅程，或在营地醒来。',
  note: '营地恢复将损失50%普通随身物资，装备与任务物保留。',
  figures: { days: '生存天数', gathered: '收集物资', ruins: '探索遗迹', kills: '击退野兽' },
  newGame: '重新开始游戏',
  recover: '在营地醒来 · 保留装备与任务物',
  records: '排行榜 · 历次最高纪录',
  title2: '返回首页',
};

export const RECOVERY_REPORT = {
  eyebrow: 'A SECOND CHANCE',
  title: '你已在营地醒来',
  lead: '装备、建筑、库存和任务物已保留。普通随身物资逐项损失一半，奇数向上取整。本次共损失 ',
  tail: ' 份物资。',
  head: ['物资', '损失', '剩余'],
  none: '本次没有普通随身物资，因此没有物资损失。',
  after: '生命恢复至75，饱腹至少60。收拾好行囊，重新出发。',
  ok: '我知道了，继续冒险',
};

export const PROLOGUE = {
  top: '序章 · 潮水送来的人',
  dots: (n) => `第 ${n} 幕，共三幕`,
  prev: '上一幕',
  prevFirst: '已是第一幕',
  next: '继续故事 →',
  last: '拾起背包，开始求生 →',
  skip: '跳过故事，直接开始',
};

export const HOMECOMING = {
  top: '终章 · 灯火等你归来',
  dots: (n) => `第 ${n} 页，共六页`,
  prev: '上一幕',
  next: { story: '继续故事 →', keep: '珍藏这段旅程 →', letter: '读一封爸爸的信 →', home: '回到首页 →' },
  receipt: '前往旅程纪念',
  records: '历次最高纪录',
  replay: '重看归家故事',
  scroll: '向下滚动，慢慢读 ↓',
  receiptLabel: '旅程纪念',
  receiptImage: 'ending/voyage.webp',
  letterLabel: '故事完结与爸爸的信',
  letterImage: 'ending/everyday.webp',
  letterEyebrow: 'THE END / 孤独有了回响',
  letterTitle: '故事完结，爱会继续。',
};

export const RECEIPT = {
  eyebrow: '05 / 岛屿替你记得',
  title: '你把孤岛，走成了归途。',
  line: '曾经只是想撑过今晚。回头看，你已经走了这么远。',
  arrived: '抵岛时刻',
  left: '启程回家',
  unknownDate: '旧存档未记录',
  places: '走过的地方：',
  note: '抵岛与启程时刻为现实时间（UTC+8）；岛上时光按游戏昼夜计算，包含休息，不是现实在线时长。收集与加工含制作产物；设施与装备为离岛时保有数量。',
  noteMissing: ' 旧存档缺失的日期不作推算。',
};

// The receipt's ten figures: label, summary field, and how the value is shown.
export const RECEIPT_FIGURES = [
  { label: '岛上时光', field: 'seconds', kind: 'duration' },
  { label: '踏足区域', field: 'areas', kind: 'areas' },
  { label: '收集与加工', field: 'gathered', unit: ' 份' },
  { label: '制作装备', field: 'tools', unit: ' 件' },
  { label: '搭建庇护所', field: 'shelters', unit: ' 座' },
  { label: '营地设施', field: 'campBuilt', unit: ' 处' },
  { label: '航行出发', field: 'voyages', unit: ' 次' },
  { label: '探索旧物资', field: 'visited', unit: ' / 3' },
  { label: '击退与捕猎', field: 'kills', unit: ' 次' },
  { label: '重新站起', field: 'deaths', unit: ' 次' },
];
