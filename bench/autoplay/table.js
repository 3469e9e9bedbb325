// The table closing a range of seeds: per objective, how many seeds reached
// it and the median and worst day; then the outcomes and the defeats.

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length ? s[Math.floor((s.length - 1) / 2)] : null;
};

export function summary(results, reached) {
  const lines = ['objective  seeds  median-day  worst-day  median-minutes'];
  for (let k = 1; k <= 12; k++) {
    const at = reached.filter((e) => e.objective === k);
    if (!at.length) {
      lines.push(`${String(k).padStart(9)}  ${String(0).padStart(5)}`);
      continue;
    }
    const days = at.map((e) => e.day);
    lines.push([
      String(k).padStart(9),
      String(at.length).padStart(5),
      String(median(days)).padStart(10),
      String(Math.max(...days)).padStart(9),
      String(median(at.map((e) => e.minutes))).padStart(14),
    ].join('  '));
  }
  const by = (o) => results.filter((r) => r.outcome === o);
  lines.push(`rescued ${by('rescued').length}/${results.length} · stuck ${by('stuck').length} · defeated ${by('defeated').length}`
    + ` · defeats ${results.reduce((n, r) => n + r.defeats, 0)} (in ${results.filter((r) => r.defeats > 0).length} runs)`);
  for (const r of results.filter((x) => x.outcome !== 'rescued')) lines.push(`  seed ${r.seed}: ${r.outcome} at objective ${r.at?.objective} (${r.at?.area}), day ${r.day}`);
  return lines.join('\n');
}
