// Keeps the floating cards apart on every screen size: publishes where the
// top cards end (below, left and right) and where the bottom panel begins as
// style variables of the play area, so the toast, hints, touch controls and
// the journal place themselves between them however large those cards grow.
const TOP_CARDS = '.hud-left, .field-actions, .mini-card';
const LEFT_CARDS = '.hud-left';

export function watchArrangement(stage) {
  if (!stage || typeof ResizeObserver !== 'function') return null; // the style sheets' fallbacks apply
  const top = [...stage.querySelectorAll(TOP_CARDS)];
  const panel = stage.querySelector('.bottom-panel');
  const measure = () => {
    const box = stage.getBoundingClientRect();
    let bottom = 0;
    let left = 0;
    let right = 0;
    for (const el of top) {
      const r = el.getBoundingClientRect();
      if (!(r.height > 0)) continue;
      bottom = Math.max(bottom, r.bottom - box.top);
      if (el.matches(LEFT_CARDS)) left = Math.max(left, r.right - box.left);
      else right = Math.max(right, box.right - r.left);
    }
    stage.style.setProperty('--top-cards', `${Math.ceil(bottom)}px`);
    stage.style.setProperty('--left-cards', `${Math.ceil(left)}px`);
    stage.style.setProperty('--right-cards', `${Math.ceil(right)}px`);
    if (panel) stage.style.setProperty('--bottom-panel', `${Math.ceil(box.bottom - panel.getBoundingClientRect().top)}px`);
  };
  const observer = new ResizeObserver(measure);
  for (const el of [stage, ...top, panel]) if (el) observer.observe(el);
  measure();
  return observer;
}
