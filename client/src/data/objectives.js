// The twelve objectives on the road from the first campfire to rescue, and
// the three end states that stand in for the last one.

export const OBJECTIVE_COUNT = 12;
export const RESCUE_DAY = 5;
export const AREA_COUNT = 6;

export const FIRST_FIRE = { wood: 8, stone: 5 };
export const BEACON_NEEDS = { part: 3, prism: 1, lens: 1 };

export const DONE = '✓';
export const TO_MAKE = '待制作';
export const FOUND = '✓';
export const NOT_FOUND = '未找到';

export const ENDS = {
  won: {
    title: '你已平安归家',
    desc: '这段岛上旅程已经结束。点击顶部「归家纪念」，继续阅读或回看结局。',
    detail: '旅程与归家故事已保留',
  },
  staying: {
    title: '按自己的节奏，继续生活',
    desc: '你暂时没有发送求救信号。继续建设与探索；想回家时，去南岸海边的信标按 E。',
    detail: '救援机会始终保留 · 由你决定何时启程',
  },
  rescued: {
    title: '群岛，属于你的下一次冒险',
    desc: '你已完成救援。继续种植、捕猎和探索，记录每一个岛屿。',
    detail: (areas) => `自由生存 · 已探索 ${areas}/${AREA_COUNT} 个区域`,
  },
};

// The road, in order; `detail` may be a function of the counts the rule
// passes it.
export const ROAD = [
  {
    title: '让第一簇火亮起来',
    desc: '在南岸营地收集木石，建造篝火。夜晚可在火旁休息。',
    detail: ({ wood, stone }) => `木材 ${wood}/${FIRST_FIRE.wood} · 石头 ${stone}/${FIRST_FIRE.stone}`,
  },
  {
    title: '备齐石工具',
    desc: '制作石斧与石镐。工具采集时自动生效。',
    detail: ({ axe, pick }) => `石斧 ${axe ? DONE : TO_MAKE} · 石镐 ${pick ? DONE : TO_MAKE}`,
  },
  { title: '把这里变成营地', desc: '营地建造工作台，解锁捕猎、航海与加工。', detail: '木材10 · 石头6 · 返回南岸营地' },
  {
    title: '学会捕猎，准备远征',
    desc: '长矛近战；猎弓配箭矢后 F 远射。猎物逃跑，靠近、冲刺或设陷阱。',
    detail: '制作长矛或猎弓 · 战利品按 E 拾取',
  },
  {
    title: '点亮一盏长明矿灯',
    desc: '东部矿坑外有露天煤炭。制作矿灯，进入独立矿洞开采煤铁。',
    detail: '长明矿灯：铜矿4 · 煤炭2 · 纤维3',
  },
  {
    title: '走入矿洞，锻造铁镐',
    desc: '矿洞入口在螺湾东部；洞内开采煤铁，回营地造熔炉、炼铁、制作铁镐。',
    detail: '东部矿坑 E 入洞 · 铁镐需要铁锭6',
  },
  {
    title: '取出矿心棱晶',
    desc: '矿洞东北深处有能源核心。带上铁镐和食物，取出后原路从南侧梯子离开。',
    detail: '深岩矿洞 · 东北晶室',
  },
  {
    title: '造一艘属于自己的船',
    desc: '工作台加工木板与绳索，造好后去南岸码头。船不消耗燃料，可随时往返。',
    detail: '木板12 · 绳索6 · 木材10',
  },
  {
    title: '向两个新的岛屿出发',
    desc: '松风岛捕猎得兽皮，潮汐岛采珍珠；制作皮革、帆布，再升级船帆。',
    detail: '加固帆：帆布4 · 铁锭4 · 珍珠2',
  },
  {
    title: '风暴之后，寻找镜片',
    desc: '从螺海东北码头登上风暴遗址。击败守卫，取回古代聚光镜片。',
    detail: '风暴遗址 · 北部古代装置',
  },
  {
    title: '修复完整的求救信标',
    desc: '螺湾原有三处遗迹的零件，加上矿心棱晶和聚光镜片，修复南岸码头西南侧海边的信标。',
    detail: ({ part, prism, lens }) => `零件 ${part}/${BEACON_NEEDS.part} · 棱晶 ${prism}/${BEACON_NEEDS.prism} · 镜片 ${lens}/${BEACON_NEEDS.lens}`,
  },
  {
    title: (ready) => (ready ? '是时候回家了' : '守住火光，等海风'),
    desc: '第五天起，在南岸码头西南侧的海边信标旁按 E。你可以发送信号回家，也可以暂时留下，以后再决定。',
    detail: ({ day }) => `第 ${day} 天 · 南岸海边信标`,
  },
];
