// Items the expedition brings into the catalogue, in catalogue order, with
// their names and the descriptions shown in the item dialog.

export const names = {
  meat: '生肉',
  hide: '兽皮',
  leather: '皮革',
  coal: '煤炭',
  iron: '铁矿',
  ingot: '铁锭',
  crystal: '晶石',
  herb: '药草',
  mushroom: '蘑菇',
  pearl: '珍珠',
  salt: '海盐',
  rope: '绳索',
  plank: '木板',
  cloth: '帆布',
  bandage: '绷带',
  arrow: '箭矢',
  stew: '远征炖汤',
  lens: '聚光镜片',
  prism: '矿心棱晶',
  honey: '蜂蜜',
  venison: '烤肉',
  seed: '种子',
};

export const descriptions = {
  meat: '捕猎鹿、兔和野猪获得。可生吃，也可在篝火旁烤熟。',
  hide: '捕猎获得；在工作台鞣制皮革。',
  leather: '兽皮加工而成，用于强化背包、护甲和船帆。',
  coal: '矿洞出产。熔炉将煤和铁矿炼成铁锭。',
  iron: '矿洞矿脉；用石镐即可开采。',
  ingot: '熔炉熔炼，用于铁工具、矿灯和加固船帆。',
  crystal: '矿洞晶簇，用于永久矿灯和药剂。',
  herb: '潮汐岛和林间药草，用于绷带与炖汤。',
  mushroom: '可直接食用，也可与肉、盐一起炖汤。',
  pearl: '潮汐岛贝床获得；强化船帆的防潮配件。',
  salt: '潮汐岛盐床获得；远征炖汤的配料。',
  rope: '纤维加工，用于造船。',
  plank: '木材加工，用于造船与建造。',
  cloth: '纤维和皮革制成，用于升级船帆。',
  bandage: '使用恢复 35 生命。不能复活死亡的角色。',
  arrow: '弓每次射击消耗一支；制作一批得到八支。',
  stew: '恢复 65 饱腹、20 生命和20体温，远征的好伙伴。',
  lens: '风暴遗址守卫看守的唯一遗物。修复信标需要它，不计负重。',
  prism: '深岩矿洞核心的唯一遗物。铁镐可取出，不计负重。',
  honey: '松风岛蜂巢采集，恢复 24 饱腹。',
  venison: '篝火烤肉，恢复 36 饱腹和6生命。',
  seed: '采摘浆果或蜂巢时获得；营地菜圃可种植。',
};

export const questItems = ['part', 'prism', 'lens'];
