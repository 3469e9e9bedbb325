// Moving the focus without a mouse: the buttons of the open dialog, the
// journal panel or the title card, with the top bar above them, in reading
// order, stepped by direction, and the one that a menu offers first.

// Boxes: { left, top, width, height }. Two boxes share a row when the middle
// of either lies within the other's height.
const mid = (r) => r.top + r.height / 2;
const centre = (r) => r.left + r.width / 2;
const within = (y, r) => y >= r.top && y <= r.top + r.height;
const sameRow = (a, b) => within(mid(a), b) || within(mid(b), a);

// Indices of the boxes in reading order: rows from the top, each row from
// the left.
export function readingOrder(rects) {
  const byMiddle = rects.map((r, i) => i).sort((a, b) => mid(rects[a]) - mid(rects[b]));
  const rows = [];
  for (const i of byMiddle) {
    const row = rows[rows.length - 1];
    if (row && sameRow(rects[row[0]], rects[i])) row.push(i);
    else rows.push([i]);
  }
  return rows.flatMap((row) => row.sort((a, b) => rects[a].left - rects[b].left));
}

// The box the focus moves to from `current` in the direction: left and right
// step through the reading order, up and down go to the nearest row above or
// below and the box there closest in line. At an edge the focus stays.
export function nextFocus(rects, current, dir) {
  const order = readingOrder(rects);
  const at = order.indexOf(current);
  if (at < 0) return order[0] ?? -1;
  if (dir === 'left') return order[Math.max(0, at - 1)];
  if (dir === 'right') return order[Math.min(order.length - 1, at + 1)];
  const here = rects[current];
  const sign = dir === 'down' ? 1 : -1;
  const beyond = order.filter((i) => i !== current && !sameRow(here, rects[i])
    && (mid(rects[i]) - mid(here)) * sign > 0);
  if (!beyond.length) return current;
  const nearest = beyond.reduce((a, b) => ((mid(rects[b]) - mid(rects[a])) * sign < 0 ? b : a));
  const row = beyond.filter((i) => sameRow(rects[nearest], rects[i]));
  const gap = (i) => Math.abs(centre(rects[i]) - centre(here));
  return row.reduce((a, b) => (gap(b) < gap(a) ? b : a));
}

const TARGETS = 'button, input[type="checkbox"], input[type="range"]';
// What a menu offers first: a marked button, its primary action, the open tab.
const FIRST = '[data-autofocus], .primary, .active, .selected, [aria-selected="true"]';

// The buttons and switches a player can reach now in the roots (a menu and
// the top bar above it).
export function targets(roots) {
  return roots.flatMap((root) => (root ? Array.from(root.querySelectorAll(TARGETS)) : []))
    .filter((el) => !el.disabled && !el.closest('[hidden]') && el.getClientRects().length > 0);
}

function firstOf(list) {
  const marked = list.find((el) => el.matches(FIRST));
  if (marked) return marked;
  return list[readingOrder(list.map((el) => el.getBoundingClientRect()))[0]];
}

function show(el) {
  el.focus({ preventScroll: true });
  // Lists that scroll bring the focus into view.
  el.scrollIntoView({ block: 'nearest', inline: 'nearest' });
}

// A slider takes left and right as its own steps.
function slide(el, dir) {
  if (dir === 'left') el.stepDown();
  else el.stepUp();
  el.dispatchEvent(new Event('input', { bubbles: true }));
  el.dispatchEvent(new Event('change', { bubbles: true }));
}

// Moves the focus among the roots' buttons; from outside them, to the
// menu's first button.
export function moveFocus(roots, dir) {
  const list = targets(roots);
  if (!list.length) return;
  const el = document.activeElement;
  const current = list.indexOf(el);
  if (current < 0) return show(firstOf(list));
  if (el.type === 'range' && (dir === 'left' || dir === 'right')) return slide(el, dir);
  const rects = list.map((e) => e.getBoundingClientRect());
  show(list[nextFocus(rects, current, dir)]);
}

// Presses the focused button (the page's one click handler acts on it); with
// nothing of the roots focused yet, focuses the menu's first button instead.
export function pressFocus(roots) {
  const list = targets(roots);
  const el = document.activeElement;
  if (list.includes(el)) return el.click();
  if (list.length) show(firstOf(list));
  return undefined;
}
