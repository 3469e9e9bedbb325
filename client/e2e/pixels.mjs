// For pages of drawing checks: how far apart two same-sized pixel buffers
// are, as the largest difference of a byte and the share of bytes that
// differ at all.
export function compare(a, b) {
  let most = 0;
  let differ = 0;
  for (let i = 0; i < a.length; i++) {
    const d = Math.abs(a[i] - b[i]);
    if (d) differ++;
    if (d > most) most = d;
  }
  return { most, share: differ / a.length };
}
