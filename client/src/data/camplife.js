// The torch, the camp farm and sleep: their figures and every line they say.

export const torch = { burn: 150, most: 480 };

export const garden = {
  grow: 240, // seconds of world time from sowing to ripe
  harvest: { berry: 5, mushroom: 3, seed: 2 },
  nearCamp: 110, // the farm answers this close to the campfire...
  nearFarm: 62, // ...or this close to the farm point
};

export const sleepRule = {
  nearCamp: 110,
  minHunger: 28,
  hunger: 24,
  hp: 20,
  fuelCost: 35,
  fuelFloor: 15,
};

export const campLifeTexts = {
  noTorch: '先在制作→探索制作火把',
  torchLit: '火把点燃，可照明150秒',
  farmEyebrow: 'A SMALL GARDEN',
  farmTitle: '营地菜圃',
  farmLine: '播种一份种子，四分钟后收获 5 浆果、3 蘑菇、2 种子。离开页面时岛上时间暂停。',
  plot: (i, what) => `菜畦 ${i + 1} · ${what}`,
  sow: '播种 · 1 种子',
  reap: '收获',
  growing: (clock) => `生长中 ${clock}`,
  close: '继续冒险',
  notRipe: (clock) => `还需 ${clock} 成熟`,
  harvested: '收获浆果、蘑菇和新种子',
  noSeed: '需要一份种子，可采摘浆果或蜂巢获得',
  sown: '播种完成，四分钟后成熟，外出探索时也会生长',
  farmAway: '回螺湾南岸营地使用菜圃',
  cannotSleep: '夜晚在燃烧的篝火旁才能休息',
  tooHungry: '先吃点东西，至少需要 28 饱腹才能休息',
  bedEyebrow: 'A PLACE TO REST',
  bedTitle: '营地铺盖',
  bedLine: '篝火旁的卷铺盖，是你在岛上的第一张床。夜晚点燃篝火后，可以在这里休息到清晨，恢复生命与体温。',
  bedNoFire: '先收集8木材、5石头，建好营地篝火。',
  bedNoFuel: '篝火已经熄灭，先添一些木材。',
  bedDay: '现在还没入夜，先为今晚准备物资吧。',
  bedReady: '火光还亮着，可以安心休息。',
  sleepButton: '休息到清晨 · 消耗24饱腹',
};
