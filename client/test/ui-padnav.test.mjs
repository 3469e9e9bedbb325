// Focus order in a dialog for the gamepad: reading order by rows, and the
// d-pad's steps through a dialog shaped like the save manager.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readingOrder, nextFocus } from '../src/ui/padnav.js';

const box = (left, top, width = 80, height = 30) => ({ left, top, width, height });

// A close button high on the right, a 2 × 2 grid of slot cards with two
// buttons each, and an action row with a taller primary button, listed out
// of order as a page's markup may place them.
const DIALOG = {
  close: box(900, 10, 30, 30),
  autoLoad: box(100, 100), autoExport: box(200, 100),
  slot1Save: box(500, 100), slot1Load: box(600, 100),
  slot2Save: box(100, 200), slot3Save: box(500, 200), slot3Load: box(600, 200),
  exportAll: box(560, 300), back: box(840, 295, 90, 40), importFile: box(700, 300),
};
const names = Object.keys(DIALOG);
const rects = names.map((n) => DIALOG[n]);
const at = (name) => names.indexOf(name);

test('reading order: rows from the top, each from the left, rows joined by overlap', () => {
  assert.deepEqual(readingOrder(rects).map((i) => names[i]), [
    'close', 'autoLoad', 'autoExport', 'slot1Save', 'slot1Load', 'slot2Save', 'slot3Save', 'slot3Load',
    'exportAll', 'importFile', 'back',
  ]);
  assert.deepEqual(readingOrder([]), []);
});

test('the d-pad steps: sideways along the reading order, up and down to the nearest row in line', () => {
  const cases = [
    // [from, direction, to]
    ['autoExport', 'right', 'slot1Save'],
    ['slot1Load', 'right', 'slot2Save'], // the next row's start
    ['slot2Save', 'left', 'slot1Load'],
    ['close', 'left', 'close'], // first: stays
    ['back', 'right', 'back'], // last: stays
    ['slot1Load', 'down', 'slot3Load'], // same column
    ['autoExport', 'down', 'slot2Save'], // nearest in line in the next row
    ['slot3Save', 'down', 'exportAll'],
    ['back', 'up', 'slot3Load'],
    ['slot1Load', 'up', 'close'],
    ['close', 'up', 'close'], // nothing above
    ['importFile', 'down', 'importFile'], // nothing below
    ['exportAll', 'right', 'importFile'], // the taller button shares the row
  ];
  for (const [from, dir, to] of cases) {
    assert.equal(names[nextFocus(rects, at(from), dir)], to, `${from} ${dir}`);
  }
});

test('with nothing focused the first button in reading order is offered', () => {
  assert.equal(names[nextFocus(rects, -1, 'down')], 'close');
  assert.equal(nextFocus([], -1, 'down'), -1);
});

// Messages that name a key, as the HUD and toasts write them.
test('a message naming a key keeps its words and pairs the key with the pad\'s buttons', async () => {
  const { promptHTML } = await import('../src/ui/padcap.js');
  const ENTITIES = { '&amp;': '&', '&lt;': '<', '&gt;': '>', '&quot;': '"', '&#39;': "'" };
  const words = (html) => html.replace(/<[^>]*>/g, '').replace(/&[#a-z0-9]+;/g, (e) => ENTITIES[e]);
  const cases = [
    // [message, key words hidden for the pad, pad buttons shown]
    ['晴朗 · 潮湿 0% · T 点燃火把', ['T'], ['lt']],
    ['选择空地搭建帐篷 · 点击放置 / Esc 取消', ['点击', 'Esc'], ['stick', 'a', 'b']],
    ['搭建帐篷 · 点击空地 / Esc取消', ['点击', 'Esc'], ['stick', 'a', 'b']],
    ['帐篷搭建完成，靠近按 E 管理', ['E'], ['a']],
    ['收起地图 · M', ['M'], ['view']],
    ['篝火剩余 01:15。按 8 添加两份木材，延长 75 秒。', ['8'], ['left', 'right', 'y']],
    ['篝火熄灭了。靠近营地按 8，用木材重新点燃。', ['8'], ['left', 'right', 'y']],
    ['WASD 移动 · E 互动 · 空格攻击', ['WASD', 'E', '空格'], ['stick', 'a', 'x']],
    ['WASD 驾驶帆船，靠近码头按 E 登岸。', ['WASD', 'E'], ['stick', 'a']],
    ['饥饿了，按 6 吃浆果，按 7 吃烤食', ['6', '7'], ['left', 'right', 'y', 'left', 'right', 'y']],
    ['捕到 2 条鲜鱼 <Esc>', [], []],
    ['Each word: TEA at 8 o\'clock', [], []],
  ];
  for (const [text, keys, caps] of cases) {
    const html = promptHTML(text);
    assert.equal(words(html), text, `${text}: the same words`);
    assert.deepEqual([...html.matchAll(/class="key-word">([^<]*)</g)].map((m) => m[1]), keys, text);
    assert.deepEqual([...html.matchAll(/data-pad="([a-z]+)"/g)].map((m) => m[1]), caps, text);
  }
  assert.ok(!promptHTML('<b>').includes('<b>'), 'the text is escaped');
});
