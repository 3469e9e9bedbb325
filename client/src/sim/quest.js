// The current objective, derived from the state on every HUD refresh: the
// first step still missing on the road to rescue, or the end state reached.
import { areas } from '../data/areas.js';
import { ENDS, ROAD, FIRST_FIRE, BEACON_NEEDS, RESCUE_DAY } from '../data/objectives.js';
import { madeTool } from './tools.js';
import { held } from './stores.js';
import { day } from './time.js';

const AREA_IDS = areas.map((a) => a.id);

// Bag plus camp storage, wherever the hero stands.
export function heldAnywhere(G, key) {
  return held(G, 'bag', key) + held(G, 'storage', key);
}

const text = (v, arg) => (typeof v === 'function' ? v(arg) : v);

function objective(number, row, progress = 0, arg = {}, titleArg) {
  return {
    index: number,
    title: text(row.title, titleArg),
    desc: row.desc,
    detail: text(row.detail, arg),
    fraction: Math.min(1, progress),
  };
}

function road(G) {
  const tools = G.tools || {};
  const build = G.build || {};
  const progress = G.progress || {};
  const has = (k) => heldAnywhere(G, k);
  const step = (n, progressValue, arg, titleArg) => objective(n, ROAD[n - 1], progressValue, arg, titleArg);

  if (!build.fire) {
    const wood = has('wood');
    const stone = has('stone');
    const f = (Math.min(wood, FIRST_FIRE.wood) + Math.min(stone, FIRST_FIRE.stone)) / (FIRST_FIRE.wood + FIRST_FIRE.stone);
    return step(1, f, { wood, stone });
  }
  const axe = madeTool(G, 'axe');
  const pick = madeTool(G, 'pick');
  if (!axe || !pick) return step(2, (axe + pick) / 2, { axe, pick });
  if (!build.bench) return step(3);
  if (!madeTool(G, 'spear') && !tools.bow) return step(4);
  if (!tools.lantern) return step(5);
  if (!progress.cave || !tools.ironpick) return step(6);
  if (!progress.prism && has('prism') < 1) return step(7);
  if (!build.boat) return step(8);
  if (!build.sail) return step(9);
  if (!progress.lens && has('lens') < 1) return step(10);
  if (!G.repaired) {
    const counts = { part: has('part'), prism: has('prism'), lens: has('lens') };
    const total = Object.values(BEACON_NEEDS).reduce((a, b) => a + b, 0);
    const got = Object.entries(BEACON_NEEDS).reduce((a, [k, n]) => a + Math.min(counts[k], n), 0);
    return step(11, got / total, counts);
  }
  const d = day(G);
  return step(12, Math.min(1, (d - 1) / (RESCUE_DAY - 1)), { day: d }, d >= RESCUE_DAY);
}

export function quest(G) {
  const last = ROAD.length;
  if (G.won) return objective(last, ENDS.won, 1);
  if (G.staying) return objective(last, ENDS.staying, 1);
  if (G.rescued) {
    const reached = AREA_IDS.filter((id) => G.progress?.[id]).length;
    return objective(last, { ...ENDS.rescued }, 1, reached);
  }
  return road(G);
}
