// The footer's words and timing: the twelve quotes in their order, how long
// one stays, and the clock's zone.

export const quotes = Object.freeze([
  '把火守住，天就会亮。',
  '迷雾遮住方向，脚步会找到路。',
  '今天多拾起一根木柴，明天就多一分希望。',
  '慢一点也没关系，向前就是勇气。',
  '一座庇护所，从第一块石头开始。',
  '海风会带来消息，也会带走疲惫。',
  '每次重新站起，都算新的抵达。',
  '眼前只有微光，也值得守到天亮。',
  '把未知走成地图，把孤岛过成家。',
  '不必一次走很远，先走到下一簇火旁。',
  '潮水会退去，你的足迹会留下。',
  '身后有篝火，心里就有归途。',
]);

export const FOOTER_TIMES = Object.freeze({
  tick: 1000, // the clock redraws every second
  quoteStay: 28000, // a quote stays at least this long
  quoteSpread: 27000, // and up to this much longer, at random
});

export const UTC8 = Object.freeze({ offsetMs: 8 * 3600 * 1000, suffix: ' UTC+8' });

export const QUOTE_MARKS = Object.freeze({ open: '“', close: '”' });
