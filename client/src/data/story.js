// The story pages of a run: the prologue, the four homecoming scenes, the
// passing-ship scene that replaces the first, and the closing letter.
// Every illustration is 1672 × 941.

export const STORY_IMAGE = { w: 1672, h: 941, version: '?v=20261025-scenes4' };

export const HOME_TOWN = '青禾镇';
export const DAUGHTER = '小满';

export const story = [
  {
    image: 'prologue/storm.webp',
    alt: '暴风雨中的勘测船，船尾亮着最后一盏灯',
    chapter: '01 / 暴风断航',
    title: '最后一盏船灯，消失在风暴里。',
    text: '你是阿舟，一艘沿海勘测船上的志愿者。返航途中，一场突如其来的风暴切断了无线电。你与船队失散，抱着一截浮木，被潮水一路推到了海图的边缘。',
  },
  {
    image: 'prologue/shore.webp',
    alt: '阿舟在雾气弥漫的陌生海滩上醒来',
    chapter: '02 / 雾中醒来',
    title: '潮声把你唤醒。雾里，没有回应。',
    text: '天亮时，你在一片陌生的海滩上醒来，湿透的背包里只剩三颗浆果。穿过树林，你找到一处废弃的营地：空无一人，只留下一本日记；远处，立着一座损坏的求救信标。',
  },
  {
    image: 'prologue/beacon.webp',
    alt: '雾中的废弃营地日记与受损的求救信标',
    chapter: '03 / 回家的微光',
    title: '如果无人应答，就亲手点亮希望。',
    text: '日记的最后一页写着：海上的船，会看见火光。受损的信标在雾里若隐若现。风还很冷，但你已经知道该往哪里走。今晚，先点起第一簇火。',
  },
];

export const endingScenes = [
  {
    image: 'ending/rescue.webp',
    alt: '晨光里，救援小艇驶近小岛，船员向走来的阿舟伸出手',
    chapter: '01 / 有人回应',
    title: '这一次，海面传来了回答。',
    text: '阿舟按下发送键。沉默了很久，无线电里终于传来声音：“我们看见你了。”小艇穿过薄雾，驶向他当初独自醒来的那片海滩。有人向他伸出手。他背起那只旧背包，轻声说：“我想回家。”',
  },
  {
    image: 'ending/voyage.webp',
    alt: '阿舟站在救援船的栏杆边，回望渐渐远去的小岛',
    chapter: '02 / 向岛告别',
    title: '谢谢你，陪我走过那些夜晚。',
    text: '第一簇火、漏过雨的屋顶、自己踩出来的小路，都缩成了海面上一道细细的绿。阿舟把日记收进背包。孤独并没有被抹去，只是变成了一个故事，一个可以讲给家人听的故事。',
  },
  {
    image: 'ending/home.webp',
    alt: '温暖的家门口，阿舟与妻子和女儿紧紧相拥',
    chapter: `03 / ${HOME_TOWN}，家门口`,
    title: '灯还亮着。等你的人，也还在。',
    text: `休养几天、报过平安之后，阿舟回到了${HOME_TOWN}。妻子含着泪抱住他，女儿一路跑进他怀里，喊着：“爸爸回来了！”没有人要他解释什么。先拥抱，话可以慢慢说。`,
  },
  {
    image: 'ending/everyday.webp',
    alt: '阿舟与妻子、小女儿一起做晚饭，桌上放着岛屿日记和贝壳',
    chapter: '04 / 平常的一天',
    title: '原来，平凡的日子也会发光。',
    text: `和妻子一起做饭，陪女儿画画，傍晚在${HOME_TOWN}的河边散步。下雨的时候，他会想起岛上的篝火，想起那个一次次重新站起来的人。他把小岛画进女儿的图画书：害怕的时候可以停下来，也可以向别人伸出手——这是女儿教会爸爸的。日子，温柔地继续。`,
  },
];

export const passingShipScene = {
  ...endingScenes[0],
  title: '你举起火光，海上有了回应。',
  text: '阿舟点燃火把，朝着大海用力挥动，大声呼喊。那艘船慢慢转向，甲板上有人挥起了手。一艘小艇穿过雾气靠上海滩，有人伸出手说：“我们看见你了，带你回家。”他握住那只手，把孤独留在了潮声里。',
};

// The closing page: credit lines, the letter and the last two lines.
export const letter = {
  credits: ['游戏开发 · 螺湾工作室', '项目开始于 2026 年 3 月 14 日'],
  heading: `写给女儿 · ${DAUGHTER}`,
  paragraphs: [
    `亲爱的${DAUGHTER}：`,
    '爸爸做这座小岛，是想在你长大的路上，悄悄留一盏小灯。等你走得很远、夜又很黑的时候，它还在那里亮着。',
    '以后你也会遇到自己的风暴。那时候，先照顾好自己，吃饱、穿暖、睡一觉；然后只迈出一小步就好。像阿舟那样，一点一点往前走；也别忘了，向你信任的人求助，从来不丢人。',
    '你不需要样样出色，才值得被爱。无论你走到哪里，家都是你可以随时靠岸的港湾。',
    '也希望这个小游戏，能为每一个感到孤单的人，点起一小簇火。',
    '愿你被爱包围，也一直记得去爱。',
    '—— 永远爱你的爸爸',
  ],
  closing: ['谢谢你陪阿舟走过这座岛。', '也愿这束火光，照亮每一个需要陪伴的夜晚。'],
};
