// Durations as the player reads them.

const pad2 = (n) => String(n).padStart(2, '0');

// mm:ss of a duration, rounded up to a whole second; minutes may run past 99.
export function clock(seconds) {
  const s = Math.ceil(Math.max(0, Number(seconds) || 0));
  return `${pad2(Math.floor(s / 60))}:${pad2(s % 60)}`;
}
