// The page around the game in Chromium: the manual as a static page, the
// footer's UTC+8 clock, the cards kept apart at phone, tablet and wide sizes,
// and the sound dialog with its stored settings and its failure lines.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { startServer, watchErrors, CHROMIUM_ARGS } from './harness.mjs';

const LIMIT = { timeout: 120000 };
const REVIEW = join(process.cwd(), '..', 'build', 'review', 'layout');
const AUDIO_KEY = 'conch-cove-audio-v1';

let server;
let browser;

before(async () => {
  server = await startServer();
  browser = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: true, args: CHROMIUM_ARGS });
  mkdirSync(REVIEW, { recursive: true });
});

after(async () => {
  await browser?.close();
  await server?.stop();
});

// A fresh context (its own storage) for each use.
async function withPage(options, fn) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 }, ...options });
  try {
    const page = await context.newPage();
    const errors = watchErrors(page);
    return await fn(page, errors, context);
  } finally {
    await context.close();
  }
}

async function startRun(page) {
  await page.goto(server.url);
  await page.waitForFunction(() => !document.getElementById('startBtn').disabled, null, { timeout: 20000 });
  await page.click('#startBtn');
  await page.click('#prologueSkip');
  await page.waitForFunction(() => document.getElementById('startOverlay').hidden);
}

test('the manual: no scripts, every contents link lands, links home, prints, fits a phone', LIMIT, () => withPage({}, async (page, errors) => {
  await page.addInitScript(() => {
    window.printRequests = 0;
    window.print = () => {
      window.printRequests += 1;
    };
  });
  await page.goto(`${server.url}manual.html`);
  assert.equal(await page.title(), '游戏说明书 · 螺湾长夜');
  assert.equal(await page.locator('script').count(), 0);
  // The print button's request is the one inline handler on the page.
  const handlers = await page.evaluate(() => [...document.querySelectorAll('*')]
    .flatMap((el) => [...el.attributes].filter((a) => a.name.startsWith('on')).map((a) => `${el.textContent.trim()}|${a.value}`)));
  assert.deepEqual(handlers, ['打印 / 存为PDF|window.print()']);
  await page.click('.manual-print');
  assert.equal(await page.evaluate(() => window.printRequests), 1);

  assert.equal(await page.locator('.manual-section').count(), 21);
  const regions = page.locator('.table-wrap[role="region"][tabindex="0"][aria-label="参考表格，可横向滚动"] table');
  // The controls section has a gamepad table after the keyboard one.
  assert.equal(await regions.count(), 23);
  assert.deepEqual(await page.locator('a[href="./"]').allTextContents().then((t) => t.map((s) => s.trim())), ['螺湾长夜玩家说明书 · V4', '游戏首页 ↗']);
  assert.ok(await page.locator('#\\30 5-生命精神与天气').count());

  // Every contents link lands on its heading, visible below the sticky header.
  const targets = await page.locator('.manual-nav a').evaluateAll((as) => as.map((a) => a.getAttribute('href')));
  assert.equal(targets.length, 21);
  for (const href of [targets[0], targets[7], targets[16]]) {
    await page.evaluate((h) => {
      document.documentElement.style.scrollBehavior = 'auto';
      document.querySelector(`a[href="${h}"]`).click();
    }, href);
    const [top, header] = await page.evaluate((h) => [
      document.getElementById(decodeURIComponent(h.slice(1))).getBoundingClientRect().top,
      document.querySelector('.manual-header').getBoundingClientRect().bottom,
    ], href);
    assert.ok(top >= header && top < header + 120, `${href}: heading at ${top}, header ends at ${header}`);
  }
  for (const href of targets) assert.equal(await page.locator(`[id="${href.slice(1)}"]`).count(), 1, href);

  // Tab first reaches the skip link, which moves focus into the content.
  await page.goto(`${server.url}manual.html`);
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.textContent), '跳到说明书正文');
  await page.keyboard.press('Enter');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'manual-content');

  // On a phone the tables scroll inside their regions, never the page.
  await page.setViewportSize({ width: 375, height: 800 });
  assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), 375);
  assert.ok(await page.locator('.table-wrap').first().evaluate((el) => el.scrollWidth > el.clientWidth));
  assert.equal(await page.locator('.manual-home').isVisible(), false);
  await page.screenshot({ path: join(REVIEW, 'manual-375.png') });
  // The game's storage is none of the manual's business.
  assert.equal(await page.evaluate(() => localStorage.length), 0);
  assert.deepEqual(errors, []);
}));

