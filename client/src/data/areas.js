// The six areas of a run, the four ports of the sea chart, the shapes of the
// other areas' terrain and what their worlds are generated with.
import { ISLAND_DOCK, ISLAND_SPAWN } from './world.js';

// Order matters: an area's position seeds its world.
export const areas = [
  { id: 'home', name: '螺湾', sub: '南岸营地 · 冒险的起点', english: 'CONCH COVE', kind: 'island', dock: ISLAND_DOCK, spawn: ISLAND_SPAWN, color: '#55784d' },
  { id: 'sea', name: '螺海', sub: '驾驶帆船 · 靠近码头按 E 登岸', english: 'THE CONCH SEA', kind: 'sea', color: '#285d63' },
  { id: 'pine', name: '松风岛', sub: '林间猎场 · 皮革与蜂蜜', english: 'PINEWIND ISLAND', kind: 'island', dock: ISLAND_DOCK, spawn: ISLAND_SPAWN, color: '#416a50' },
  { id: 'tide', name: '潮汐岛', sub: '浅滩与药草 · 珍珠的故乡', english: 'TIDAL ISLAND', kind: 'island', dock: ISLAND_DOCK, spawn: ISLAND_SPAWN, color: '#849773' },
  { id: 'cave', name: '深岩矿洞', sub: '煤铁矿脉 · 深处藏着矿心棱晶', english: 'DEEPSTONE CAVERN', kind: 'cave', spawn: { x: 360, y: 1190 }, exit: { x: 360, y: 1270 }, color: '#515b64' },
  { id: 'ruins', name: '风暴遗址', sub: '远海古迹 · 寻找聚光镜片', english: 'STORMWARD RUINS', kind: 'island', dock: ISLAND_DOCK, spawn: ISLAND_SPAWN, color: '#657766' },
];

export const ports = [
  { id: 'home', name: '螺湾', x: 450, y: 1300, cx: 450, cy: 1150, rx: 148, ry: 112 },
  { id: 'pine', name: '松风岛', x: 1470, y: 1250, cx: 1470, cy: 1100, rx: 145, ry: 114 },
  { id: 'tide', name: '潮汐岛', x: 360, y: 580, cx: 360, cy: 430, rx: 151, ry: 114 },
  { id: 'ruins', name: '风暴遗址', x: 1400, y: 510, cx: 1400, cy: 360, rx: 150, ry: 112 },
];

// Second line of each port island's plate on the sea chart.
export const portPlates = {
  home: '营地与信标',
  pine: '鹿 · 兔 · 蜂蜜',
  tide: '珍珠 · 海盐 · 药草',
  ruins: '需要加固远航帆',
};

// Sea chart: port islands are sand at their rim and grass inside.
export const SEA_SHORE_FROM = 0.6;

// Cave floor: open rectangles of tile coordinates (exclusive bounds).
export const caveRooms = [
  { x0: 10, x1: 24, y0: 42, y1: 57 },
  { x0: 17, x1: 60, y0: 43, y1: 49 },
  { x0: 31, x1: 45, y0: 24, y1: 47 },
  { x0: 38, x1: 69, y0: 22, y1: 28 },
  { x0: 56, x1: 73, y0: 10, y1: 30 },
];

// The outer islands share one shape.
export const ISLAND_SHAPE = { cx: 42, cy: 33, rx: 36, ry: 28, waveA: 0.035, waveRowFreq: 0.43, waveColFreq: 0.31, sandFrom: 0.81 };
export const tideFlats = { colFreq: 0.23, rowFreq: 0.19, above: 0.65 };
export const ruinsPaving = { minCol: 25, maxCol: 60, maxRow: 35 }; // exclusive bounds

// World generation.
export const WORLD_SEED_STEP = 4001;
export const DEFAULT_COUNT = 6;
export const relicPoint = { x: 1536, y: 336 };
export const prismPoint = { x: 1560, y: 420 };
export const worldScatter = {
  attempts: 560,
  x0: 180, xSpan: 1660, y0: 180, ySpan: 1240,
  minTile: 2, fromBlocked: 90, fromPlaced: 30,
  blocked: [prismPoint, relicPoint],
};

// Scatter mix of each area: [below r, type], and the count of each node.
export const scatterMix = {
  cave: { count: 8, mix: [[0.3, 'coal'], [0.65, 'iron'], [0.82, 'crystal'], [1, 'mushroom']] },
  pine: { count: 6, mix: [[0.45, 'tree'], [0.6, 'bush'], [0.72, 'fiber'], [0.85, 'hive'], [0.94, 'herb'], [1, 'rock']] },
  tide: { count: 6, mix: [[0.23, 'reed'], [0.43, 'herb'], [0.6, 'salt'], [0.76, 'shell'], [0.88, 'mushroom'], [1, 'tree']] },
  ruins: { count: 6, mix: [[0.3, 'rock'], [0.55, 'tree'], [0.75, 'herb'], [1, 'ore']] },
};

export const salvagePoints = [
  { x: 920, y: 1100 }, { x: 780, y: 650 }, { x: 1100, y: 460 }, { x: 630, y: 900 },
];

export const caveVeins = {
  count: 10, x0: 480, dx: 110, y: 1090,
  types: ['coal', 'coal', 'iron', 'iron', 'crystal'],
};

export const ruinCachePoint = { x: 1100, y: 970 };
