// The companion pages the game links to. The manual opens in a tab of its
// own so the game's tab, its dialog and its saves stay as they are.
export const MANUAL_LINK = Object.freeze({
  href: 'manual.html',
  text: '阅读完整版说明书 ↗',
  target: '_blank',
  rel: 'noopener noreferrer',
});
