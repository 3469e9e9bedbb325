// What the soundscape hears of the world and what its dialog says: the reach
// of the coast and fire probes, which effects are interface sounds, and the
// sound dialog's words.

// The four probes for the sea's nearness sit this far north, south, east and
// west of the hero; half of them over water already means full surf.
export const COAST_PROBE = 95;
export const COAST_DIVISOR = 2;

// A fire is heard up to this far: the campfire from the camp centre, a
// burning hearth or stone lodge from where it stands.
export const FIRE_HEARING = { campfire: 115, shelter: 110 };

// Tiles of this class and above sound like stone underfoot.
export const STONE_TILE = 3;

// These effects answer the player's own hand and so sound while a dialog
// pauses the world; every other effect belongs to the world.
export const INTERFACE_EFFECTS = ['craft', 'build', 'button', 'save', 'eat'];

export const AUDIO_DIALOG = {
  eyebrow: 'SOUNDS OF THE ISLAND',
  title: '岛屿的声音',
  switches: { musicEnabled: '背景音乐', effectsEnabled: '音效（含环境声音）' },
  volumes: { music: '音乐音量', effects: '操作音效', ambience: '环境声音' },
  // Row order: each volume follows the switch it belongs to.
  rows: [
    ['switch', 'musicEnabled'],
    ['volume', 'music'],
    ['switch', 'effectsEnabled'],
    ['volume', 'effects'],
    ['volume', 'ambience'],
  ],
  back: '返回游戏',
};
