// One seed played from the new run to its end: the objectives reached with
// their game day and minutes of play, and the outcome.
import { quest } from '../../client/src/sim/quest.js';
import { day } from '../../client/src/sim/time.js';
import { calendarTable } from '../../client/src/data/calendar.js';
import { newRun } from './page.js';
import { createPlayer } from './player.js';

// A run that reaches no new objective in this many game days is stuck.
export const STUCK_DAYS = 4;
// A run whose hero falls this often is called defeated.
export const MOST_DEFEATS = 6;
const ROAD = 12;

// options: { stay, neglect, trace, until (stop once this objective is
// reached), onObjective(event, page), onStep(page), onEnd(result, page) }
export function playSeed(seed, options = {}) {
  const page = newRun(seed);
  const player = createPlayer(page, options);
  const brain = player.play();
  const G = () => page.G;
  const minutes = () => Math.round((page.seconds() / 60) * 10) / 10;
  let done = 0; // objectives completed
  let lastAt = G().time;
  const events = [];
  let outcome = null;

  const reach = (k) => {
    const event = { seed, objective: k, day: day(G()), minutes: minutes() };
    events.push(event);
    options.onObjective?.(event, page);
  };

  for (;;) {
    const next = brain.next();
    const g = G();
    if (g.won) {
      for (let k = done + 1; k <= ROAD; k++) reach(k);
      outcome = 'rescued';
      break;
    }
    if (next.done) {
      outcome = 'stuck';
      break;
    }
    page.tick();
    options.onStep?.(page);
    if (options.trace && page.frames % 1800 === 0) {
      console.error(`t=${page.seconds().toFixed(0)} day ${day(g)} ${g.area} (${g.p.x | 0},${g.p.y | 0}) obj ${quest(g).index} · ${player.note} · hp ${g.p.hp | 0} food ${g.p.hunger | 0} arrows ${g.bag.arrow} · ${g.enemies.filter((c) => c.hp > 0 && Math.hypot(c.x - g.p.x, c.y - g.p.y) < 250).map((c) => `${c.type}:${c.hp | 0}`).join(',')} · ${page.lastToast()}`);
    }
    const current = g.won || g.staying ? ROAD : quest(g).index;
    while (done < current - 1) {
      done++;
      lastAt = g.time;
      reach(done);
    }
    if (options.until && done >= options.until) {
      outcome = 'stopped';
      break;
    }
    if (player.defeats >= MOST_DEFEATS) {
      outcome = 'defeated';
      break;
    }
    if (g.time - lastAt > STUCK_DAYS * calendarTable.day) {
      outcome = 'stuck';
      break;
    }
  }
  const result = { seed, outcome, day: day(G()), minutes: minutes(), defeats: player.defeats };
  if (outcome !== 'rescued' && outcome !== 'stopped') result.at = { objective: quest(G()).index, doing: player.note, area: G().area };
  options.onEnd?.(result, page);
  return { result, events, page };
}
