// When and where the survival step brings new creatures: night wolves, the
// quarry boars, the raid of every third night and the low-spirit phantom.
import { camp } from './world.js';

export const nightWolves = {
  areas: new Set(['home', 'pine']),
  chance: 0.1, // per second of night
  distance: 230, // from the hero
  fromCamp: 120, // never closer to the camp point (same point on either island)
  camp,
};

export const quarryBoars = {
  fromDay: 2,
  every: 20, // seconds of world time
  most: 2, // boars in the list
  at: { x: 1445, y: 845 },
};

export const raid = {
  fromDay: 3,
  everyDays: 3,
  wolves: 3,
  dx: 140, step: 24, dy: 70, // wolf i at hero + (dx + step × i, dy)
  noRaidIn: new Set(['sea', 'cave']),
  text: '兽群循着营地气味靠近！备好武器或守住庇护所',
};

export const phantom = {
  below: 22, // spirit under which it comes
  clock: 24, // seconds between attempts
  dx: 95, dy: 30,
  text: '精神过低，雾魇开始实体化。靠近火光、休息或采花恢复精神',
};
