// The gamepad's default layout on the browser's standard mapping: which
// button does what, the stick's dead zone, where a trigger counts as
// pressed, the menu repeat, the vibration pulse and the pad's words.

// Standard-mapping button index → action.
export const PAD_BUTTONS = [
  'interact', // 0 A
  'dash', // 1 B (back in a dialog or panel)
  'attack', // 2 X
  'use', // 3 Y: the selected hotbar slot
  'zoomOut', // 4 LB
  'zoomIn', // 5 RB
  'torch', // 6 LT
  'shoot', // 7 RT
  'map', // 8 View / Back
  'pause', // 9 Start / Menu
  null, // 10 left stick press
  'craft', // 11 right stick press: the crafting tab
  'journal', // 12 d-pad up
  'build', // 13 d-pad down
  'hotPrev', // 14 d-pad left
  'hotNext', // 15 d-pad right
];

// Actions that are a key of the keyboard's rules, by that key's name.
export const PAD_KEYS = {
  interact: 'e', dash: 'Shift', attack: ' ', shoot: 'f', torch: 't', zoomOut: '-', zoomIn: '=',
  map: 'm', pause: 'p', journal: 'b', build: 'v', craft: 'c',
};

// In a dialog, a panel or on the title card these move the focus instead.
export const PAD_NAV = { journal: 'up', build: 'down', hotPrev: 'left', hotNext: 'right' };

// Analog buttons (the triggers) count as pressed past this value.
export const TRIGGER_BUTTONS = [6, 7];
export const TRIGGER_THRESHOLD = 0.5;

// Left stick: below the dead zone it rests; past it the hero walks at full
// speed in the stick's direction. Past NAV_TILT it also moves a dialog's focus.
export const STICK_AXES = [0, 1];
export const DEAD_ZONE = 0.25;
export const NAV_TILT = 0.6;

// A held direction in a dialog repeats after the first delay, then at the
// interval (seconds).
export const NAV_REPEAT = { delay: 0.42, interval: 0.14 };

// The build ghost's speed under the stick, world pixels per second.
export const CURSOR_SPEED = 90;

// Pads the page follows at once (the browser reports up to four).
export const MAX_PADS = 4;

export const RUMBLE = { type: 'dual-rumble', effect: { duration: 160, strongMagnitude: 0.55, weakMagnitude: 0.35 } };

export const PAD_TEXT = {
  connected: '手柄已连接，可以直接游玩',
  disconnected: '手柄已断开，游戏已暂停',
};

// Glyphs of the on-screen prompts: letters drawn as round caps, the rest as
// small pictures (assets/pad/*.svg) or pills.
export const PAD_GLYPHS = {
  a: 'A', b: 'B', x: 'X', y: 'Y', lb: 'LB', rb: 'RB', lt: 'LT', rt: 'RT', rs: 'RS',
  view: '', menu: '', up: '', down: '', left: '', right: '', stick: '',
};

// The guide's gamepad chips, [what, glyphs], the manual's table in short.
export const PAD_GUIDE = [
  ['移动 / 掌舵', ['stick']],
  ['采集 / 互动', ['a']],
  ['攻击', ['x']],
  ['射箭', ['rt']],
  ['冲刺 / 返回', ['b']],
  ['选择快捷栏', ['left', 'right']],
  ['使用快捷栏', ['y']],
  ['背包', ['up']],
  ['制作', ['rs']],
  ['搭建', ['down']],
  ['火把', ['lt']],
  ['地图', ['view']],
  ['暂停', ['menu']],
  ['缩放', ['lb', 'rb']],
];
// The guide section that carries them.
export const PAD_GUIDE_SECTION = 'first';

// Messages that name a keyboard key: the phrase as shown, the key's word in
// it, and the pad's buttons for the same. With the pad in use the key's word
// gives way to the glyphs; the words themselves stay for the keyboard.
export const PAD_PROMPTS = [
  ['T 点燃火把', 'T', ['lt']],
  ['点燃火把 T', 'T', ['lt']],
  ['点击放置', '点击', ['stick', 'a']],
  ['点击空地', '点击', ['stick', 'a']],
  ['Esc 取消', 'Esc', ['b']],
  ['Esc取消', 'Esc', ['b']],
  ['按 E 管理', 'E', ['a']],
  ['收起地图 · M', 'M', ['view']],
  ['按 8 添加', '8', ['left', 'right', 'y']],
  ['按 8，', '8', ['left', 'right', 'y']],
  ['WASD 移动', 'WASD', ['stick']],
  ['WASD 驾驶', 'WASD', ['stick']],
  ['按 E 登岸', 'E', ['a']],
  ['按 6 ', '6', ['left', 'right', 'y']],
  ['按 7 ', '7', ['left', 'right', 'y']],
  ['E 互动', 'E', ['a']],
  ['空格攻击', '空格', ['x']],
];
