// The expedition's recipes, in catalogue order after the camp's own, each
// with the crafting panel group it belongs to.

export const recipes = [
  { id: 'bow', name: '猎弓', desc: 'F 射箭，自动瞄准射程内最近猎物；每次消耗 1 箭。', type: 'tool', req: 'bench', group: '狩猎', cost: { wood: 8, fiber: 6 } },
  { id: 'arrow', name: '箭矢 × 8', desc: '木、石和纤维制箭，可在旅途中制作。', type: 'repeat', group: '狩猎', cost: { wood: 2, stone: 1, fiber: 1 }, output: { arrow: 8 } },
  { id: 'rope', name: '绳索 × 2', desc: '捻紧纤维，是造船的必需品。', type: 'repeat', req: 'bench', group: '航海', cost: { fiber: 6 }, output: { rope: 2 } },
  { id: 'plank', name: '木板 × 3', desc: '将木材锯成稳固船板。', type: 'repeat', req: 'bench', group: '航海', cost: { wood: 6 }, output: { plank: 3 } },
  { id: 'leather', name: '皮革 × 2', desc: '将兽皮鞣制，制作护甲与帆布。', type: 'repeat', req: 'bench', group: '加工', cost: { hide: 2 }, output: { leather: 2 } },
  { id: 'kiln', name: '石砌熔炉', desc: '营地炼铁，消耗煤炭和铁矿。', type: 'build', req: 'bench', group: '加工', cost: { stone: 12, ore: 4, wood: 8 } },
  { id: 'ingot', name: '铁锭 × 2', desc: '两份铁矿与一份煤炭，在营地熔炼。', type: 'repeat', req: 'kiln', group: '加工', cost: { iron: 2, coal: 1 }, output: { ingot: 2 } },
  { id: 'lantern', name: '长明矿灯', desc: '永久照亮矿洞，无需燃料；入洞需携带矿灯。', type: 'tool', req: 'bench', group: '探索', cost: { ore: 4, coal: 2, fiber: 3 } },
  { id: 'ironpick', name: '铁镐', desc: '开采矿心棱晶，并让采矿每次获得更多。', type: 'tool', req: 'kiln', group: '探索', cost: { ingot: 6, wood: 5 } },
  { id: 'ironaxe', name: '铁斧', desc: '每次砍树获得五份木材。', type: 'tool', req: 'kiln', group: '探索', cost: { ingot: 5, wood: 4 } },
  { id: 'armor', name: '皮革护甲', desc: '受到野兽攻击时减伤 40%。', type: 'tool', req: 'bench', group: '狩猎', cost: { leather: 6, fiber: 5 } },
  { id: 'pack', name: '远征背包', desc: '容量升级至 220，含加固肩带。', type: 'tool', req: 'bench', group: '探索', cost: { leather: 6, cloth: 2, rope: 2 } },
  { id: 'boat', name: '木帆船', desc: '在螺湾南岸码头下水。WASD 驾驶，靠岸 E 登岛。', type: 'build', req: 'bench', group: '航海', cost: { plank: 12, rope: 6, wood: 10 } },
  { id: 'cloth', name: '帆布 × 2', desc: '编织纤维并用皮革加固，耐潮又结实。', type: 'repeat', req: 'bench', group: '航海', cost: { fiber: 8, leather: 2 }, output: { cloth: 2 } },
  { id: 'sail', name: '加固远航帆', desc: '航速提高，可驶入风暴遗址海域。', type: 'build', req: 'boat', group: '航海', cost: { cloth: 4, ingot: 4, pearl: 2 } },
  { id: 'venison', name: '篝火烤肉 × 1', desc: '用一份生肉烤制，恢复36饱腹与6生命。', type: 'repeat', req: 'fire', group: '食物', cooking: true, cost: { meat: 1 }, output: { venison: 1 } },
  { id: 'stew', name: '远征炖汤 × 2', desc: '肉、蘑菇和盐炖成，恢复65饱腹与20生命。', type: 'repeat', req: 'fire', group: '食物', cooking: true, cost: { meat: 2, mushroom: 2, salt: 1 }, output: { stew: 2 } },
  { id: 'bandage', name: '药草绷带 × 2', desc: '纤维包裹药草，使用恢复35生命。', type: 'repeat', group: '食物', cost: { herb: 2, fiber: 2 }, output: { bandage: 2 } },
  { id: 'farm', name: '营地菜圃', desc: '种子种下后四分钟成熟，收获浆果、蘑菇和种子。', type: 'build', req: 'bench', group: '营地', cost: { wood: 10, stone: 4, fiber: 4 } },
];
