// What the HUD says, as plain functions of the state record: clocks, the day
// and phase lines, the location banner, notices, hints, the hotbar's slots and
// its signature. Nothing here touches the page.
import { COLS, ROWS, SAND } from '../data/world.js';
import { areas } from '../data/areas.js';
import { distance } from '../sim/geometry.js';
import { areaId, isHome, exploredTiles } from '../sim/state.js';
import { day, phase, phaseName, night, rain, season, countdown } from '../sim/time.js';
import { homeTile } from '../sim/home.js';
import { areaKind } from '../sim/surroundings.js';
import { isDurable, madeTool, toolPercent, hotToolNote } from '../sim/tools.js';
import {
  HOTBAR, LOW_DURABILITY, HOT_TEXT, HINTS, HINT_OTHER, LOCATION, HUD_TEXT, NOTICES, TIPS,
} from './tables.js';

import { clock } from '../sim/duration.js';


export { clock };

// A vital shown as a whole number, raised.
export const whole = (v) => Math.ceil(Number(v) || 0);

// A width in percent, held to 0..100.
export const percent = (v) => `${Math.max(0, Math.min(100, Number(v) || 0))}%`;

export const dayLine = (G) => HUD_TEXT.day(day(G), phaseName(G));

export function phaseLine(G) {
  const lead = night(G) ? HUD_TEXT.toDawn : HUD_TEXT.toSunset;
  return { fill: phase(G) * 100, text: lead + clock(countdown(G)) };
}

const AREA = new Map(areas.map((a) => [a.id, a]));

export function areaName(G) {
  return AREA.get(areaId(G))?.name ?? AREA.get('home').name;
}

// The banner's { name, english, sub } for where the hero stands.
export function locationOf(G) {
  if (!isHome(G)) {
    const a = AREA.get(areaId(G)) || AREA.get('home');
    return { name: a.name, english: a.english, sub: a.sub };
  }
  const p = G.p;
  const L = LOCATION;
  let at = L.camp;
  if (distance(p, L.woods.from) > L.woods.beyond) at = L.woods;
  for (const l of L.landmarks) {
    if (distance(p, l) <= L.landmarkReach) at = { name: l.name, english: l.english, sub: l.sub };
  }
  const coast = L.coast;
  if (p.y > coast.southOf && (homeTile(p.x, p.y) === SAND || distance(p, coast.beacon) <= coast.beaconReach)) at = coast;
  return { name: at.name, english: at.english, sub: at.sub };
}

export function noticeOf(G) {
  const p = G.p;
  if (p.hunger < NOTICES.hungry.below) return NOTICES.hungry.text;
  if (p.temp < NOTICES.cold.below) return NOTICES.cold.text;
  if (night(G)) return NOTICES.night;
  const raining = rain(G);
  if (day(G) === NOTICES.forecast.day && !raining && phase(G) < NOTICES.forecast.before) return NOTICES.forecast.text;
  if (raining) return NOTICES.rain;
  return '';
}

// The label after the key cap for the thing in reach.
export function hintLabel(thing, G) {
  const h = HINTS[thing.type];
  if (h === undefined) return HINT_OTHER;
  return typeof h === 'function' ? h(thing, G, day(G)) : h;
}

// Explored share of the current area, in whole percent.
export function exploredPercent(G) {
  return Math.round((exploredTiles(G.seen || []) / (COLS * ROWS)) * 100);
}

export function tipOf(G) {
  const kind = areaKind(G);
  if (kind === 'sea') return TIPS.sea;
  if (kind === 'cave') return TIPS.cave;
  const home = isHome(G) ? '' : TIPS.home;
  if (G.fuel > 0) return home + TIPS.fuel(clock(G.fuel));
  if (G.build?.fire) return home + TIPS.out;
  return TIPS.start;
}

export function survivalLine(G) {
  const p = G.p;
  const torch = G.torch > 0 ? HUD_TEXT.torch + clock(G.torch) : HUD_TEXT.torchOff;
  return season(G) + HUD_TEXT.wet + whole(p.wet) + HUD_TEXT.wetEnd + torch;
}

const carried = (G, key) => G.bag?.[key] || 0;

// Everything the hotbar shows, as one text: rebuilt only when it changes.
export function hotSignature(G, selected) {
  return JSON.stringify([selected, G.tools, G.durability, carried(G, 'berry'), carried(G, 'meal'),
    carried(G, 'arrow'), carried(G, 'bandage'), G.weapon]);
}

// One record per slot: what its button shows.
export function hotSlots(G, selected) {
  return HOTBAR.map((slot, i) => {
    const classes = ['slot'];
    if (i === selected) classes.push('selected');
    let title = `${i + 1} ${slot.label}`;
    if (slot.tool || slot.bow) title += ` · ${hotToolNote(G, slot.key)}`;
    let badge = null;
    if (slot.count) badge = { text: String(carried(G, slot.key)) };
    else if (slot.bow) {
      const n = carried(G, 'arrow');
      badge = { text: `${HOT_TEXT.arrows}${n}`, label: HOT_TEXT.arrowsLabel(n) };
    } else if (isDurable(slot.key)) {
      if (madeTool(G, slot.key)) {
        const pct = toolPercent(G, slot.key);
        badge = { text: `${pct}%`, low: pct <= LOW_DURABILITY };
      } else badge = { text: HOT_TEXT.neverMade };
    }
    // A tool not in hand reads as not available at a glance: worn out, or never made.
    if ((slot.tool || slot.bow) && !G.tools?.[slot.key]) {
      classes.push(madeTool(G, slot.key) ? 'tool-broken' : 'tool-unmade');
    }
    return { index: i, key: slot.key, label: slot.label, title, className: classes.join(' '), badge };
  });
}
