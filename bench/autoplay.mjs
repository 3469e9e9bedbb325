// The automatic player: plays new runs from the wreck to the rescue through
// the beacon, in Node with no page, and tells how far and how fast it got.
// usage: node bench/autoplay.mjs --seed N | --seeds A..B
//          [--save FILE] [--stay] [--neglect] [--trace]
//   One JSON line per objective reached ({seed, objective, day, minutes}: the
//   game day and minutes of play at normal speed), then one line with the
//   outcome ("rescued", "stuck" or "defeated"). A range ends with a table:
//   per objective the median and worst day over the seeds, and the defeats.
//   --save FILE writes the stored record (the page's save text) to FILE at
//   each objective, and a copy to FILE.KK (KK the objective); a stuck or
//   defeated run writes its record to FILE.end.
//   --stay: after the repair, stay on the island and send the signal a day
//   later. --neglect: leave the hero standing until he falls, wake at the
//   camp, then play on. --trace: what the player is doing, every 30 s of
//   play, on stderr.
import { writeFileSync } from 'node:fs';
import { playSeed } from './autoplay/run.js';
import { summary } from './autoplay/table.js';

const args = process.argv.slice(2);
const arg = (name) => {
  const i = args.indexOf('--' + name);
  return i >= 0 ? args[i + 1] : undefined;
};
const flag = (name) => args.includes('--' + name);

function seedsFrom() {
  const range = arg('seeds');
  if (range) {
    const [a, b] = range.split('..').map(Number);
    if (!Number.isInteger(a) || !Number.isInteger(b) || b < a) throw new Error(`--seeds wants A..B, not ${range}`);
    return Array.from({ length: b - a + 1 }, (_, i) => a + i);
  }
  const one = Number(arg('seed') ?? 1000);
  if (!Number.isInteger(one)) throw new Error('--seed wants a whole number');
  return [one];
}

const save = arg('save');
const pad = (k) => String(k).padStart(2, '0');
const results = [];
const reached = [];
for (const seed of seedsFrom()) {
  const { result } = playSeed(seed, {
    stay: flag('stay'),
    neglect: flag('neglect'),
    trace: flag('trace'),
    onObjective(event, page) {
      console.log(JSON.stringify(event));
      reached.push(event);
      if (save) {
        const text = page.saveText();
        writeFileSync(save, text);
        writeFileSync(`${save}.${pad(event.objective)}`, text);
      }
    },
    onEnd(end, page) {
      if (save && end.outcome !== 'rescued') writeFileSync(`${save}.end`, page.saveText());
    },
  });
  console.log(JSON.stringify(result));
  results.push(result);
}
if (results.length > 1) console.log(summary(results, reached));
