// Dates as the player reads them: China time whatever the machine's zone.
const SHIFT = 8 * 3600 * 1000;
const pad = (n) => String(n).padStart(2, '0');

export function formatUTC8(ms = Date.now()) {
  const d = new Date(ms + SHIFT);
  return `${d.getUTCFullYear()}-${pad(d.getUTCMonth() + 1)}-${pad(d.getUTCDate())} `
    + `${pad(d.getUTCHours())}:${pad(d.getUTCMinutes())}:${pad(d.getUTCSeconds())} UTC+8`;
}
