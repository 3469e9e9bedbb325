// The calendar's fixed figures, the seasons, the names of the parts of the
// day, the weather windows and the darkness curve of the scene.

export const calendarTable = {
  day: 240, // calendar units in a day
  daylight: 168, // units 0 to 168 of each day are daylight
  daylightSeconds: 360, // seconds of play the daylight units take
  nightSeconds: 72, // seconds of play the night units take, one unit per second
};

export const DAY = calendarTable.day;
export const LOOT_LIFETIME = calendarTable.daylightSeconds + calendarTable.nightSeconds;

// Day fractions where each named part of the day ends; night is the rest.
export const phaseNames = [
  { before: 0.2, name: '清晨' },
  { before: 0.5, name: '白昼' },
  { before: 0.7, name: '黄昏' },
  { before: Infinity, name: '夜晚' },
];
export const NIGHT_FROM = 0.7;

export const seasons = ['温和季', '雨季', '霜季', '旱季'];
export const SEASON_DAYS = 5;
export const RAINY_SEASON = '雨季';
export const RAIN_EVERY = 3; // days that are multiples of this rain whatever the season
export const rainWindow = { after: 0.15, before: 0.87 };
export const FOG_DAY = 4;

// Darkness over the scene by phase.
export const darknessCurve = {
  cave: 0.84,
  night: { from: 0.7, base: 0.32, slope: 7, max: 0.76 },
  dusk: { from: 0.6, slope: 3.2 },
  dawn: { before: 0.08, value: 0.04 },
};

export const weatherLabels = {
  cave: '地下',
  rain: '下雨',
  wind: '刮风',
  fog: '薄雾',
  clear: '晴朗',
};
export const cycleLabels = { day: '白天', night: '黑夜' };
export const WEATHER_DIR = 'assets/weather/';

export const newDayTexts = {
  rainDay: 3,
  rainWarning: '第 3 天：午后有雨，准备好燃料或雨披',
  rescueFrom: 5,
  rescue: '第 5 天：救援船已接近！去南岸海边的信标呼叫救援',
  survived: (day) => `第 ${day} 天：你又撑过了一夜。`,
  // The dawn after a night the hero fell in and woke at the camp.
  fell: (day) => `第 ${day} 天：天亮了。昨夜虽然倒下，你又重新站了起来。`,
};
