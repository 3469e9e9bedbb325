// The floating cards' glass: translucent with a blurred backdrop while the
// machine keeps up, solid for the rest of the visit once frames keep missing
// their budget (without a GPU the compositor re-blurs every card over the
// moving scene each frame) or while the reader asks for less transparency.
// It turns solid once and never back, so it cannot flicker.

export const GLASS = {
  className: 'solid-glass',
  storageKey: 'conch-cove-solid-glass', // per tab: a reload starts solid
  budgetMs: 20, // a frame slower than this is late
  window: 30, // frames judged together
  lateShare: 0.25, // this share of late frames in a full window turns it solid
  settle: 10, // frames left unjudged after start and after a pause
  pauseMs: 1000, // an interval this long is a hidden tab or a stall, not slowness
  reduced: '(prefers-reduced-transparency: reduce)',
};

// Judges frame intervals; add(ms) says whether the budget is now missed.
export function createFrameBudget(rule = GLASS) {
  const late = new Uint8Array(rule.window);
  let filled = 0;
  let lateCount = 0;
  let next = 0;
  let settle = rule.settle;
  return {
    add(ms) {
      if (!(ms >= 0) || ms > rule.pauseMs) {
        filled = 0;
        lateCount = 0;
        next = 0;
        late.fill(0);
        settle = rule.settle;
        return false;
      }
      if (settle > 0) {
        settle--;
        return false;
      }
      const isLate = ms > rule.budgetMs ? 1 : 0;
      lateCount += isLate - late[next];
      late[next] = isLate;
      next = (next + 1) % rule.window;
      filled = Math.min(rule.window, filled + 1);
      return filled === rule.window && lateCount >= rule.lateShare * rule.window;
    },
  };
}

// env: { root (the page's root element), storage (per-tab), media (matchMedia) }.
// Returns the frame hook: call it with each frame's timestamp.
export function watchGlass(env, rule = GLASS) {
  const { root, storage, media } = env;
  const state = { slow: false, reduced: false };
  const show = () => root.classList.toggle(rule.className, state.slow || state.reduced);
  try {
    state.slow = storage?.getItem(rule.storageKey) === '1';
  } catch {
    state.slow = false;
  }
  const query = media?.(rule.reduced);
  if (query) {
    state.reduced = query.matches;
    query.addEventListener?.('change', (e) => {
      state.reduced = e.matches;
      show();
    });
  }
  show();
  const budget = createFrameBudget(rule);
  let last = null;
  return (now) => {
    if (state.slow) return;
    const ms = last === null ? NaN : now - last;
    last = now;
    if (!budget.add(ms)) return;
    state.slow = true;
    try {
      storage?.setItem(rule.storageKey, '1');
    } catch {
      // a tab without storage simply measures again next time
    }
    show();
  };
}
