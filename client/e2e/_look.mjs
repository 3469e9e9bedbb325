import { startServer, openBrowser, watchErrors } from './harness.mjs';
const server = await startServer();
const browser = await openBrowser();
const page = await browser.context.newPage();
const errors = watchErrors(page);
const shot = (n) => page.screenshot({ path: `/tmp/play/${n}.png` });
try {
  await page.goto(server.url);
  await page.waitForFunction(() => !document.getElementById('startBtn').disabled, null, { timeout: 90000 });
  await page.click('#startBtn', { force: true });
  await page.waitForSelector('.story-buttons', { timeout: 60000 });
  const skip = await page.$$('.story-buttons .dialog-btn');
  await skip[1].click({ force: true });
  await page.waitForFunction(() => document.getElementById('modalOverlay').hidden, null, { timeout: 60000 });
  await page.waitForTimeout(3000);
  await shot('l2-play');
  await page.keyboard.press('b'); await page.waitForTimeout(4000);
  await shot('l3-bag');
  await page.keyboard.press('c'); await page.waitForTimeout(4000);
  await shot('l4-craft');
} catch (e) { console.log('ERR', e.message.split('\n')[0]); }
console.log(errors);
await browser.close(); await server.stop();
