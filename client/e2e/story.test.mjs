// The story in Chromium: the prologue of a new adventure, a fall and the two
// ways on, a repaired beacon through to the last homecoming page, and the
// passing ship summoned from the keyboard.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { openBrowser, watchErrors, titleReady, serveGame, AUTO_SAVE } from './harness.mjs';

const LIMIT = { timeout: 360000 };
const WAIT = { timeout: 20000 };

const game = serveGame('story');

async function withGame(fn) {
  const browser = await openBrowser();
  try {
    const page = await browser.context.newPage();
    const errors = watchErrors(page);
    await page.goto(game.url);
    await titleReady(page);
    await fn(page);
    // The streamed music track is cut off by reloads and scene changes.
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
}

const text = (page, sel) => page.$eval(sel, (el) => el.textContent.trim());
const shown = (page, sel) => page.$eval(sel, (el) => !el.hidden && el.getClientRects().length > 0);
const stored = (page) => page.evaluate((k) => JSON.parse(localStorage.getItem(k)), AUTO_SAVE);
const shot = (page, name) => page.screenshot({ path: join(game.review, `${name}.png`) });
const modalHas = (page, words) => page.waitForFunction(
  (w) => !document.getElementById('modalOverlay').hidden && document.getElementById('modal').textContent.includes(w),
  words, WAIT,
);
// Story pictures decoded, so a screenshot shows them.
const picturesLoaded = (page) => page.waitForFunction(
  () => [...document.querySelectorAll('#modal img')].every((i) => i.complete && i.naturalWidth > 0), null, WAIT,
);

// A new run, its prologue skipped, saved, then changed and continued.
async function preparedRun(page, change) {
  await page.click('#startBtn');
  await page.click('#prologueSkip');
  await page.keyboard.press('p');
  await page.click('#saveExit');
  await page.evaluate(([k, src]) => {
    const G = JSON.parse(localStorage.getItem(k));
    new Function('G', src)(G);
    localStorage.setItem(k, JSON.stringify(G));
  }, [AUTO_SAVE, `(${change})(G)`]);
  await page.reload();
  await titleReady(page);
  await page.click('#continueBtn');
}

test('a new adventure opens with the prologue; its pages, and skipping it', LIMIT, () => withGame(async (page) => {
  await page.click('#startBtn');
  await modalHas(page, '最后一盏船灯，消失在风暴里。');
  assert.equal(await text(page, '.story-count'), '01 / 03');
  assert.equal(await text(page, '.story-top'), '序章 · 潮水送来的人01 / 03');
  assert.equal(await page.$eval('#prologuePrev', (b) => [b.disabled, b.title].join()), 'true,已是第一幕');
  assert.equal(await page.$eval('.story-dots', (d) => d.getAttribute('aria-label')), '第 1 幕，共三幕');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'prologueNext');
  const pages = [];
  for (let i = 0; i < 3; i++) {
    await picturesLoaded(page);
    await shot(page, `prologue-${i + 1}`);
    pages.push([await text(page, '.story-chapter'), await text(page, '#prologueNext')]);
    await page.click('#prologueNext');
  }
  assert.deepEqual(pages, [
    ['01 / 暴风断航', '继续故事 →'],
    ['02 / 雾中醒来', '继续故事 →'],
    ['03 / 回家的微光', '拾起背包，开始求生 →'],
  ]);
  assert.equal(await shown(page, '#modalOverlay'), false, 'the last page starts play');
  assert.equal(await text(page, '#peekCount'), '当前目标 · 01 / 12');
  assert.equal(await text(page, '#peekDetail'), '木材 0/8 · 石头 0/5');

  await page.click('#restartBtn');
  await page.click('#confirmRestart');
  await modalHas(page, '序章 · 潮水送来的人');
  await page.click('#prologueNext');
  await page.click('#prologuePrev');
  assert.equal(await text(page, '.story-count'), '01 / 03');
  await page.click('#prologueSkip');
  assert.equal(await shown(page, '#modalOverlay'), false);

  // The field guide from the pause dialog, on a chosen section.
  await page.keyboard.press('p');
  await page.click('#pauseGuide');
  await modalHas(page, '从一簇火，到一片群岛');
  assert.equal(await page.$$eval('[data-guide]', (t) => t.length), 6);
  await page.click('[data-guide="records"]');
  await modalHas(page, '每一段旅程，都值得留下');
  assert.equal(await page.$eval('[data-guide="records"]', (t) => t.getAttribute('aria-selected')), 'true');
  assert.deepEqual(await page.$eval('.guide-manual a', (a) => [a.textContent, a.getAttribute('href'), a.target, a.rel]),
    ['阅读完整版说明书 ↗', 'manual.html', '_blank', 'noopener noreferrer']);
  await shot(page, 'guide');
  // Paging through the sections leaves the dialog and its topic buttons where
  // they are, so the next click lands on the topic the player sees.
  const frame = () => page.evaluate(() => [document.getElementById('modal'), ...document.querySelectorAll('[data-guide]')]
    .map((el) => { const r = el.getBoundingClientRect(); return [r.top, r.height]; }));
  const first = await frame();
  for (const id of await page.$$eval('[data-guide]', (t) => t.map((b) => b.dataset.guide))) {
    await page.click(`[data-guide="${id}"]`);
    assert.equal(await page.$eval(`[data-guide="${id}"]`, (t) => t.getAttribute('aria-selected')), 'true');
    assert.deepEqual(await frame(), first, id);
    // Every page fits: its way back stays in sight, and a page taller than
    // the box scrolls inside it to its last line.
    assert.deepEqual(await page.evaluate(() => {
      const box = document.getElementById('modal').getBoundingClientRect();
      const back = document.querySelector('.guide-dialog .dialog-actions .primary').getBoundingClientRect();
      const body = document.querySelector('.guide-dialog .dialog-body');
      body.scrollTop = body.scrollHeight;
      const end = body.querySelector('.guide-manual').getBoundingClientRect();
      const seen = body.getBoundingClientRect();
      const within = (r, b) => r.top >= b.top - 1 && r.bottom <= b.bottom + 1;
      const shown = { back: within(back, box) && back.bottom <= innerHeight, end: within(end, seen) };
      body.scrollTop = 0;
      return shown;
    }), { back: true, end: true }, id);
    await shot(page, `guide-${id}`);
  }
}));

