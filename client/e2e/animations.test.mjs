// The motion book in a real browser: its cards, counters and playback controls.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startServer, openBrowser } from './harness.mjs';

let server;
let session;
let browser;
let base;

before(async () => {
  server = await startServer();
  base = server.url;
  session = await openBrowser();
  browser = session.context;
});

after(async () => {
  await session?.close();
  await server?.stop();
});

test('the motion book shows ten groups of four cards and steps through their frames', async () => {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(`${base}animations.html`);
  assert.equal(await page.title(), '人物动作册 · 螺湾长夜');
  assert.equal(await page.locator('a[href="./"]').textContent(), '← 回到螺湾');

  const groups = await page.locator('section h2').evaluateAll((hs) => hs.map((h) => h.firstChild.textContent));
  assert.deepEqual(groups, ['行走', '冲刺', '砍树', '挖矿', '拾取', '长矛攻击', '徒手攻击', '站立', '受伤', '倒下']);
  const labels = await page.locator('section').first().locator('figcaption span:first-child').allTextContents();
  assert.deepEqual(labels, ['正面 · 向下', '背面 · 向上', '右侧 · 向右', '左侧 · 向左']);
  assert.equal(await page.locator('canvas').count(), 40);
  // Once the atlas is in, every card shows a hero, and the left-facing card
  // is the right-facing one mirrored.
  await page.waitForFunction(() => {
    const c = document.querySelectorAll('canvas')[0];
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    return d.some((v, i) => i % 4 === 3 && v > 0);
  });
  await page.locator('#playBtn').click();
  const mirrored = await page.evaluate(() => {
    const [, , right, left] = [...document.querySelectorAll('section')[7].querySelectorAll('canvas')];
    const a = right.getContext('2d').getImageData(0, 0, 160, 128).data;
    const b = left.getContext('2d').getImageData(0, 0, 160, 128).data;
    let drawn = 0;
    for (let y = 0; y < 128; y++) {
      for (let x = 0; x < 160; x++) {
        const i = (y * 160 + x) * 4, j = (y * 160 + (159 - x)) * 4;
        if (a[i + 3] !== b[j + 3]) return -1;
        if (a[i + 3]) drawn++;
      }
    }
    return drawn;
  });
  assert.ok(mirrored > 100, `mirrored idle cards (${mirrored})`);
  await page.locator('#playBtn').click();
  assert.equal(await page.locator('#speed').inputValue(), '1');

  const play = page.locator('#playBtn');
  assert.equal(await play.textContent(), '暂停播放');
  await play.click();
  assert.equal(await play.textContent(), '继续播放');
  const frozen = await page.locator('.count').allTextContents();
  await page.waitForTimeout(300);
  assert.deepEqual(await page.locator('.count').allTextContents(), frozen);

  // Stepping moves every card on by one frame, wrapping at its count.
  await page.locator('#stepBtn').click();
  const stepped = await page.locator('.count').allTextContents();
  stepped.forEach((text, i) => {
    const [frame, n] = frozen[i].split(' / ').map(Number);
    assert.equal(text, `${(frame % n) + 1} / ${n}`);
  });
  assert.equal(await play.textContent(), '继续播放');

  // Playing again moves the walk cards within a second.
  await play.click();
  await page.locator('#speed').selectOption('1.5');
  const before = await page.locator('.count').first().textContent();
  await page.waitForFunction((t) => document.querySelector('.count').textContent !== t, before, { timeout: 2000 });
  assert.deepEqual(errors, []);
  await page.close();
});
