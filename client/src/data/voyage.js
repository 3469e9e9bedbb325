// Moving between areas: how close the hero must be to a dock or port, where
// the boat and the cave ladder put the hero, what arriving gives, and every
// line these moves say.
import { caveReturn } from './world.js';

export const voyage = {
  dockReach: 65, // setting sail from an island's dock
  portReach: 85, // landing from the chart at a port
  boatBelowDock: 72, // the boat starts this far south of the chart's port point
  arrivalGuard: 3, // seconds no bite hurts after arriving
  arrivalCool: 1, // seconds before E acts again
  caveReturn, // the ladder comes up just south of the cave entrance
  siteCool: 0.7, // after trying the prism or the relic
  refusedCool: 1,
};

export const prismTake = { prism: 1, crystal: 3 };
export const lensTake = { lens: 1 };

// Journal groups opened when the way on needs something crafted first.
export const craftGroups = { boat: '航海', lantern: '探索' };

export const voyageTexts = {
  arrived: (area) => `抵达 ${area.name} · ${area.sub}`,
  needBoat: '先在营地制作木帆船；制作中选择「航海」',
  needSail: '风浪太大：先回营地制作「加固远航帆」',
  needLantern: '矿洞漆黑：先用露天煤炭、铜矿和纤维制作长明矿灯',
  needIronPick: '坚硬岩壳需要铁镐，先回营地炼铁',
  prismTaken: '取出矿心棱晶！信标的能源核心找到了。',
  guarded: '遗址守卫还在守护镜片，先用长矛或弓箭击败它',
  lensTaken: '获得聚光镜片！可以回螺湾修复信标了。',
};
