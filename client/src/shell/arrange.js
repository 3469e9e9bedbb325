// Keeps the floating cards apart on every screen size: publishes, as style
// variables of the play area, where the top cards end (below, left and
// right), where the field actions end and where the bottom panel begins, so
// the toast, hints, touch controls and the journal place themselves between
// them however large those cards grow; and tells the camera how much of the
// view's middle the cards cover.
import { S } from './context.js';

const TOP_CARDS = '.hud-left, .field-actions, .mini-card';
const RIGHT_SIDE = '.field-actions, .mini-card, .journal-panel';

// The cards that world labels keep clear of, and where they are in the play
// area (CSS pixels), remeasured only when one of them or the area resizes.
const CARDS = '.time-card, .quest-peek, .field-actions, .mini-card, .journal-panel, .bottom-panel, .zoom-controls, .location, .joystick, .touch-buttons, .interact-hint';
const cards = [];
// The cards the camera keeps the hero clear of: those that stay up (the
// journal comes and goes, and the view should not jump with it).
export const FIXED_CARDS = `${TOP_CARDS}, .bottom-panel, .zoom-controls, .location, .joystick, .touch-buttons`;

export function cardBoxes() {
  return cards;
}

const px = (v) => `${Math.ceil(v)}px`;

// How much of the view's middle column the fixed cards cover from its top
// and from its bottom, in CSS pixels of the play area.
export function middleCover(boxes, w, h) {
  const cover = { top: 0, bottom: 0 };
  const x = w / 2;
  for (const r of boxes) {
    if (!(r.h > 0) || r.x >= x || r.x + r.w <= x) continue;
    if (r.y + r.h / 2 < h / 2) cover.top = Math.max(cover.top, r.y + r.h);
    else cover.bottom = Math.max(cover.bottom, h - r.y);
  }
  return cover;
}

export function watchArrangement(stage) {
  if (!stage || typeof ResizeObserver !== 'function') return null; // the style sheets' fallbacks apply
  const watched = [...new Set([...stage.querySelectorAll(`${TOP_CARDS}, ${RIGHT_SIDE}, ${CARDS}`)])];
  const panel = stage.querySelector('.bottom-panel');
  const actions = stage.querySelector('.field-actions');
  const measure = () => {
    const box = stage.getBoundingClientRect();
    let bottom = 0;
    let left = 0;
    let right = 0;
    cards.length = 0;
    const fixed = [];
    for (const el of watched) {
      const r = el.getBoundingClientRect();
      if (!(r.height > 0)) continue;
      const at = { x: r.left - box.left, y: r.top - box.top, w: r.width, h: r.height };
      if (el.matches(CARDS)) cards.push(at);
      if (el.matches(FIXED_CARDS)) fixed.push(at);
      if (el.matches(TOP_CARDS)) bottom = Math.max(bottom, r.bottom - box.top);
      if (el.matches('.hud-left')) left = Math.max(left, r.right - box.left);
      if (el.matches(RIGHT_SIDE)) right = Math.max(right, box.right - r.left);
    }
    const vars = {
      '--top-cards': bottom,
      '--left-cards': left,
      '--right-cards': right,
      '--actions-bottom': actions ? actions.getBoundingClientRect().bottom - box.top : 0,
      '--bottom-panel': panel ? box.bottom - panel.getBoundingClientRect().top : 0,
    };
    for (const [name, value] of Object.entries(vars)) stage.style.setProperty(name, px(value));
    S.viewCover = middleCover(fixed, box.width, box.height);
  };
  // The observer reports every element once at the first frame, before it
  // is painted: measuring here as well would lay the page out an extra time
  // while it starts.
  const observer = new ResizeObserver(measure);
  for (const el of [stage, ...watched, panel]) if (el) observer.observe(el);
  return observer;
}
