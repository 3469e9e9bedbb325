// Dates as the game prints them: China Standard Time whatever the player's
// own zone, for the footer clock, the journey receipt and the run records.
import { UTC8 } from '../data/footer.js';

const pad2 = (n) => String(n).padStart(2, '0');

// "YYYY-MM-DD hh:mm:ss UTC+8"; an instant that is not a number prints nothing.
export function formatUTC8(ms = Date.now()) {
  const t = Number(ms);
  if (!Number.isFinite(t)) return '';
  const d = new Date(t + UTC8.offsetMs);
  if (Number.isNaN(d.getTime())) return '';
  const date = [String(d.getUTCFullYear()).padStart(4, '0'), pad2(d.getUTCMonth() + 1), pad2(d.getUTCDate())].join('-');
  const time = [pad2(d.getUTCHours()), pad2(d.getUTCMinutes()), pad2(d.getUTCSeconds())].join(':');
  return `${date} ${time}${UTC8.suffix}`;
}
