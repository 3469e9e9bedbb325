// The world grid every area shares and the fixed layout of the home island:
// camp points, landmarks, camp ground, fence, build reservations, the scatter
// of a new game and the extras every home world carries.

export const TILE = 24;
export const COLS = 84;
export const ROWS = 66;
export const WORLD_W = TILE * COLS;
export const WORLD_H = TILE * ROWS;

// Tile kinds.
export const WATER = 0;
export const SAND = 1;
export const GRASS = 2;
export const ROCK = 3;

// Home island shape: an ellipse of tiles with a wobbled shore, a beach band
// and a rocky block in the east.
export const HOME_SHAPE = {
  cx: 42, cy: 33, rx: 37, ry: 28,
  waveA: 0.045, waveRowFreq: 0.43, waveColFreq: 0.31,
  sandFrom: 0.83,
  rock: { minCol: 53, minRow: 22, maxRow: 38 }, // exclusive bounds
};

export const camp = { x: 1008, y: 954 };
export const campChest = { x: 946, y: 994 };
export const campCellar = { x: 1022, y: 1002 };
export const campBed = { x: 1054, y: 958 };
export const farmPoint = { x: 1117, y: 986 };
export const farmBeds = { dx: 75, step: 34, dy: 44, count: 3 };
export const heroStart = { x: 1038, y: 989 };
export const beacon = { x: 900, y: 1452 };
// Every island's dock and the arrival point beside it.
export const ISLAND_DOCK = { x: 1008, y: 1370 };
export const ISLAND_SPAWN = { x: 1008, y: 1320 };
export const homeDock = ISLAND_DOCK;
export const homeLanding = ISLAND_SPAWN;
export const caveReturn = { x: 1530, y: 900 };
export const mineChest = { x: 1418, y: 820 };
// A chest this close to the mine landmark is the one that must step aside
// for the cave entrance.
export const MINE_CHEST_SNAP = 12;

export const landmarks = [
  { id: 'wreck', x: 425, y: 887, name: '潮汐沉船', sub: '西岸 / 漂来的秘密', english: 'THE TIDAL WRECK' },
  { id: 'ruins', x: 1250, y: 415, name: '苔石遗迹', sub: '北境 / 雾中的回声', english: 'MOSSY RUINS' },
  { id: 'mine', x: 1530, y: 790, name: '旧日矿坑', sub: '东境 / 石与铜', english: 'THE OLD QUARRY' },
];

// The cave entrance stands at the mine landmark.
export const caveEntrance = { x: landmarks[2].x, y: landmarks[2].y };

export const campGround = { left: 818, right: 1198, top: 804, bottom: 1104, gate: 32 };
// The camp ground is tested grown by this margin on every side.
export const CAMP_GROUND_MARGIN = 8;

export const wildCampTypes = [
  'tree', 'rock', 'ore', 'bush', 'fiber', 'herb', 'mushroom',
  'coal', 'iron', 'crystal', 'reed', 'salt', 'shell', 'hive',
];

// Footprint of a node standing on its point: centred horizontally, upwards.
export const footprints = { tree: { w: 54, h: 59 }, other: { w: 36, h: 32 } };

// Fence: horizontal parts cut into segments of at most this length, the
// sides cut with a fixed step.
export const fence = { maxSpan: 50, sideStep: 25, nearMargin: 9 };

// Build reservations: facility footprints (centre, half-width, half-height),
// the gate corridors and the fence clearance.
export const campFacilities = [
  { id: 'fire', x: 1008, y: 954, hw: 57, hh: 46 },
  { id: 'bench', x: 944, y: 926, hw: 72, hh: 44 },
  { id: 'stores', x: 984, y: 994, hw: 94, hh: 42 },
  { id: 'bed', x: 1054, y: 958, hw: 60, hh: 43 },
  { id: 'garden', x: 1108, y: 974, hw: 64, hh: 40 },
];
export const gateCorridor = { halfWidth: 66, near: 80, far: 200 };
export const FENCE_CLEARANCE = 42;

// Radii around camp points used by the rules.
export const NEAR_CAMP = 110;
export const NEAR_FARM = 62;

// Fishing spots: shore-access probing and the keep-away distances.
export const fishing = {
  probe: 24, footing: 5,
  fromBeacon: 90, fromDock: 80,
  fromFish: 60, fromShelter: 65,
};

// Moving natural nodes off the camp ground.
export const campClearing = {
  reach: 450, step: 24,
  fromBeacon: 75, fromLandmark: 85,
  fromEntity: 28, fromShelter: 65,
};

// Default uses of a home object created without an amount.
export const defaultAmounts = { tree: 8, rock: 6, ore: 6 };
export const DEFAULT_AMOUNT = 4;

// The new-game scatter.
export const scatter = {
  attempts: 490,
  x0: 120, xSpan: 1776, y0: 130, ySpan: 1324,
  fromBeacon: 65, fromLandmark: 63, fromPlaced: 24,
  rockMix: [[0.5, 'rock'], [0.8, 'ore'], [1, 'tree']],
  grassMix: [[0.5, 'tree'], [0.68, 'bush'], [0.84, 'rock'], [1, 'fiber']],
};

// Offsets from the camp; these start on the camp ground and are moved out.
export const guaranteedSupplies = [
  { type: 'tree', dx: -70, dy: -35 },
  { type: 'tree', dx: 68, dy: -65 },
  { type: 'rock', dx: -55, dy: 65 },
  { type: 'rock', dx: 100, dy: 40 },
  { type: 'bush', dx: -100, dy: 25 },
  { type: 'fiber', dx: 55, dy: 90 },
  { type: 'bush', dx: 100, dy: -110 },
  { type: 'tree', dx: -140, dy: -90 },
  { type: 'fiber', dx: -70, dy: -100 },
];

// Offsets from the mine landmark.
export const mineOres = [
  { dx: -80, dy: 40 }, { dx: -45, dy: 75 }, { dx: 35, dy: 60 }, { dx: 80, dy: 10 },
];

export const fishReferencePoints = [{ x: 735, y: 1270 }, { x: 1295, y: 1190 }];
export const FISH_AMOUNT = 99;

// Appended to every home world when it is first built.
export const HOME_EXTRAS_FIRST_ID = 10000;
export const homeExtras = [
  { type: 'dock', x: ISLAND_DOCK.x, y: ISLAND_DOCK.y, amount: 1 },
  { type: 'portal', x: 1530, y: 856, amount: 1 },
  { type: 'coal', x: 1400, y: 900, amount: 6 },
  { type: 'coal', x: 1450, y: 930, amount: 6 },
  { type: 'herb', x: 850, y: 1050, amount: 6 },
  { type: 'mushroom', x: 1200, y: 1040, amount: 6 },
];
export const CAVE_ENTRY_ID = 'home-cave-entry';
export const STARTING_SEEDS = 3;

// The four resident prey animals of the home island.
export const homeResidents = {
  count: 4, idPrefix: 'home-hunt-',
  x0: 750, dx: 90, y0: 1100, dy: 100,
  even: 'deer', odd: 'rabbit',
};
