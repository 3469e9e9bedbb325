// What a crashed browser leaves of the saves: Chromium is killed with SIGKILL
// 0, 1, 3 and 12 s after a save the page reported as made, and after 20 s of
// play, then started again on the same profile; the bench reads what the
// game finds there. Each case runs with the durable copy (IndexedDB) and
// without it (the page's IndexedDB hidden, local storage alone), so the two
// can be compared on one build.
// usage: node bench/save-kill.mjs [rounds] [local|durable|both]
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir, loadavg } from 'node:os';
import { join } from 'node:path';
import { chromium } from '../client/node_modules/playwright-core/index.mjs';
import { startServer, CHROMIUM_ARGS } from '../client/e2e/harness.mjs';

const ROUNDS = Number(process.argv[2]) || 1;
const WHICH = process.argv[3] || 'both';
const AFTER_SAVE_S = [0, 1, 3, 12];
const PLAY_S = 20;

// A browser of our own, so that it can be killed like a crashing one.
function launch(profile) {
  const child = spawn('/usr/bin/chromium', [...CHROMIUM_ARGS, '--headless=new', `--user-data-dir=${profile}`,
    '--remote-debugging-port=0', 'about:blank'], { detached: true, stdio: ['ignore', 'ignore', 'pipe'] });
  return new Promise((resolve, reject) => {
    let err = '';
    child.stderr.setEncoding('utf8');
    child.stderr.on('data', (d) => {
      err += d;
      const m = err.match(/DevTools listening on (ws:\/\/\S+)/);
      if (m) chromium.connectOverCDP(m[1]).then((browser) => resolve({ child, browser }), reject);
    });
    child.once('exit', () => reject(new Error(`chromium ended:\n${err}`)));
  });
}

function kill(child) {
  return new Promise((resolve) => {
    child.removeAllListeners('exit');
    child.once('exit', resolve);
    process.kill(-child.pid, 'SIGKILL');
  });
}

async function gamePage(browser, url, durable) {
  const context = browser.contexts()[0];
  const page = context.pages()[0] ?? await context.newPage();
  if (!durable) await page.addInitScript(() => { Object.defineProperty(window, 'indexedDB', { value: undefined }); });
  await page.goto(url);
  await page.waitForFunction(() => {
    const s = document.getElementById('startBtn');
    const c = document.getElementById('continueBtn');
    return !s.disabled || (!c.hidden && !c.disabled);
  }, null, { timeout: 60000 });
  return page;
}

const stored = (page) => page.evaluate(() => {
  const t = localStorage.getItem('conch-cove-v1');
  if (!t) return null;
  const G = JSON.parse(t);
  return { savedAt: G.savedAt, time: G.time };
});

// One case: play, save, wait, kill; then what the next start finds.
async function round(url, durable, mode, seconds) {
  const profile = mkdtempSync(join(tmpdir(), 'conch-kill-'));
  try {
    let { child, browser } = await launch(profile);
    let page = await gamePage(browser, url, durable);
    await page.click('#startBtn');
    await page.click('#prologueSkip');
    await page.waitForTimeout(1000);
    let before;
    if (mode === 'save') {
      await page.keyboard.press('p');
      await page.waitForFunction(() => document.getElementById('saveLabel').textContent.includes('已存档'));
      before = await stored(page);
      await page.waitForTimeout(seconds * 1000);
    } else {
      // Play: walk, with the 12 s autosave in between; the kill comes
      // without any further save.
      const end = Date.now() + seconds * 1000;
      for (const key of ['d', 's', 'a', 'w']) {
        await page.keyboard.down(key);
        await page.waitForTimeout(Math.max(0, Math.min((seconds * 1000) / 4, end - Date.now())));
        await page.keyboard.up(key);
      }
      before = await stored(page);
    }
    await kill(child);
    ({ child, browser } = await launch(profile));
    page = await gamePage(browser, url, durable);
    const after = await stored(page);
    await browser.close().catch(() => {});
    await kill(child);
    // A later save (the autosave of a paused page) counts as keeping it.
    return { before, after, kept: after !== null && after.savedAt >= before.savedAt };
  } finally {
    // Helpers of the killed browser may still be writing there for a moment.
    try {
      rmSync(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 300 });
    } catch {
      console.log(`left behind: ${profile}`);
    }
  }
}

const server = await startServer();
console.log(`load average ${loadavg().map((x) => x.toFixed(1)).join(' ')} (figures on a shared machine are noisy)`);
try {
  const modes = { local: [false], durable: [true], both: [false, true] }[WHICH];
  for (const durable of modes) {
    console.log(durable ? '\nwith the durable copy' : '\nlocal storage alone');
    const cases = [...AFTER_SAVE_S.map((s) => ['save', s]), ['play', PLAY_S]];
    for (const [mode, seconds] of cases) {
      let kept = 0;
      let share = 0;
      for (let r = 0; r < ROUNDS; r++) {
        const out = await round(server.url, durable, mode, seconds);
        if (out.kept) kept++;
        share += out.after ? out.after.time / out.before.time : 0;
      }
      const what = mode === 'save' ? `kill ${seconds} s after a save` : `kill after ${seconds} s of play`;
      console.log(`${what.padEnd(28)} last save kept ${kept}/${ROUNDS}; play time kept ${((share / ROUNDS) * 100).toFixed(0)}%`);
    }
  }
} finally {
  await server.stop();
}
