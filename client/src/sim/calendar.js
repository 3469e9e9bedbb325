// Mapping between calendar units (240 to a day) and seconds of play: daylight
// runs slow (360 s for 168 units), night one unit per second.
import { calendarTable } from '../data/calendar.js';

const { day: UNITS, daylight: LIGHT, daylightSeconds: LIGHT_S, nightSeconds: NIGHT_S } = calendarTable;
const DAY_S = LIGHT_S + NIGHT_S;

function toReal(t) {
  const days = Math.floor(t / UNITS);
  const a = t - days * UNITS;
  return days * DAY_S + (a < LIGHT ? (a * LIGHT_S) / LIGHT : LIGHT_S + (a - LIGHT));
}

function fromReal(r) {
  const days = Math.floor(r / DAY_S);
  const a = r - days * DAY_S;
  return days * UNITS + (a < LIGHT_S ? (a * LIGHT) / LIGHT_S : LIGHT + (a - LIGHT_S));
}

function advance(t, seconds) {
  return fromReal(toReal(t) + seconds);
}

function untilSunset(t) {
  const left = Math.max(0, ((LIGHT - (t % UNITS)) * LIGHT_S) / LIGHT);
  return Math.round(left * 1e9) / 1e9;
}

export const calendar = { ...calendarTable, toReal, fromReal, advance, untilSunset };