test('the footer clock reads UTC+8 across midnight in any zone, beside a quoted line', LIMIT, () => withPage({ timezoneId: 'America/New_York' }, async (page, errors) => {
  await page.clock.install({ time: new Date(Date.UTC(2026, 9, 25, 15, 50, 0)) });
  await page.goto(server.url);
  await page.clock.pauseAt(new Date(Date.UTC(2026, 9, 25, 15, 59, 58)));
  const clock = page.locator('#footerClock');
  await page.clock.runFor(1000);
  assert.equal(await clock.textContent(), '2026-10-25 23:59:59 UTC+8');
  await page.clock.runFor(2000);
  assert.equal(await clock.textContent(), '2026-10-26 00:00:01 UTC+8');
  // The rotation itself is timed in the unit tests; here the line is shown quoted.
  assert.match(await page.locator('#footerQuote').textContent(), /^“.+”$/);
  assert.equal(await page.locator('.footer-note').textContent().then((t) => t.startsWith('一座小岛，一场属于你的冒险。')), true);
  assert.match(await page.locator('.footer-credit').textContent(), /版本号：20261025 · V4$/);
  assert.deepEqual(errors, []);
}));

// Every visible card of the play area, with the journal opened and a hint
// and a long toast showing.
test('a reader who asks for less transparency gets solid cards without blur', LIMIT, () => withPage({}, async (page, errors, context) => {
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setEmulatedMedia', { features: [{ name: 'prefers-reduced-transparency', value: 'reduce' }] });
  await page.goto(server.url);
  await page.waitForFunction(() => !document.getElementById('startBtn').disabled, null, { timeout: 20000 });
  const look = await page.evaluate(() => ['.time-card', '.title-card', '#modalOverlay'].map((sel) => {
    const s = getComputedStyle(document.querySelector(sel));
    return [sel, s.backdropFilter, s.backgroundColor];
  }));
  assert.deepEqual(look, [
    ['.time-card', 'none', 'rgb(16, 35, 32)'],
    ['.title-card', 'none', 'rgb(13, 26, 26)'],
    ['#modalOverlay', 'none', 'rgba(5, 12, 13, 0.72)'],
  ]);
  assert.deepEqual(errors, []);
}));

// Until the art is in, the scene is one flat colour and the cards skip the
// blur; the art's arrival gives it back where a GPU draws the page.
test('the cards blur the scene only once the art is in', LIMIT, () => withPage({}, async (page, errors) => {
  let release;
  const held = new Promise((r) => { release = r; });
  await page.route('**/assets/motion/atlas.png*', async (route) => {
    await held;
    await route.continue();
  });
  await page.goto(server.url, { waitUntil: 'domcontentloaded' });
  const waiting = await page.evaluate(() => [document.documentElement.classList.contains('art-loading'),
    getComputedStyle(document.querySelector('.time-card')).backdropFilter, document.getElementById('startBtn').disabled]);
  assert.deepEqual(waiting, [true, 'none', true]);
  release();
  await page.waitForFunction(() => !document.getElementById('startBtn').disabled, null, { timeout: 20000 });
  assert.equal(await page.evaluate(() => document.documentElement.classList.contains('art-loading')), false);
  // This browser draws without a GPU: its cards were solid from the first
  // frame, before any slow frame could give it away.
  assert.deepEqual(await page.evaluate(() => [document.documentElement.classList.contains('solid-glass'),
    sessionStorage.getItem('conch-cove-solid-glass')]), [true, '1']);
  assert.deepEqual(errors, []);
}));

const CARDS = ['.time-card', '#questPeek', '#weatherNotice', '.field-actions', '.mini-card', '.zoom-controls', '#location',
  '#interactHint', '#toast', '.bottom-panel', '#joystick', '.touch-buttons', '#buildStatus'];

async function cardBoxes(page, selectors) {
  return page.evaluate((sel) => sel.flatMap((q) => {
    const el = document.querySelector(q);
    if (!el || el.closest('[hidden]') || getComputedStyle(el).display === 'none' || getComputedStyle(el).visibility === 'hidden') return [];
    const r = el.getBoundingClientRect();
    return r.width > 0 && r.height > 0 ? [{ q, left: r.left, top: r.top, right: r.right, bottom: r.bottom }] : [];
  }), selectors);
}

function overlaps(boxes) {
  const found = [];
  for (let i = 0; i < boxes.length; i++) {
    for (let j = i + 1; j < boxes.length; j++) {
      const a = boxes[i];
      const b = boxes[j];
      if (a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom) found.push(`${a.q} × ${b.q}`);
    }
  }
  return found;
}

const SIZES = [
  { name: 'phone-390x844', viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true, touch: true },
  { name: 'tablet-768x1024', viewport: { width: 768, height: 1024 } },
  { name: 'wide-1920x1080', viewport: { width: 1920, height: 1080 } },
  { name: 'phone-sideways-667x375', viewport: { width: 667, height: 375 }, hasTouch: true, isMobile: true, touch: true },
];

