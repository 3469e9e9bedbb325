// The interface's fixed tables: the hotbar, the interaction hints, the
// location banner zones and every line the HUD and its dialogs show.
import { camp, beacon, landmarks } from '../data/world.js';

export const UI_TIMES = { toast: 3.7 };

// Nine hotbar slots; a slot's number key is its position.
export const HOTBAR = [
  { key: 'hand', label: '徒手' },
  { key: 'axe', label: '石斧', tool: true, tab: '工具' },
  { key: 'pick', label: '石镐', tool: true, tab: '工具' },
  { key: 'spear', label: '长矛', tool: true, tab: '工具' },
  { key: 'bow', label: '猎弓', bow: true, tab: '狩猎' },
  { key: 'berry', label: '浆果', count: true },
  { key: 'meal', label: '烤食', count: true },
  { key: 'fire', label: '添柴' },
  { key: 'bandage', label: '绷带', count: true },
];
export const LOW_DURABILITY = 20; // a tool badge at or below this percent is marked low

export const HOT_TEXT = {
  arrows: '箭',
  arrowsLabel: (n) => `剩余箭矢 ${n} 支`,
  neverMade: '·',
  bowEquipped: (n) => `猎弓已装备：F 或空格射箭 · 箭矢 ${n}`,
  spearEquipped: '长矛已装备：空格近战',
  toolEquipped: '工具已装备，采集时自动使用',
  brokenCraft: '耐久已耗尽，请重新制作',
  neverCraft: '在制作面板制作',
};

// Interaction hint labels by the nearest thing's type; functions read the
// thing and the state.
const ownsPick = (G) => !!(G.tools?.pick || G.tools?.ironpick);
export const HINTS = {
  tree: '采集木材',
  rock: '采集石头',
  bush: '采摘浆果',
  fiber: '采集纤维',
  ore: (t, G) => (ownsPick(G) ? '开采铜矿' : '铜矿 · 需要石镐'),
  chest: '打开遗留物资',
  fish: (t, G) => (G.tools?.spear ? '浅滩捕鱼' : '鱼群 · 需要长矛'),
  camp: '篝火 · 添柴 / 休息',
  campSite: '建造篝火',
  campStorage: '打开营地储物箱',
  foodCellar: '打开食物地窖',
  bedroll: '营地铺盖 · 休息',
  beacon: (t, G, day) => (!G.repaired ? '维修求救信标' : day < BEACON_CALL_DAY ? '查看信标' : '呼叫救援'),
  shelter: '管理庇护所 / 升级 / 进入',
  dock: (t, G) => (G.build?.boat ? '上船出海' : '码头 · 先制作木帆船'),
  port: (t) => `登岸 · ${t.name ?? ''}`,
  portal: '进入深岩矿洞',
  exit: '返回螺湾',
  coal: '开采煤炭',
  iron: '开采铁矿',
  crystal: '开采晶石',
  herb: '采集药草',
  mushroom: '采摘蘑菇',
  reed: '收集芦苇纤维',
  salt: '收集海盐',
  shell: '采集珍珠',
  hive: '采集蜂蜜',
  prism: '取出矿心棱晶',
  relic: '取出聚光镜片',
  salvage: '打捞漂流物',
  ruinCache: '打开远征补给',
  loot: '拾取战利品',
  farm: '种植 / 收获',
};
export const HINT_OTHER = '互动';
export const HINT_KEY = 'E';
export const BEACON_CALL_DAY = 5;

// Location banner zones on the home island, each later rule overriding.
export const LOCATION = {
  camp: { name: '南岸营地', english: 'SOUTHERN SHORE', sub: '南岸 · 初醒之地' },
  woods: { name: '雾林', english: 'THE MISTY WOODS', sub: '雾林 · 向未知出发', beyond: 190, from: camp },
  landmarkReach: 170,
  landmarks,
  coast: { name: '南岸海滩', english: 'SOUTHERN COAST', sub: '南岸 · 海边信标与浅滩', southOf: 1250, beacon, beaconReach: 120 },
};

export const HUD_TEXT = {
  day: (d, part) => `第 ${d} 天 · ${part}`,
  toDawn: '距离天亮 ',
  toSunset: '距离日落 ',
  cycleTip: '昼夜：',
  weatherTip: '天气：',
  objectiveCount: (i, n) => `当前目标 · ${String(i).padStart(2, '0')} / ${n}`,
  objectives: 12,
  wet: ' · 潮湿 ',
  wetEnd: '% · ',
  torch: '火把 ',
  torchOff: 'T 点燃火把',
};

