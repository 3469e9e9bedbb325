// Keeping the keyboard and pad focus in place when a dialog or list is
// rebuilt after an action: the same button again, or the nearest one where
// it stood, so a player without a mouse never starts again from the top.
import { targets, readingOrder } from './padnav.js';

// Attributes that name the same button in every build, most telling first;
// the generic ones name nothing in particular.
const GENERIC = new Set(['data-close', 'data-autofocus']);

function nameOf(el) {
  if (el.id) return `#${CSS.escape(el.id)}`;
  const attr = [...el.attributes].find((a) => a.name.startsWith('data-') && !GENERIC.has(a.name));
  return attr ? `[${attr.name}="${CSS.escape(attr.value)}"]` : null;
}

// What a root shows: its first element's classes and heading line, so a
// rebuild is told from another dialog opening in its place.
function kindOf(root) {
  const top = root?.firstElementChild;
  if (!top) return '';
  return `${top.className}|${top.querySelector('.eyebrow')?.textContent ?? ''}`;
}

// The focused button inside `root`, remembered by name and place; null when
// the focus is elsewhere.
export function focusKey(root, within = root) {
  const el = document.activeElement;
  const scope = within?.querySelector?.('.modal-content') || within;
  if (!el || !scope || !scope.contains(el) || el === scope) return null;
  return { kind: kindOf(scope), name: nameOf(el), rect: el.getBoundingClientRect() };
}

const centre = (r) => [r.left + r.width / 2, r.top + r.height / 2];

// The button to focus in the rebuilt root: the same one when it can take
// the focus, else the reachable one nearest to where it stood. Null when
// nothing was remembered or another kind of content replaced it.
export function refocus(root, key) {
  if (!key || !root || kindOf(root) !== key.kind) return null;
  const list = targets([root]);
  const same = key.name && root.querySelector(key.name);
  if (same && list.includes(same)) return same;
  if (!list.length) return null;
  const [x, y] = centre(key.rect);
  const gap = (el) => {
    const [ex, ey] = centre(el.getBoundingClientRect());
    return Math.hypot(ex - x, ey - y);
  };
  return list.reduce((a, b) => (gap(b) < gap(a) ? b : a));
}

// The first choice of a root in reading order.
export function firstTarget(root) {
  const list = root ? targets([root]) : [];
  return list[readingOrder(list.map((el) => el.getBoundingClientRect()))[0]] ?? null;
}
