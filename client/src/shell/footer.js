// The footer's live clock and its rotating line of encouragement.
import { quotes, FOOTER_TIMES, QUOTE_MARKS } from '../data/footer.js';
import { formatUTC8 } from '../sim/utc8.js';

// A whole number from 0 to n - 1 from a random source in [0, 1).
const below = (random, n) => Math.min(n - 1, Math.max(0, Math.floor(random() * n)));

// The quote after `index`: any other one, so none shows twice in a row; the
// first is any of them.
export function nextQuote(index, random, count = quotes.length) {
  if (!(index >= 0)) return below(random, count);
  return (index + 1 + below(random, count - 1)) % count;
}

// options: now() in ms, random() in [0, 1), schedule(fn, ms) repeating; with
// `schedule` null the footer is drawn once. Returns the footer's state.
export function startFooter(clockEl, quoteEl, options = {}) {
  const now = options.now || Date.now;
  const random = options.random || Math.random;
  const schedule = options.schedule === undefined ? (fn, ms) => setInterval(fn, ms) : options.schedule;
  const footer = { index: -1, nextChange: -Infinity, tick };
  function tick() {
    const t = now();
    if (clockEl) clockEl.textContent = formatUTC8(t);
    if (t < footer.nextChange) return;
    footer.index = nextQuote(footer.index, random);
    footer.nextChange = t + FOOTER_TIMES.quoteStay + random() * FOOTER_TIMES.quoteSpread;
    if (quoteEl) quoteEl.textContent = QUOTE_MARKS.open + quotes[footer.index] + QUOTE_MARKS.close;
  }
  tick();
  if (typeof schedule === 'function') schedule(tick, FOOTER_TIMES.tick);
  return footer;
}