// The first notice that applies is shown.
export const NOTICES = {
  hungry: { below: 20, text: '饥饿了，按 6 吃浆果，按 7 吃烤食' },
  cold: { below: 30, text: '体温偏低，尽快返回篝火旁' },
  night: '夜幕降临 · 火光能驱赶野兽',
  forecast: { day: 3, before: 0.15, text: '天气预报 · 午后降雨，准备好木材' },
  rain: '雨正在带走体温 · 篝火旁更安全',
};

export const TIPS = {
  sea: 'WASD 驾驶帆船，靠近码头按 E 登岸。船不会消耗燃料，随时可以返航。',
  cave: '矿洞出口在南侧梯子；东北晶室需要铁镐。矿灯永久照明，不用担心电量。',
  fuel: (left) => `篝火剩余 ${left}。按 8 添加两份木材，延长 75 秒。`,
  out: '篝火熄灭了。靠近营地按 8，用木材重新点燃。',
  start: '先采集，再建造。浆果可以直接吃，按 6 快速补充饱腹。',
  // On another island the fire the tip speaks of is the one at home.
  home: '螺湾营地 · ',
};

// Dialog framework.
export const MODAL = {
  close: '×',
  closeLabel: '关闭窗口',
  markers: ['save-slots', 'blueprint-grid', 'guide-layout', 'records-table', 'records-empty', 'story-hero', 'prologue-stage', 'epilogue-sheet', 'storage-panel'],
  // Dialogs left only through their own buttons (no ×, Escape or B).
  locked: ['end-dialog'],
};
export const PAUSE_LABEL = { play: 'Ⅱ 暂停', open: '▶ 继续', rescued: '✦ 归家纪念' };

export const PAUSE_DIALOG = {
  eyebrow: 'TAKE A LITTLE BREATH',
  title: '在这里歇一会儿。',
  lines: ['游戏已暂停，进度已存档。', '你可以随时继续这段旅程。'],
  resume: '继续冒险 →',
  guide: '查看求生指南',
  records: '排行榜 · 历次最高纪录',
  exit: '保存并返回首页',
  // The top bar's saves and sound, offered here too: a pad keeps to the
  // open dialog and would not reach them otherwise.
  saves: '▣ 存档',
  sound: '♪ 声音',
};

export const MAP_DIALOG = {
  eyebrow: 'ISLAND SURVEY / YOUR EXPEDITION',
  title: (area) => `${area} · 探索地图`,
  size: { w: 504, h: 396 },
  legend: [
    { text: '■ 浅黄：你', color: '#fff2ba' },
    { text: '■ 金色：营地', color: '#edd18b' },
    { text: '■ 粉色：零件物资', color: '#d7a8bd' },
    { text: '■ 蓝色：信标', color: '#9ad6d0' },
  ],
  note: '暗色区域还未探索。青色标记为洞口或遗物，浅金色为码头。海图上靠近码头按 E 登岸。',
  close: '收起地图 · M',
};

// Title card.
export const TITLE = {
  start: '开始第一次冒险',
  intro: {
    fresh: ['潮水把你送到这里。', '收集、建造，在迷雾里找到回家的方向。'],
    progress: ['你的小岛，还在等你。', '收好行囊，接着上一次的旅程。'],
    rescued: ['故事已完结，爱会继续。', '重看归家故事，珍藏这段旅程。'],
  },
  auto: { cont: '继续冒险', label: '旅程已保留 · 自动存档', time: (t) => `上次保存 ${t}` },
  rescued: { cont: '归家纪念', label: '已获救归家 · 旅程纪念已保留' },
  kept: {
    cont: '选择存档继续',
    label: '找到保留的旅程',
    summary: (slots, backups) => `${slots} 个手动档 · ${backups} 个恢复备份`,
    time: '读取前可查看天数、所在区域和保存时间',
  },
  unreadable: {
    cont: '查看存档与备份',
    label: '检测到本地存档',
    summary: '暂时未能读取，原数据仍保留',
    time: '请先导出原始备份，再检查或导入有效存档',
  },
  welcomeBack: '欢迎回来。岛上的时间从此刻继续。',
  firstSteps: '先找附近的树木与石头。靠近后按住 E 采集。',
  autoUnreadable: '自动进度暂不可读取，原数据未改变，请检查存档或导入备份。',
};

