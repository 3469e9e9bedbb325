// Run records: the storage key, the bounds a stored record is held to, the
// outcome labels and every line the records and the leaderboard show.

export const HISTORY_KEY = 'conch-cove-records-v1';
export const RECORDS_VERSION = 1;
export const MAX_RECORDS = 100;
export const BOARD_SIZE = 10;

export const RECORD_LIMITS = {
  count: 1_000_000_000, // seed, seconds and every tally
  time: 9_000_000_000_000, // updatedAt and startedAt stay below this
  id: /^[A-Za-z0-9-]{1,90}$/,
};

export const MEASURES = ['seconds', 'gathered', 'kills'];
export const DEFAULT_MEASURE = 'seconds';
// Ties under any measure fall to these, each larger first.
export const TIE_ORDER = ['seconds', 'gathered', 'updatedAt'];
// The tallies a later submission of the same run can only raise.
export const BEST_OF = ['seconds', 'gathered', 'kills', 'hunted', 'deaths'];

export const outcomes = {
  defeat: '冒险受挫',
  rescued: '获救归航',
  restart: '重新启程',
};

export const RECORD_ERRORS = {
  unreadable: '纪录暂时无法读取，原数据已保留。',
  invalid: '纪录格式无效。',
  unstored: '纪录未能存储，游戏进度不受影响。',
  provider: 'A leaderboard provider requires list and submit',
  unavailable: 'unavailable',
};

export const LEADERBOARD = {
  eyebrow: 'EVERY JOURNEY COUNTS',
  title: '历次最高纪录',
  scopes: [
    { id: 'local', label: '本机纪录' },
    { id: 'online', label: '在线排行' },
  ],
  measures: [
    { id: 'seconds', label: '生存时长' },
    { id: 'gathered', label: '收集物资' },
    { id: 'kills', label: '击退野兽' },
  ],
  line: '每段旅程保留最高成绩，展示前10名；纪录保存在当前设备。',
  online: { title: '在线排行榜尚未开放', text: '未来将开放多人联机的共同榜单。现在可以查看本机保存的历次最高纪录。' },
  empty: { title: '你的第一份纪录，还在路上。', text: '失败、获救或重新开启冒险时，会在这里留下成绩。' },
  head: ['排名', '旅程最高进度', '收集', '击退', '结局'],
  progress: (day, minutes, seconds) => `第 ${day} 天 · ${minutes}分${seconds}秒`,
  back: '返回',
};
