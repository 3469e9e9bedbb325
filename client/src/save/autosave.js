// The automatic save's clock: frame steps add up, and once the total passes
// the interval the save runs and the count starts again from zero. It keeps
// running on the title card and while paused; the save itself decides
// whether there is anything to write.

export const AUTOSAVE_SECONDS = 12;

export function autosaveClock(save) {
  let total = 0;
  return function step(dt) {
    total += dt;
    if (total <= AUTOSAVE_SECONDS) return false;
    total = 0;
    save();
    return true;
  };
}