test('a fall at night: the defeat dialog, waking at camp poorer, and starting over', LIMIT, () => withGame(async (page) => {
  await preparedRun(page, (G) => {
    G.time = 190;
    G.p.hp = 0.02;
    G.p.hunger = 0;
    for (const k of Object.keys(G.bag)) G.bag[k] = 0;
    Object.assign(G.bag, { wood: 9, berry: 5, part: 2 });
    G.storage.wood = 7;
    G.visited = ['chest-a'];
    G.stats.gathered = 31;
  });
  await modalHas(page, '先歇一会儿，再出发。');
  const fallen = await stored(page);
  assert.equal(fallen.dead, true);
  assert.deepEqual(await page.$$eval('.end-figure', (fs) => fs.map((f) => f.textContent)),
    ['1生存天数', '31收集物资', '1/3探索遗迹', '0击退野兽']);
  await shot(page, 'defeat');

  await page.click('#recoverBtn');
  await modalHas(page, '你已在营地醒来');
  assert.match(await text(page, '#modal'), /本次共损失 8 份物资。/);
  assert.deepEqual(await page.$$eval('.loss-table tbody tr', (rs) => rs.map((r) => r.textContent.trim())),
    ['木材−54', '浆果−32']);
  await shot(page, 'recovery-report');
  const woke = await stored(page);
  assert.deepEqual([woke.dead, woke.bag.wood, woke.bag.berry, woke.bag.part, woke.storage.wood], [false, 4, 2, 2, 7]);
  assert.deepEqual([woke.p.hp, woke.p.hunger, woke.stats.deaths, woke.area], [75, 60, 1, 'home']);
  await page.click('text=我知道了，继续冒险');
  assert.equal(await shown(page, '#modalOverlay'), false);

  // A second fall; this time a new adventure, which opens the prologue.
  await page.keyboard.press('p');
  await page.click('#saveExit');
  await page.evaluate((k) => {
    const G = JSON.parse(localStorage.getItem(k));
    G.dead = true;
    G.deathDelay = 0;
    localStorage.setItem(k, JSON.stringify(G));
  }, AUTO_SAVE);
  await page.reload();
  await titleReady(page);
  await page.click('#continueBtn');
  await modalHas(page, '先歇一会儿，再出发。');
  await page.click('#newAfterEnd');
  await page.click('#confirmRestart');
  await modalHas(page, '序章 · 潮水送来的人');
  assert.equal((await stored(page)).dead, false);
}));

