// The hero's weapons and moves: reach, damage, cooldowns, the dash, the
// arrow flight, the feedback colours and every line combat says.

export const melee = {
  armed: { reach: 64, damage: 34, cool: 0.42, pose: 'attack' },
  bare: { reach: 34, damage: 12, cool: 0.65, pose: 'punch' },
  sweep: 0.18, // seconds the swing's arc is drawn
  turnWithin: 85, // the hero turns toward the nearest creature this close
  flash: 0.15,
  push: 12,
  floatAbove: 15,
  floatColor: '#f0bf9b',
  particles: 5,
  particleColor: '#c7a882',
};

export const bow = {
  range: 245, // exclusive
  damage: 30,
  cool: 0.58,
  missCool: 0.4,
  pose: 'attack',
  poseSeconds: 0.48,
  flash: 0.22,
  floatAbove: 25,
  floatColor: '#e2c18d',
  fromAbove: 18, // the arrow leaves this far above the hero's feet
  toAbove: 10, // and strikes this far above the target's
  life: 0.22,
};

export const dashMove = { seconds: 0.22, cool: 2.4, minHunger: 3, hunger: 1.2, gain: 0.4 };

export const combatTexts = {
  noBow: '先制作猎弓，再按 F 射箭',
  noArrows: '没有箭矢：制作栏「狩猎」可制作',
  noTarget: '射程内没有猎物，靠近后再按 F',
};
