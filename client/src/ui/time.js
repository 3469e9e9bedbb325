// Real-world dates as the game prints them: China Standard Time whatever the
// player's own time zone.
const UTC8_OFFSET_MS = 8 * 3600 * 1000;
const pad2 = (n) => String(n).padStart(2, '0');

// "2026-12-16 20:05:09 UTC+8"
export function formatUTC8(ms = Date.now()) {
  const d = new Date(ms + UTC8_OFFSET_MS);
  const date = `${d.getUTCFullYear()}-${pad2(d.getUTCMonth() + 1)}-${pad2(d.getUTCDate())}`;
  const time = `${pad2(d.getUTCHours())}:${pad2(d.getUTCMinutes())}:${pad2(d.getUTCSeconds())}`;
  return `${date} ${time} UTC+8`;
}
