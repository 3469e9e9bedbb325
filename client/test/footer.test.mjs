// The footer: dates in UTC+8 whatever the machine's zone, and the rotation of
// the twelve quotes.
import test from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { formatUTC8 } from '../src/sim/utc8.js';
import { startFooter, nextQuote } from '../src/shell/footer.js';
import { quotes } from '../src/data/footer.js';

test('formatUTC8: the instant in China Standard Time', () => {
  const cases = [
    [0, '1970-01-01 08:00:00 UTC+8'],
    [Date.UTC(2026, 9, 25, 15, 59, 59), '2026-10-25 23:59:59 UTC+8'],
    [Date.UTC(2026, 9, 25, 16, 0, 0), '2026-10-26 00:00:00 UTC+8'],
    [Date.UTC(2026, 11, 31, 16, 5, 9, 999), '2027-01-01 00:05:09 UTC+8'],
    [Date.UTC(2028, 1, 28, 16, 0, 0), '2028-02-29 00:00:00 UTC+8'],
    [NaN, ''],
    ['soon', ''],
  ];
  for (const [ms, want] of cases) assert.equal(formatUTC8(ms), want, String(ms));
  assert.match(formatUTC8(), /^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d UTC\+8$/);
  // The machine's own zone changes nothing.
  const script = `import('${new URL('../src/sim/utc8.js', import.meta.url)}').then((m) => process.stdout.write(m.formatUTC8(0)))`;
  for (const TZ of ['America/Los_Angeles', 'Asia/Kolkata', 'Pacific/Kiritimati']) {
    const out = execFileSync(process.execPath, ['-e', script], { env: { ...process.env, TZ } }).toString();
    assert.equal(out, '1970-01-01 08:00:00 UTC+8', TZ);
  }
});

test('footer: a ticking clock and quotes that stay at least 28 s and never repeat in a row', () => {
  assert.equal(quotes.length, 12);
  // A random source at its extremes still picks a real, different quote.
  for (const r of [0, 0.999999, 1]) {
    assert.ok(nextQuote(-1, () => r) >= 0 && nextQuote(-1, () => r) < 12);
    for (let i = 0; i < 12; i++) assert.notEqual(nextQuote(i, () => r), i);
  }

  const clock = { textContent: '' };
  const quote = { textContent: '' };
  let t = Date.UTC(2026, 9, 25, 15, 59, 58);
  let seed = 7;
  const random = () => {
    seed = (seed * 16807) % 2147483647;
    return seed / 2147483647;
  };
  let tick = null;
  const footer = startFooter(clock, quote, { now: () => t, random, schedule: (fn, ms) => { tick = fn; assert.equal(ms, 1000); } });
  assert.equal(clock.textContent, '2026-10-25 23:59:58 UTC+8');
  assert.match(quote.textContent, /^“.+”$/);
  let shown = quote.textContent;
  let since = t;
  let changes = 0;
  for (let s = 0; s < 3600; s++) {
    t += 1000;
    tick();
    if (quote.textContent !== shown) {
      assert.ok(t - since >= 28000, `changed after ${t - since} ms`);
      assert.ok(t - since <= 56000, `stayed ${t - since} ms`);
      assert.ok(quotes.includes(quote.textContent.slice(1, -1)));
      shown = quote.textContent;
      since = t;
      changes += 1;
    }
  }
  assert.equal(clock.textContent, '2026-10-26 00:59:58 UTC+8');
  assert.ok(changes >= 60, `${changes} changes in an hour`);
  assert.equal(footer.index, quotes.indexOf(shown.slice(1, -1)));

  // Without a scheduler the footer is drawn once and left.
  const once = { textContent: '' };
  startFooter(once, null, { now: () => 0, schedule: null });
  assert.equal(once.textContent, '1970-01-01 08:00:00 UTC+8');
});
