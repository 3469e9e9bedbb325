// The benchmarks' measure of thread time: CPU time, in ms, of the page's
// main thread and of the compositor threads (the page's, and the one that
// draws the layers on the screen) while `act` plays, from a trace. These are
// the threads' own clocks, which time spent waiting for a core on a busy
// machine does not inflate (TaskDuration is wall time).
export async function traced(cdp, act) {
  const events = [];
  const collect = (e) => events.push(...e.value);
  cdp.on('Tracing.dataCollected', collect);
  await cdp.send('Tracing.start', { categories: 'toplevel,__metadata', transferMode: 'ReportEvents' });
  await act();
  const done = new Promise((resolve) => cdp.once('Tracing.tracingComplete', resolve));
  await cdp.send('Tracing.end');
  await done;
  cdp.off('Tracing.dataCollected', collect);
  const names = new Map();
  for (const e of events) if (e.ph === 'M' && e.name === 'thread_name') names.set(`${e.pid}/${e.tid}`, e.args.name);
  const cpu = new Map();
  for (const e of events) {
    if (e.ph !== 'X' || e.name !== 'ThreadControllerImpl::RunTask' || !(e.tdur >= 0)) continue;
    const key = `${e.pid}/${e.tid}`;
    cpu.set(key, (cpu.get(key) || 0) + e.tdur / 1000);
  }
  // The busiest of each kind is the game page's.
  const busiest = (name) => Math.max(0, ...[...cpu].filter(([k]) => names.get(k) === name).map(([, v]) => v));
  return { main: busiest('CrRendererMain'), compositor: busiest('Compositor') + busiest('VizCompositorThread') };
}