export const RESTART_DIALOG = {
  eyebrow: 'A NEW JOURNEY',
  title: '确定重新开始吗？',
  current: (summary) => `当前旅程：${summary}。`,
  unknown: '检测到本地已有进度。',
  note: '新冒险将替换当前自动存档，三个手动槽位不受影响。你可以直接重开，也可以选择保留一份备份。',
  backup: '保留一份重开前备份（可选，仅保留最近一次）',
  cancel: '点错了，继续游戏',
  confirm: '开始新冒险',
  backupFailed: '所选备份未能保存，当前旅程未改变。可以导出文件，或取消备份选项后重开。',
  writeFailed: '新冒险未能保存，当前旅程未改变。请检查浏览器存储后再试。',
};

// Save manager.
export const SAVES_DIALOG = {
  eyebrow: 'YOUR ADVENTURE, KEPT SAFE',
  title: { saved: '进度已保存', failed: '请先导出备份', title: '读取与备份' },
  text: '刷新不会清除已保存的进度。换电脑前，请先导出存档，再在新环境导入JSON文件继续。',
  note: '读取其他旅程前，会单独保留当前进度。重开前备份和读取前备份各保留最近一份，不占用三个手动槽位。',
  // The footer's clock keeps UTC+8 wherever the player is; the save times
  // are the device's own.
  clocks: '存档时间为本机时间；页脚时钟为 UTC+8（北京时间）。',
  status: { title: '选择已有旅程，或导入其他电脑导出的存档。', saved: '自动存档与手动槽位均已保留。', failed: '自动保存失败，请立即导出当前进度。' },
  exportCurrent: '导出当前进度',
  import: '导入存档文件',
  back: { run: '返回游戏', title: '返回首页' },
  empty: '暂无可读取的存档',
  auto: '自动存档',
  slot: (n) => `手动槽位 ${n}`,
  recovery: { restart: '重开前备份', load: '读取前备份' },
  cont: '继续冒险',
  exportBackup: '导出备份',
  exportRaw: '导出原始数据',
  overwrite: '覆盖保存',
  saveHere: '保存到这里',
  load: '读取',
  exportSlot: '导出',
  restore: '恢复这段旅程',
  remove: '删除',
  slotInvalid: '此槽位没有有效存档，当前进度未改变。',
  // A record at the limits fills a browser's storage with two copies: a
  // slot, or the backup every load makes first, only fits once another is gone.
  slotFailed: (n) => `未能保存到手动槽位 ${n}：浏览器存储已满或不可用。请先导出当前进度；存档很大时，要删除不用的槽位或备份腾出空间，才能再保存或读取其他旅程（读取前需先留一份备份）。`,
  recoveryInvalid: '备份暂不可读取，请先导出原始数据。',
};

// The game was saved from another page while this one played on.
export const ELSEWHERE_DIALOG = {
  eyebrow: 'OPEN IN ANOTHER PAGE',
  title: '游戏已在其他页面打开',
  text: '另一个页面刚刚保存了更新的进度。为了不覆盖它，本页已停止自动存档。',
  kept: '本页的进度已另存为“读取前备份”，可在“读取与备份”里恢复或导出。',
  notKept: '本页的进度未能另存为备份，请先导出本页进度。',
  newer: '继续较新的进度',
  exportMine: '导出本页进度',
  first: '另一个页面保存了更新的进度。请先继续较新的进度，再开始新冒险。',
  gone: '较新的存档已不在或暂不可读取，已返回首页。',
};

export const DELETE_DIALOG = {
  eyebrow: 'REMOVE A SAVED JOURNEY',
  title: (label) => `删除「${label}」？`,
  unreadable: '这份存档暂不可读取。',
  note: '只删除这份存档，其他槽位和备份不受影响。删除后无法撤销，可以先导出文件保留。',
  endsRun: '删除自动档后将结束当前旅程并返回首页。',
  exportFirst: '先导出这份存档（可选）',
  keep: '保留存档，返回',
  confirm: '确认删除',
  gone: '这份存档已经不存在，无需删除。',
  changed: '这份存档已发生变化，请重新选择并确认。',
  failed: '删除失败，存档仍保留，请稍后重试。',
  done: (label) => `已删除「${label}」。其他存档保持不变。`,
};