test('a repaired beacon on day 5: rescue and the homecoming to its last page', LIMIT, () => withGame(async (page) => {
  await preparedRun(page, (G) => {
    G.time = 4 * 240 + 60;
    G.dayAnnounced = 5;
    G.p.x = 900;
    G.p.y = 1428;
    G.build.bench = true;
    Object.assign(G.bag, { wood: 18, stone: 12, ore: 6, part: 3, prism: 1, lens: 1 });
    G.progress.cave = true;
  });
  await page.keyboard.press('e');
  await modalHas(page, '海岸求救信标');
  await shot(page, 'beacon-broken');
  await page.click('#repairBtn');
  assert.equal(await text(page, '#toast'), '信标亮了！按 E 呼叫救援');
  await page.keyboard.press('e');
  await modalHas(page, '海上有了船影。你想回家吗？');
  await shot(page, 'beacon-ready');
  await page.click('#stayIsland');
  await modalHas(page, '还没准备好，也没有关系。');
  await page.click('text=今天，先好好生活 →');
  assert.equal(await text(page, '#peekTitle'), '按自己的节奏，继续生活');

  await page.keyboard.press('e');
  await page.click('#rescueBtn');
  await modalHas(page, '这一次，海面传来了回答。');
  assert.equal(await text(page, '#pauseBtn'), '✦ 归家纪念');
  const nexts = [];
  for (let step = 0; step < 6; step++) {
    await page.waitForFunction((s) => document.querySelector('#modal .story-count')?.textContent === `0${s + 1} / 06`, step, WAIT);
    await page.waitForFunction(() => {
      const sheet = document.querySelector('.epilogue-sheet');
      return !sheet || getComputedStyle(sheet).backgroundImage.includes('ending/');
    }, null, WAIT);
    await picturesLoaded(page);
    await page.waitForTimeout(300);
    await shot(page, `homecoming-${step + 1}`);
    nexts.push(await text(page, '#endingNext'));
    if (step === 3) {
      // A reload in the middle reopens the same page, with no second rescue.
      const before = (await stored(page)).homecoming;
      await page.reload();
      await titleReady(page);
      assert.equal(await text(page, '#continueBtn'), '归家纪念→');
      await page.click('#continueBtn');
      await modalHas(page, '原来，平凡的日子也会发光。');
      assert.deepEqual((await stored(page)).homecoming, before);
    }
    if (step === 4) {
      const receipt = await text(page, '.epilogue-paper');
      assert.match(receipt, /岛上时光4 天 6 时 \d+ 分/);
      assert.match(receipt, /踏足区域2 \/ 6/);
      assert.match(receipt, /走过的地方：螺湾 · 深岩矿洞/);
      assert.match(receipt, /启程回家\d{4}-\d\d-\d\d \d\d:\d\d:\d\d UTC\+8/);
    }
    await page.click('#endingNext');
  }
  assert.deepEqual(nexts, ['继续故事 →', '继续故事 →', '继续故事 →', '珍藏这段旅程 →', '读一封爸爸的信 →', '回到首页 →']);
  assert.equal(await shown(page, '#startOverlay'), true);
  const done = await stored(page);
  assert.deepEqual([done.won, done.homecoming.completed, done.homecoming.source, done.homecoming.step], [true, true, 'beacon', 5]);
}));

test('the passing ship answers the key sequence, not inside a dialog', LIMIT, () => withGame(async (page) => {
  await preparedRun(page, (G) => {
    G.time = 300;
  });
  await page.keyboard.press('p');
  await page.keyboard.type('lunghorn', { delay: 40 });
  assert.doesNotMatch(await text(page, '#modal'), /雾里，有一艘船经过。/);
  await page.keyboard.press('p');
  await page.keyboard.type('lunghorn', { delay: 40 });
  await modalHas(page, '雾里，有一艘船经过。');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'shipRescue');
  await shot(page, 'passing-ship');
  await page.click('#shipStay');
  assert.equal(await text(page, '#toast'), '你决定再留一阵子。海上的机会，还会再来。');
  await page.keyboard.type('lunghorn', { delay: 40 });
  await modalHas(page, '雾里，有一艘船经过。');
  await page.keyboard.press('Enter');
  await modalHas(page, '你举起火光，海上有了回应。');
  const G = await stored(page);
  assert.deepEqual([G.won, G.repaired, G.homecoming.source], [true, false, 'passing-ship']);
}));
