// Keeps the floating cards apart on every screen size: publishes, as style
// variables of the play area, where the top cards end (below, left and
// right), where the field actions end and where the bottom panel begins, so
// the toast, hints, touch controls and the journal place themselves between
// them however large those cards grow.
const TOP_CARDS = '.hud-left, .field-actions, .mini-card';
const RIGHT_SIDE = '.field-actions, .mini-card, .journal-panel';

// The cards that world labels keep clear of, and where they are in the play
// area (CSS pixels), remeasured only when one of them or the area resizes.
const CARDS = '.time-card, .quest-peek, .field-actions, .mini-card, .journal-panel, .bottom-panel, .zoom-controls, .location, .joystick, .touch-buttons, .interact-hint';
const cards = [];

export function cardBoxes() {
  return cards;
}

const px = (v) => `${Math.ceil(v)}px`;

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
    for (const el of watched) {
      const r = el.getBoundingClientRect();
      if (!(r.height > 0)) continue;
      if (el.matches(CARDS)) cards.push({ x: r.left - box.left, y: r.top - box.top, w: r.width, h: r.height });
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
  };
  // The observer reports every element once at the first frame, before it
  // is painted: measuring here as well would lay the page out an extra time
  // while it starts.
  const observer = new ResizeObserver(measure);
  for (const el of [stage, ...watched, panel]) if (el) observer.observe(el);
  return observer;
}
