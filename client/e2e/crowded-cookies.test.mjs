// Another program's page on localhost fills the cookie jar that every port of
// localhost shares, and sends the game a fetch with a long header name: the
// launcher must go on serving, and the game must load with the jar as it is.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { startServer, openBrowser, watchErrors } from './harness.mjs';

// Generous: two pages load on a machine that may be busy; these only guard against a hang.
const LIMIT = { timeout: 180000 };
const WAIT = { timeout: 60000 };
const COOKIES = 20;
const COOKIE_BYTES = 4090; // name and value together stay within a browser's 4 KB a cookie

let game;
let neighbour;
let browser;

// The other program: one page that sets its cookies and calls the game.
const NEIGHBOUR_PAGE = `<!doctype html><meta charset="utf-8"><script>
  for (let i = 0; i < ${COOKIES}; i++) {
    const name = 'c' + i;
    document.cookie = name + '=' + 'v'.repeat(${COOKIE_BYTES} - name.length) + '; path=/; max-age=3600';
  }
  window.callGame = () => fetch(new URL('__conch_cove_health__', location.hash.slice(1)), {
    headers: { ['x-' + 'h'.repeat(70000)]: '1' },
  }).then((r) => 'answered ' + r.status, (e) => 'failed: ' + e.message);
</script>`;

before(async () => {
  game = await startServer();
  neighbour = createServer((req, res) => res.end(NEIGHBOUR_PAGE));
  await new Promise((resolve) => neighbour.listen(0, '127.0.0.1', resolve));
  browser = await openBrowser();
}, LIMIT);

after(async () => {
  await browser?.close();
  await game?.stop();
  neighbour?.close();
}, LIMIT);

test('a crowded localhost cookie jar and a long preflight leave the game loading and served', LIMIT, async () => {
  const other = await browser.context.newPage();
  await other.goto(`http://localhost:${neighbour.address().port}/#${game.url}`, WAIT);
  // The page sets them at once, the browser stores them a little later.
  let jar = [];
  for (const until = Date.now() + 10000; jar.length < COOKIES && Date.now() < until; await other.waitForTimeout(100))
    jar = (await browser.context.cookies(game.url)).filter((c) => c.domain === 'localhost');
  assert.equal(jar.length, COOKIES, 'the neighbour set its cookies for localhost');

  const page = await browser.context.newPage();
  const errors = watchErrors(page);
  await page.goto(game.url, WAIT);
  await page.waitForFunction(() => !document.getElementById('startBtn').disabled, null, WAIT);
  assert.ok((await page.evaluate(() => document.cookie.length)) > COOKIES * (COOKIE_BYTES - 10),
    'the game page carries the whole jar');

  // The preflight cannot succeed (it is refused, or the browser will not send
  // it); the game is served all the same, the jar still going with every request.
  assert.match(await other.evaluate(() => window.callGame()), /^failed/);
  const after = await page.evaluate(async () => {
    const [root, health] = await Promise.all([fetch('./'), fetch('__conch_cove_health__')]);
    return { root: root.status, page: (await root.text()).includes('id="startBtn"'), health: (await health.json()).app };
  });
  assert.deepEqual(after, { root: 200, page: true, health: 'conch-cove' });
  assert.deepEqual(errors, []);
});
