// The floating cards' glass: translucent with a blurred backdrop while the
// machine keeps up, solid for the rest of the visit once frames keep missing
// their budget or while the reader asks for less transparency. A browser
// that draws in software starts solid: its compositor would re-blur every
// card over the moving scene each frame, and the first seconds would
// stutter until the frames gave it away. It turns solid once and never
// back, so it cannot flicker.

export const GLASS = {
  className: 'solid-glass',
  storageKey: 'conch-cove-solid-glass', // per tab: the verdict holds over a reload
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

// Renderer names of WebGL that draw on the CPU: no GPU composites the page.
const SOFTWARE_RENDERERS = /swiftshader|llvmpipe|softpipe|basic render|software/i;

// Whether the page is drawn without a GPU, from the name of the renderer a
// WebGL context reports (none at all: WebGL is off, as it is without a GPU).
export function softwareRenderer(name) {
  return !name || SOFTWARE_RENDERERS.test(name);
}

// env: { root (the page's root element), storage (per-tab), media
// (matchMedia), software (() → the page is drawn without a GPU) }.
// Returns the frame hook: call it with each frame's timestamp.
export function watchGlass(env, rule = GLASS) {
  const { root, storage, media } = env;
  const state = { slow: false, reduced: false };
  const show = () => root.classList.toggle(rule.className, state.slow || state.reduced);
  const remember = (value) => {
    try {
      storage?.setItem(rule.storageKey, value);
    } catch {
      // a tab without storage simply measures again next time
    }
  };
  let verdict = null;
  try {
    verdict = storage?.getItem(rule.storageKey) ?? null;
  } catch {
    verdict = null;
  }
  // The renderer is asked once a tab (the question costs a WebGL context):
  // '1' is solid, '0' a GPU that has kept up so far.
  if (verdict === null && env.software) {
    verdict = env.software() ? '1' : '0';
    remember(verdict);
  }
  state.slow = verdict === '1';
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
    remember('1');
    show();
  };
}
