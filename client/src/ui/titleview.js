// Which title card the page shows, as a plain record of what each element
// says and whether it is shown or enabled.
import { TITLE } from './tables.js';

// facts: ready (art loaded), started (a run is played), progress (any save
// key holds text), auto ({ summary, time, rescued } of a valid automatic
// save, its time null when unknown, or null), slots and backups (counts of valid ones).
export function titleView({ ready, started, progress, auto, slots = 0, backups = 0 }) {
  const v = {
    start: { hidden: progress, disabled: !ready, label: ready ? TITLE.start : null },
    cont: { hidden: !progress, disabled: !ready, label: null },
    restart: { hidden: !progress, disabled: !ready },
    saves: { disabled: !ready },
    topRestart: { hidden: !(progress || started), disabled: !ready },
    pause: { disabled: !started },
    progress: { hidden: !progress, label: '', summary: '', time: '' },
    features: { hidden: progress },
    intro: progress ? TITLE.intro.progress : TITLE.intro.fresh,
  };
  if (!progress) return v;
  let kind;
  if (auto) {
    kind = auto.rescued ? { ...TITLE.auto, ...TITLE.rescued } : TITLE.auto;
    if (auto.rescued) v.intro = TITLE.intro.rescued;
    Object.assign(v.progress, { label: kind.label, summary: auto.summary, time: auto.time ? kind.time(auto.time) : '' });
  } else if (slots + backups > 0) {
    kind = TITLE.kept;
    Object.assign(v.progress, { label: kind.label, summary: kind.summary(slots, backups), time: kind.time });
  } else {
    kind = TITLE.unreadable;
    Object.assign(v.progress, { label: kind.label, summary: kind.summary, time: kind.time });
  }
  v.cont.label = kind.cont;
  return v;
}
