// Time of day, seasons and weather derived from the calendar time, the one
// way play time passes, and the announcement at each new day.
import {
  DAY, NIGHT_FROM, phaseNames, seasons, SEASON_DAYS, RAINY_SEASON, RAIN_EVERY,
  rainWindow, FOG_DAY, darknessCurve, newDayTexts,
} from '../data/calendar.js';
import { LIMITS } from '../data/limits.js';
import { calendar } from './calendar.js';
import { worldNow } from './clock.js';
import { cleanLoot } from './loot.js';
import { port } from './port.js';
import { weatherView } from './weather.js';

export { worldNow };

export function day(G) {
  return Math.floor(G.time / DAY) + 1;
}

export function phase(G) {
  return (G.time % DAY) / DAY;
}

export function night(G) {
  return phase(G) >= NIGHT_FROM;
}

export function phaseName(G) {
  const p = phase(G);
  return phaseNames.find((n) => p < n.before).name;
}

export function season(G) {
  return seasons[Math.floor((day(G) - 1) / SEASON_DAYS) % seasons.length];
}

export function rain(G) {
  if (G.area === 'cave') return false;
  const d = day(G);
  if (season(G) !== RAINY_SEASON && d % RAIN_EVERY !== 0) return false;
  const p = phase(G);
  return p > rainWindow.after && p < rainWindow.before;
}

export function fog(G) {
  return day(G) === FOG_DAY;
}

// The weather record the HUD shows for the current state; wind never blows.
export function weatherNow(G) {
  return weatherView({
    underground: G.area === 'cave',
    raining: rain(G),
    foggy: fog(G),
    dark: night(G),
  });
}

// Seconds of play to the next dawn at night (night units are seconds), else
// to sunset.
export function countdown(G) {
  return night(G) ? DAY - (G.time % DAY) : calendar.untilSunset(G.time);
}

// Opacity of the night overlay at a phase of the day.
export function darkness(p, inCave = false) {
  const c = darknessCurve;
  if (inCave) return c.cave;
  if (p > c.night.from) return Math.min(c.night.max, (p - c.night.from) * c.night.slope + c.night.base);
  if (p > c.dusk.from) return (p - c.dusk.from) * c.dusk.slope;
  if (p < c.dawn.before) return c.dawn.value;
  return 0;
}

// Both clocks stop at the bound a save may hold, so a run that long still
// saves into a record that loads.
const bounded = (t) => Math.min(LIMITS.time.max, t);

export function advanceWorld(G, seconds) {
  const now = worldNow(G);
  G.time = bounded(calendar.advance(G.time, seconds));
  G.worldTime = bounded(now + seconds);
  cleanLoot(G);
}

// Sleeping through the night: straight to the next dawn. Night units are
// seconds of play, so the jump lasts as many seconds as units are left; the
// caller ages food by the returned seconds and announces the new day.
export function untilDawn(G) {
  return bounded(day(G) * DAY) - G.time;
}

export function jumpToDawn(G) {
  const seconds = untilDawn(G);
  G.worldTime = bounded(worldNow(G) + seconds);
  G.time = bounded(day(G) * DAY);
  cleanLoot(G);
  return seconds;
}

function newDayText(G, d) {
  if (d === newDayTexts.rainDay) return newDayTexts.rainWarning;
  if (d >= newDayTexts.rescueFrom && G.repaired) return newDayTexts.rescue;
  if (G.fellAtNight === d - 1) return newDayTexts.fell(d);
  return newDayTexts.survived(d);
}

// Strays vanish at dawn: residents and living boars stay.
function keepsAtDawn(c) {
  return Number.isFinite(c.homeX) || (c.type === 'boar' && c.hp > 0);
}

export function onNewDay(G) {
  const d = day(G);
  if (d === G.dayAnnounced) return false;
  G.dayAnnounced = d;
  G.stats.nights = d - 1;
  const creatures = G.enemies || [];
  for (let i = creatures.length - 1; i >= 0; i--) {
    if (!keepsAtDawn(creatures[i])) creatures.splice(i, 1);
  }
  port.toast(newDayText(G, d));
  port.sound('day');
  port.save();
  return true;
}
