// Key names as the game reads them, and the movement keys the survival step
// turns into a heading.
export { MOVE_KEYS, moveVector } from '../sim/heading.js';

// One-character names are lower-cased so Shift and Caps Lock do not change
// letters; the space bar stays " "; every other key keeps its name.
export function normKey(key) {
  if (typeof key !== 'string') return '';
  return key.length === 1 ? key.toLowerCase() : key;
}

// Keys whose browser default (scrolling) is suppressed.
export const NO_SCROLL_KEYS = new Set([' ', 'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight']);

export const ZOOM_KEYS = { '-': -1, '=': 1, '+': 1 };

// Input types that take typed text; an input without a known type is one.
const TEXT_TYPES = new Set(['', 'text', 'search', 'email', 'password', 'number', 'tel', 'url',
  'date', 'datetime-local', 'month', 'time', 'week']);

// Whether the focused element keeps this key for itself instead of the game.
// Fields that take typing keep every key; a checkbox or radio button keeps
// only Space, its own toggle, so the game's keys still work beside it.
export function keepsKey(el, key) {
  if (!el) return false;
  if (el.isContentEditable) return true;
  const tag = (el.tagName || '').toUpperCase();
  if (tag === 'SELECT' || tag === 'TEXTAREA') return true;
  if (tag !== 'INPUT') return false;
  const type = String(el.type ?? '').toLowerCase();
  if (type === 'checkbox' || type === 'radio') return key === ' ';
  return TEXT_TYPES.has(type);
}
