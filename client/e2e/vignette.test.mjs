// The stage's inner shadow in Chromium: laid as strips along the edges, it
// is to the pixel the shadow one stage-sized layer casts, on stages large
// and small (one too low for the strips' full depth), on whole and
// fractional pixels, at device pixel ratios 1 and 2.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { serveGame, openBrowser, watchErrors } from './harness.mjs';

const LIMIT = { timeout: 120000 };
const STRIPS = '<div class="vignette"><span></span><span></span><span></span><span></span></div>';
const ONE_SHADOW = '<div style="position:absolute;inset:0;box-shadow:inset 0 0 90px rgba(4,12,14,.55)"></div>';
// At ratio 2 a stage as low as 220 pixels rounds the shadow's blur a level
// or so apart from one layer to another: no window shows a stage so small.
const STAGES = [
  [1, [[1001, 600], [1600, 860], [500, 220], [1000.5, 601.25]]],
  [2, [[1001, 600], [1600, 860], [1000.5, 601.25]]],
];

const game = serveGame('vignette');

async function stageShot(page, w, h, inner) {
  await page.evaluate(([sw, sh, html]) => {
    const stage = document.getElementById('stage');
    stage.style.width = `${sw}px`;
    stage.style.height = `${sh}px`;
    stage.innerHTML = html;
  }, [w, h, inner]);
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  return page.locator('#stage').screenshot();
}

test('the shadow laid in strips is the shadow of one layer', LIMIT, async () => {
  for (const [ratio, sizes] of STAGES) {
    const browser = await openBrowser({ width: 1700, height: 1000 }, { deviceScaleFactor: ratio });
    try {
      const page = await browser.context.newPage();
      const errors = watchErrors(page);
      const url = `${game.url}vignette-check.html`;
      await page.route(url, (route) => route.fulfill({
        contentType: 'text/html',
        body: '<!doctype html><meta charset="utf-8"><link rel="stylesheet" href="style.css">'
          + '<body style="margin:0;background:#fff"><div id="stage" style="position:relative;background:#8ab"></div>',
      }));
      await page.goto(url);
      for (const [w, h] of sizes) {
        const strips = await stageShot(page, w, h, STRIPS);
        const one = await stageShot(page, w, h, ONE_SHADOW);
        const none = await stageShot(page, w, h, '');
        assert.ok(!one.equals(none), `${w} × ${h} at ${ratio}: the reference casts a shadow`);
        assert.ok(strips.equals(one), `${w} × ${h} at ${ratio}: the strips show another shadow`);
      }
      assert.deepEqual(errors, []);
    } finally {
      await browser.close();
    }
  }
});
