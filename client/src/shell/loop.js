// The one frame loop: a capped step, the input devices, the simulation,
// effects, drawing, then the interface, minimap and automatic save on their
// own intervals.

export const MAX_STEP = 0.05;
export const UI_INTERVAL = 0.24;
export const MINI_INTERVAL = 0.5;
export const SAVE_INTERVAL = 12;

// Seconds since the previous frame, never more than one capped step, so the
// world runs slower on a stalled page instead of jumping.
export function stepSeconds(now, last) {
  const dt = (now - last) / 1000;
  if (Number.isNaN(dt)) return 0;
  return Math.max(0, Math.min(MAX_STEP, dt));
}

// hooks: timing(now), input(dt), update(dt), sound(dt), effects(dt), render(), ui(),
// mini(), save(), hideToast(), request(frameFn), started(), paused(). Missing
// ones are skipped.
export function createLoop(hooks) {
  const loop = { last: 0, uiTimer: 0, lastMini: 0, saveTimer: 0, toastTimer: 0, frame };
  function frame(now) {
    hooks.timing?.(now);
    const dt = stepSeconds(now, loop.last);
    loop.last = now;
    hooks.input?.(dt);
    hooks.update?.(dt);
    hooks.sound?.(dt);
    if (!hooks.paused?.()) hooks.effects?.(dt);
    if (loop.toastTimer > 0) {
      loop.toastTimer -= dt;
      if (loop.toastTimer <= 0) hooks.hideToast?.();
    }
    hooks.render?.();
    loop.uiTimer += dt;
    loop.saveTimer += dt;
    loop.lastMini += dt;
    if (loop.uiTimer > UI_INTERVAL) {
      loop.uiTimer = 0;
      if (hooks.started?.()) hooks.ui?.();
    }
    if (loop.lastMini > MINI_INTERVAL) {
      loop.lastMini = 0;
      hooks.mini?.();
    }
    if (loop.saveTimer > SAVE_INTERVAL) {
      loop.saveTimer = 0;
      hooks.save?.();
    }
    hooks.request?.(frame);
  }
  return loop;
}
