// The distress beacon: what its repair costs, when rescue may be called, the
// hidden key sequence of the passing ship, and every line of their dialogs.

export const BEACON_NEAR = 65;
export const RESCUE_DAY = 5;

// Paid in this order, from the bag first and then the camp storage.
export const REPAIR_COST = { wood: 18, stone: 12, ore: 6, part: 3, prism: 1, lens: 1 };

export const SECRET = { sequence: 'lunghorn', window: 2000 };

export const COST_COLOURS = { met: '#cbdca0', short: '#d49d83' };

export const BEACON_TEXT = {
  noBench: '先在营地建造工作台，再修复信标',
  short: '维修材料不足，可以先把材料存进营地',
  litReady: '信标亮了！按 E 呼叫救援',
  litEarly: '信标修复！第五天救援船将驶入这片海域',
  keepPlaying: '救援已完成。你选择留在群岛，继续建设与探索。',
  shipStay: '你决定再留一阵子。海上的机会，还会再来。',
};

export const BEACON_DIALOG = {
  eyebrow: { ready: 'THE WAY HOME / 一次选择', other: 'A SIGNAL OF HOPE' },
  title: { ready: '海上有了船影。你想回家吗？', repaired: '希望已经亮起', broken: '海岸求救信标' },
  text: {
    ready: '你已经学会独自生火、搭起屋顶，也熟悉了这座岛的潮汐。想到要回到人群中，心里仍有一点不安。你可以再多留一阵子，也可以现在就让家人知道：你正在回家的路上。',
    repaired: '信标已经修复。第五天起，救援船将驶入海域；没有必须离开的期限。',
    broken: '需要工作台、三个旧零件、矿洞棱晶和风暴遗址镜片。维修会自动使用背包及营地储物箱。',
  },
  repair: '维修求救信标',
  rescue: '发送求救信号，回家 →',
  wait: '等待第五天',
  stay: '暂不发送，留在岛上',
  stayNote: '留下后仍可随时回来发送信号；回家后将进入归家故事与旅程纪念。',
  close: '再想一想，继续冒险',
};

export const STAY_DIALOG = {
  eyebrow: 'AT YOUR OWN PACE',
  title: '还没准备好，也没有关系。',
  text: '你的手从发送键上移开了。回到人群中去，仍然让你有些害怕。那就再留一阵子吧：先照顾好眼前的日子，生火、做饭、看潮水涨落。',
  note: '信标会留在这里。等你愿意时，回来按 E，就能再次选择回家。留下不会扣除物资，也不会关闭救援的机会。',
  ok: '今天，先好好生活 →',
};

export const SHIP_DIALOG = {
  eyebrow: 'A LIGHT ON THE HORIZON / 海上的偶遇',
  image: 'assets/passing-ship.svg',
  size: { w: 88, h: 50 },
  alt: '海浪上的一艘船，旁边亮着一盏灯',
  title: '雾里，有一艘船经过。',
  paragraphs: [
    '远处传来一声低沉的汽笛。一艘船正慢慢驶过小岛，甲板上的灯光落在水面上，一晃一晃。',
    '你已经习惯了一个人的日子，想到要回到人群中，心里有些不安。可你也想起，家里那盏一直为你亮着的灯。',
  ],
  note: '是向船上的人呼喊，还是再留一阵子？两种选择，都交给此刻的你。',
  rescue: '迅速点燃火把发出求救信号，并大声呼喊 →',
  stay: '习惯了一个人的岛上生活',
};
