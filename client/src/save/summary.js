// How a stored state is named in lists and file names: its day and area,
// and when it was saved.

import { TEXT } from './texts.js';

const pad2 = (n) => String(n).padStart(2, '0');

export function dayNumber(state, dayLength) {
  return Math.floor(state.time / dayLength) + 1;
}

// Local month/day hours:minutes; a time outside the current year leads with
// its year, so that two saves a year apart do not read alike.
export function saveTime(ms, now = Date.now()) {
  const d = new Date(ms);
  const day = `${pad2(d.getMonth() + 1)}/${pad2(d.getDate())} ${pad2(d.getHours())}:${pad2(d.getMinutes())}`;
  return d.getFullYear() === new Date(now).getFullYear() ? day : `${d.getFullYear()}/${day}`;
}

// The save time, or null when the stored value names no real date (absent,
// not a number, or outside the range a date can hold).
export function savedTime(state) {
  const ms = state.savedAt;
  return Number.isFinite(ms) && Number.isFinite(new Date(ms).getTime()) ? saveTime(ms) : null;
}

export function savedStamp(state) {
  return savedTime(state) ?? TEXT.unsavedStamp;
}

// facts: dayLength, areaNames (Map id -> name) and homeArea, as for
// validation. A stored record that names no known area loads at home, so a
// summary of the record as stored names home too.
export function savedSummary(state, facts) {
  const area = facts.areaNames.get(state.area) ?? facts.areaNames.get(facts.homeArea);
  return `第 ${dayNumber(state, facts.dayLength)} 天 · ${area}`;
}