for (const size of SIZES) {
  test(`at ${size.name} no card covers another`, LIMIT, () => withPage({ viewport: size.viewport, hasTouch: size.hasTouch, isMobile: size.isMobile }, async (page, errors) => {
    await startRun(page);
    // The first steps toast is up; add a hint and a notice as play would.
    await page.evaluate(() => {
      document.getElementById('interactHint').innerHTML = '<kbd>E</kbd> 登岸 · 风暴遗址';
      document.getElementById('weatherNotice').textContent = '天气预报 · 午后降雨，准备好木材';
    });
    await page.waitForFunction(() => document.getElementById('toast').classList.contains('show'));
    await page.waitForTimeout(400); // the measured edges settle after one layout pass
    const stage = await page.locator('#playStage').boundingBox();
    const boxes = await cardBoxes(page, CARDS);
    const shown = boxes.map((b) => b.q);
    for (const must of ['.time-card', '.field-actions', '#toast', '#interactHint', '.bottom-panel']) assert.ok(shown.includes(must), `${must} shown`);
    assert.equal(shown.includes('#joystick') && shown.includes('.touch-buttons'), Boolean(size.touch), 'touch controls only on touch phones');
    assert.deepEqual(overlaps(boxes), []);
    for (const b of boxes) {
      assert.ok(b.left >= stage.x - 0.5 && b.right <= stage.x + stage.width + 0.5 && b.top >= stage.y - 0.5
        && b.bottom <= stage.y + stage.height + 0.5, `${b.q} inside the play area`);
    }
    await page.screenshot({ path: join(REVIEW, `${size.name}.png`) });

    // The journal takes its place without covering the cards around it.
    await page.evaluate(() => {
      document.getElementById('journalPanel').hidden = false;
      // A journal full of items: it grows to its limit and scrolls inside.
      document.getElementById('tabContent').innerHTML = '<div style="height: 2000px"></div>';
      document.getElementById('playStage').classList.add('journal-open');
    });
    await page.waitForTimeout(300);
    const room = (await page.locator('#journalPanel').boundingBox()).height;
    assert.ok(room >= 150, `the journal keeps room to work in: ${room}`);
    const withJournal = await cardBoxes(page, [...CARDS, '#journalPanel']);
    assert.deepEqual(overlaps(withJournal), []);
    await page.screenshot({ path: join(REVIEW, `${size.name}-journal.png`) });
    assert.deepEqual(errors, []);
  }));
}

const audioValue = (page, key) => page.locator(`#audio-value-${key}`).textContent();

test('sound dialog: settings kept after a reload, garbage stored settings fall back', LIMIT, () => withPage({}, async (page, errors) => {
  await startRun(page);
  assert.equal(await page.locator('#soundBtn').textContent(), '♪ 声音');
  await page.click('#soundBtn');
  assert.equal(await page.locator('.audio-dialog .dialog-title').textContent(), '岛屿的声音');
  assert.equal(await page.locator('#soundBtn').getAttribute('aria-expanded'), 'true');
  assert.equal(await audioValue(page, 'music'), '28%');
  await page.locator('#audio-music').fill('55');
  assert.equal(await audioValue(page, 'music'), '55%');
  await page.locator('[data-audio-toggle="effectsEnabled"]').uncheck();
  await page.locator('[data-audio-toggle="musicEnabled"]').uncheck();
  assert.equal(await page.locator('#audioStatus').textContent(), '背景音乐已关闭。');
  assert.equal(await page.locator('#soundBtn').textContent(), '♪ 静音');
  const stored = JSON.parse(await page.evaluate((k) => localStorage.getItem(k), AUDIO_KEY));
  assert.deepEqual(stored, { musicEnabled: false, effectsEnabled: false, music: 0.55, effects: 0.7, ambience: 0.5 });
  await page.click('.audio-dialog [data-close]');
  assert.equal(await page.locator('#soundBtn').getAttribute('aria-expanded'), 'false');

  await page.reload();
  await page.waitForFunction(() => !document.getElementById('startBtn').disabled || !document.getElementById('continueBtn').disabled);
  assert.equal(await page.locator('#soundBtn').textContent(), '♪ 静音');
  await page.click('#soundBtn');
  assert.equal(await audioValue(page, 'music'), '55%');
  assert.equal(await page.locator('[data-audio-toggle="musicEnabled"]').isChecked(), false);

  await page.evaluate((k) => localStorage.setItem(k, '{"music":"loud","effects":7,"musicEnabled":"yes"'), AUDIO_KEY);
  await page.reload();
  await page.click('#soundBtn');
  assert.equal(await audioValue(page, 'music'), '28%');
  assert.equal(await audioValue(page, 'effects'), '70%');
  assert.equal(await page.locator('[data-audio-toggle="musicEnabled"]').isChecked(), true);
  // A reload cuts the streaming music short; that is the browser's doing.
  assert.deepEqual(errors, []);
}));

test('without audio support the game plays on and the dialog says why', LIMIT, () => withPage({}, async (page, errors) => {
  await page.addInitScript(() => {
    delete window.AudioContext;
    delete window.webkitAudioContext;
  });
  await startRun(page);
  await page.keyboard.down('d');
  await page.waitForTimeout(400);
  await page.keyboard.up('d');
  await page.click('#soundBtn');
  assert.equal(await page.locator('#audioStatus').textContent(), '当前环境暂不支持声音，游戏仍可正常游玩。');
  assert.equal(await page.locator('#soundBtn').getAttribute('data-music-state'), 'unavailable');
  await page.locator('#audio-effects').fill('20');
  assert.equal(await audioValue(page, 'effects'), '20%');
  await page.click('.audio-dialog [data-close]');
  await page.click('#saveBtn');
  assert.deepEqual(errors, []);
}));
