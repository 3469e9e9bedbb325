// The world clock: every timer in the state is an absolute value of it.

// Older records without a world clock run it from their calendar time.
export function worldNow(G) {
  return Number.isFinite(G.worldTime) ? G.worldTime : G.time;
}
