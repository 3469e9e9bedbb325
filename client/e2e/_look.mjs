import { startServer, openBrowser, watchErrors } from './harness.mjs';
const server = await startServer();
const browser = await openBrowser();
const page = await browser.context.newPage();
const errors = watchErrors(page);
const ready = (id) => page.waitForFunction((w) => { const b = document.getElementById(w); return b && !b.hidden && !b.disabled; }, id, { timeout: 60000 });
const shot = (n) => page.screenshot({ path: `/tmp/play/${n}.png` });
try {
  await page.goto(server.url);
  await ready('startBtn');
  await shot('l0-title');
  await page.click('#startBtn');
  await page.waitForTimeout(1500);
  await shot('l1-after-start');
  // go through whatever story pages appear
  for (let i = 0; i < 5; i++) {
    const btn = await page.$('.modal-content .dialog-btn.primary, .modal-content .primary');
    if (!btn) break;
    await btn.click({ timeout: 120000 }); await page.waitForTimeout(700);
  }
  await shot('l2-play');
  await page.keyboard.press('b'); await page.waitForTimeout(800);
  await shot('l3-bag');
  await page.keyboard.press('c'); await page.waitForTimeout(800);
  await shot('l4-craft');
} catch (e) { console.log('ERR', e.message.split('\n')[0]); }
console.log(errors);
await browser.close(); await server.stop();
