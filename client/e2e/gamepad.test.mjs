// Playing with a gamepad alone in Chromium: a simulated standard pad, from
// the title card through the prologue, gathering, the fire, a tool from the
// crafting tab, a tent, the pause dialog and a save slot, back into the run;
// prompts that follow the device, and a pad pulled out mid-run.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import {
  openBrowser, serveGame, watchErrors, titleReady, storedSave, editSave, newSavedRun, reloadAndContinue, AUTO_SAVE,
} from './harness.mjs';

const LIMIT = { timeout: 180000 };
const game = serveGame('gamepad');

const BTN = { A: 0, B: 1, X: 2, Y: 3, LB: 4, RB: 5, LT: 6, RT: 7, VIEW: 8, START: 9, RS: 11, UP: 12, DOWN: 13, LEFT: 14, RIGHT: 15 };
const DPAD = { up: BTN.UP, down: BTN.DOWN, left: BTN.LEFT, right: BTN.RIGHT };

// The page's navigator reports one standard pad the test moves; it is
// plugged in or out with the browser's own events.
function padScript() {
  const pad = {
    id: 'Test pad (STANDARD GAMEPAD)', index: 0, mapping: 'standard', connected: false, timestamp: 0,
    buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })),
    axes: [0, 0, 0, 0],
    vibrationActuator: {
      type: 'dual-rumble',
      playEffect(type, params) {
        window.testRumbles.push([type, params.duration]);
        return Promise.resolve('complete');
      },
    },
  };
  window.testPad = pad;
  window.testRumbles = [];
  Navigator.prototype.getGamepads = () => [pad.connected ? pad : null, null, null, null];
  window.testPlug = (on) => {
    pad.connected = on;
    const e = new Event(on ? 'gamepadconnected' : 'gamepaddisconnected');
    Object.defineProperty(e, 'gamepad', { value: pad });
    window.dispatchEvent(e);
  };
}

// Each change resolves once the game has polled it: two animation frames
// later, since the game's own frame was requested before ours.
const afterFrames = 'new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)))';
const setButton = (page, i, down) => page.evaluate(([b, d, wait]) => {
  const btn = window.testPad.buttons[b];
  btn.pressed = d;
  btn.value = d ? 1 : 0;
  return eval(wait);
}, [i, down, afterFrames]);

async function press(page, i) {
  await setButton(page, i, true);
  await setButton(page, i, false);
  // What the press opened or moved settles for a frame.
  await page.evaluate(afterFrames);
}

async function hold(page, i, ms) {
  await setButton(page, i, true);
  await page.waitForTimeout(ms);
  await setButton(page, i, false);
}

const stick = (page, x, y) => page.evaluate(([ax, ay, wait]) => {
  window.testPad.axes[0] = ax;
  window.testPad.axes[1] = ay;
  return eval(wait);
}, [x, y, afterFrames]);

const visible = (page, selector) => page.$eval(selector, (el) => el.getClientRects().length > 0);
const focused = (page, selector) => page.evaluate((sel) => !!document.activeElement?.matches(sel), selector);

// Steps the focus with the d-pad toward the element, once it is on the
// page, choosing each step from where the two stand on screen, until it
// holds the focus.
async function focusTo(page, selector) {
  await page.waitForFunction((sel) => document.querySelector(sel), selector);
  for (let step = 0; step < 40; step++) {
    const dir = await page.evaluate((sel) => {
      const target = document.querySelector(sel);
      const at = document.activeElement;
      if (!target) return 'missing';
      if (at === target) return null;
      const t = target.getBoundingClientRect();
      const a = at && at !== document.body ? at.getBoundingClientRect() : null;
      if (!a) return 'down';
      const ty = t.top + t.height / 2;
      const ay = a.top + a.height / 2;
      if (ty > a.bottom) return 'down';
      if (ty < a.top) return 'up';
      return t.left > a.left ? 'right' : 'left';
    }, selector);
    if (dir === null) return;
    assert.notEqual(dir, 'missing', `${selector} is on the page`);
    await press(page, DPAD[dir]);
  }
  assert.fail(`the d-pad never reached ${selector}`);
}

// The stick held until the interaction hint names the thing in reach.
async function walkUntilHint(page, x, y, text) {
  await stick(page, x, y);
  await page.waitForFunction((t) => document.getElementById('interactHint').textContent.includes(t), text, { timeout: 5000 });
  await stick(page, 0, 0);
}

const toastHas = (page, text) => page.waitForFunction(
  (t) => document.getElementById('toast').textContent.includes(t), text, { timeout: 5000 },
);
const modalShown = (page) => page.$eval('#modalOverlay', (o) => !o.hidden);
const shot = (page, name) => page.screenshot({ path: join(game.review, `${name}.png`) });

// Until the closing dialog hands back the run.
const playing = (page) => page.waitForFunction(() => document.getElementById('modalOverlay').hidden, null, { timeout: 5000 });

async function pauseToTitleByPad(page) {
  await press(page, BTN.START);
  await focusTo(page, '#saveExit');
  await press(page, BTN.A);
  await page.waitForFunction(() => !document.getElementById('startOverlay').hidden);
}

// Stocks the run and stands the hero by the camp, where a tent fits a
// step east, with a small tree and a small rock a short walk north, just
// off the camp ground.
const HERO = { x: 1040, y: 880 };
function stockCamp(G, hero) {
  // The home world's list is the one a loaded run plays.
  const list = G.worlds.home.entities;
  const near = (e) => Math.hypot(e.x - hero.x, e.y - 800) < 120;
  const keep = list.filter((e) => !near(e));
  const tree = { ...list.find((e) => e.type === 'tree'), id: 90001, x: hero.x, y: 786, amount: 2, max: 2, ready: 0 };
  const rock = { ...list.find((e) => e.type === 'rock'), id: 90002, x: hero.x + 48, y: 786, amount: 2, max: 2, ready: 0 };
  keep.push(tree, rock);
  G.worlds.home.entities = keep;
  G.entities = keep;
  Object.assign(G.p, hero);
  Object.assign(G.bag, { wood: 26, stone: 9, fiber: 9 });
}

test('a whole first evening with the pad alone, saved to a slot and played on', LIMIT, async () => {
  const browser = await openBrowser();
  try {
    await browser.context.addInitScript(padScript);
    const page = await browser.context.newPage();
    const errors = watchErrors(page);
    await page.goto(game.url);
    await titleReady(page);
    await page.evaluate(() => window.testPlug(true));
    assert.match(await page.$eval('#toast', (t) => t.textContent), /手柄已连接/);

    // The first press wakes the title card's primary button; the next presses it.
    await press(page, BTN.A);
    assert.ok(await focused(page, '#startBtn'));
    assert.ok(await page.evaluate(() => document.documentElement.classList.contains('pad-prompts')));
    await shot(page, 'title-focus');
    await press(page, BTN.A);

    // The prologue, read page by page.
    await page.waitForFunction(() => document.getElementById('prologueNext'));
    for (let i = 0; i < 12 && (await modalShown(page)); i++) {
      assert.ok(await focused(page, '#prologueNext'), 'each page focuses its way on');
      if (i === 1) await shot(page, 'prologue-focus');
      await press(page, BTN.A);
    }
    assert.equal(await modalShown(page), false, 'the prologue ends');

    // Stocked camp fixture: back to the title, the save prepared, continued by pad.
    await pauseToTitleByPad(page);
    await page.evaluate(([k, hero, fn]) => {
      const G = JSON.parse(localStorage.getItem(k));
      new Function('G', 'hero', fn)(G, hero);
      localStorage.setItem(k, JSON.stringify(G));
    }, [AUTO_SAVE, HERO, `(${stockCamp.toString()})(G, hero);`]);
    await page.reload();
    await titleReady(page);
    await page.evaluate(() => window.testPlug(true));
    await press(page, BTN.A);
    assert.ok(await focused(page, '#continueBtn'), 'a kept run offers continuing first');
    await press(page, BTN.A);
    await page.waitForFunction(() => document.getElementById('startOverlay').hidden);

    // The fire from the hotbar: d-pad right to the fuel slot, Y uses it.
    for (let i = 0; i < 7; i++) await press(page, BTN.RIGHT);
    assert.ok(await page.$eval('#hotbar [data-hot="7"]', (b) => b.classList.contains('selected')));
    assert.ok(await visible(page, '#hotbar .selected .pad-cap[data-pad="y"]'));
    await press(page, BTN.Y);
    await toastHas(page, '篝火');

    // A tent: the blueprints on d-pad down, the ghost steered by the stick, A places.
    await press(page, BTN.DOWN);
    assert.ok(await focused(page, '#modal [data-build]'), 'the blueprints offer a blueprint first, not the ×');
    await focusTo(page, '[data-build="tent"]');
    await shot(page, 'blueprint-focus');
    await press(page, BTN.A);
    await page.waitForFunction(() => !document.getElementById('buildStatus').hidden);
    let placed = false;
    for (const [x, y] of [[0, 0], [0, 1], [0, 1], [-1, 0], [-1, 0], [1, 1]]) {
      if (x || y) {
        await stick(page, x, y);
        await page.waitForTimeout(350);
        await stick(page, 0, 0);
      }
      await press(page, BTN.A);
      placed = await toastHas(page, '搭建完成').then(() => true, () => false);
      if (placed) break;
    }
    assert.ok(placed, 'the tent was placed');

    // A stone axe from the journal's crafting tab.
    await press(page, BTN.UP);
    await page.waitForFunction(() => !document.getElementById('journalPanel').hidden);
    await focusTo(page, '#journalPanel [data-tab="craft"]');
    await press(page, BTN.A);
    await focusTo(page, '[data-craft="axe"]');
    await shot(page, 'craft-focus');
    const axeAt = await page.$eval('[data-craft="axe"]', (b) => b.getBoundingClientRect().top);
    await press(page, BTN.A);
    await toastHas(page, '石斧');
    // The rebuilt list keeps the focus where the craft was made.
    const after = await page.evaluate(() => {
      const el = document.activeElement;
      return { inList: !!el?.closest('#tabContent'), top: el?.getBoundingClientRect().top };
    });
    assert.ok(after.inList, 'the focus stays in the recipe list after a craft');
    assert.ok(Math.abs(after.top - axeAt) < 120, `the focus stays near the crafted card (${axeAt} → ${after.top})`);
    // The recipe list scrolls with the focus down to its last button.
    await page.evaluate(() => {
      const open = [...document.querySelectorAll('#tabContent button:not([disabled])')];
      open[open.length - 1].dataset.testLast = '';
    });
    await focusTo(page, '[data-test-last]');
    assert.ok(await page.$eval('#tabContent', (list) => {
      const r = document.querySelector('[data-test-last]').getBoundingClientRect();
      const box = list.getBoundingClientRect();
      return list.scrollTop > 0 && r.top >= box.top - 1 && r.bottom <= box.bottom + 1;
    }), 'the focused recipe is scrolled into view');
    await press(page, BTN.B);
    assert.equal(await page.$eval('#journalPanel', (p) => p.hidden), true, 'B closes the panel');

    // Wood: the stick walks north to the tree, A held gathers; the hint shows the pad's A.
    await walkUntilHint(page, 0, -1, '采集木材');
    assert.ok(await visible(page, '#interactHint .pad-cap[data-pad="a"]'));
    await shot(page, 'pad-prompts');
    await hold(page, BTN.A, 2500);
    // Stone: east to the rock, then A again.
    await walkUntilHint(page, 1, 0, '采集石头');
    await hold(page, BTN.A, 2500);

    // Paused, saved into slot 1 from the pause dialog's saves, and played on.
    await press(page, BTN.START);
    assert.ok(await focused(page, '#modal .primary'), 'the pause dialog focuses its way back');
    for (let i = 0; i < 4; i++) await press(page, BTN.UP);
    assert.ok(await page.evaluate(() => document.getElementById('modal').contains(document.activeElement)),
      'd-pad up keeps to the open dialog');
    await focusTo(page, '#pauseSaves');
    await press(page, BTN.A);
    await focusTo(page, '[data-save-slot="1"]');
    await shot(page, 'saves-focus');
    await press(page, BTN.A);
    await page.waitForFunction((k) => localStorage.getItem(k) !== null, `${AUTO_SAVE}-manual-1`);
    assert.ok(await focused(page, '[data-save-slot="1"]'), 'the focus stays on the slot just saved');
    await press(page, BTN.B);
    await playing(page);
    const before = (await storedSave(page)).p;
    await stick(page, 1, 0);
    await page.waitForTimeout(800);
    await stick(page, 0, 0);

    await pauseToTitleByPad(page);
    const G = await storedSave(page);
    assert.ok(G.p.x > before.x + 10, `the run went on: x ${before.x} → ${G.p.x}`);
    assert.ok(G.build.fire, 'the fire stands');
    assert.ok(G.tools.axe, 'the axe was made');
    assert.equal(G.shelters.length, 1);
    assert.equal(G.shelters[0].type, 'tent');
    const slot = await page.evaluate((k) => JSON.parse(localStorage.getItem(k)), `${AUTO_SAVE}-manual-1`);
    assert.equal(slot.shelters.length, 1, 'the slot holds the run with its tent');
    // 26 wood, 9 stone carried: the tree and rock gave 2 each; fire 8/5, axe 4/3, tent 12 wood.
    assert.deepEqual([G.bag.wood, G.bag.stone], [26 + 2 - 8 - 4 - 12, 9 + 2 - 5 - 3]);
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
});

// A page with the test pad, on a saved run changed by `edit` and continued.
async function padRun(browser, edit) {
  await browser.context.addInitScript(padScript);
  const run = await newSavedRun(browser, game.url);
  await editSave(run.page, edit);
  await reloadAndContinue(run.page);
  return run;
}

const capsShown = (page) => page.evaluate(() => {
  const shown = (sel) => [...document.querySelectorAll(sel)].some((el) => el.getClientRects().length > 0);
  return { pad: shown('.controls-hint .pad-cap'), keys: shown('.controls-hint kbd') };
});
const hp = (page) => page.$eval('#hpValue', (el) => Number(el.textContent));

// Places whose words name a key: whether the pad's glyphs and the key's
// words show in each.
const PROMPTS = ['#survivalWeather', '#torchBtn', '#craftShortcut', '#panelToggle'];
const promptsShown = (page) => page.evaluate((sels) => {
  const shown = (root, sel) => [...root.querySelectorAll(sel)].some((el) => el.getClientRects().length > 0);
  return Object.fromEntries(sels.map((s) => {
    const root = document.querySelector(s);
    return [s, { pad: shown(root, '.pad-cap'), keys: shown(root, 'kbd, .key-word') }];
  }));
}, PROMPTS);
const allPrompts = (pad) => Object.fromEntries(PROMPTS.map((s) => [s, { pad, keys: !pad }]));

test('prompts follow the device, a hurt hero pulses the pad unless muted, a pulled pad pauses', LIMIT, async () => {
  const browser = await openBrowser();
  try {
    // Night away from any fire: ten seconds of dark hurt the hero, then every three.
    const { page, errors } = await padRun(browser, 'G.time = 200; G.torch = 0; G.fuel = 0; G.p.x = 960; G.p.y = 760;');
    // The journal opened and closed once: its button is written anew.
    await page.keyboard.press('b');
    await page.keyboard.press('b');
    assert.deepEqual(await capsShown(page), { pad: false, keys: true });
    assert.deepEqual(await promptsShown(page), allPrompts(false));
    const torchWords = await page.$eval('#survivalWeather', (el) => el.textContent);
    assert.match(torchWords, /T 点燃火把$/);

    await page.evaluate(() => window.testPlug(true));
    await press(page, BTN.LB);
    assert.deepEqual(await capsShown(page), { pad: true, keys: false }, 'the pad\'s glyphs replace the key caps');
    await page.waitForFunction(() => document.documentElement.classList.contains('pad-prompts'));
    assert.deepEqual(await promptsShown(page), allPrompts(true), 'messages naming keys show the pad\'s buttons');
    assert.equal(await page.$eval('#survivalWeather', (el) => el.textContent), torchWords, 'the words stay the same');
    await shot(page, 'pad-prompts-hud');
    // The right stick's press opens the crafting tab, as C does.
    await press(page, BTN.RS);
    await page.waitForFunction(() => !document.getElementById('journalPanel').hidden
      && document.querySelector('.journal-tabs [data-tab="craft"]').classList.contains('active'));
    await press(page, BTN.B);
    await page.waitForFunction(() => window.testRumbles.length > 0, null, { timeout: 20000 });
    assert.deepEqual(await page.evaluate(() => window.testRumbles[0]), ['dual-rumble', 160]);

    await page.keyboard.press('Shift');
    assert.deepEqual(await capsShown(page), { pad: false, keys: true }, 'a key takes the prompts back');

    // Sound muted by pad from the top bar's sound dialog (a slider steps with
    // the d-pad, A flips the switches): the dark still hurts, the pad stays still.
    await press(page, BTN.START);
    await focusTo(page, '#pauseSound');
    await press(page, BTN.A);
    const slider = '#modal input[type="range"]';
    await focusTo(page, slider);
    const level = Number(await page.$eval(slider, (r) => r.value));
    await press(page, BTN.LEFT);
    assert.equal(Number(await page.$eval(slider, (r) => r.value)), level - 1);
    assert.equal(await page.$eval(slider, (r) => r.nextElementSibling.textContent), `${level - 1}%`, 'the dialog heard the step');
    for (const key of ['musicEnabled', 'effectsEnabled']) {
      await focusTo(page, `[data-audio-toggle="${key}"]`);
      await press(page, BTN.A);
    }
    assert.equal(await page.$eval('#soundBtn', (b) => b.textContent), '♪ 静音');
    await press(page, BTN.B);
    await playing(page);
    const pulses = await page.evaluate(() => window.testRumbles.length);
    const before = await hp(page);
    await page.waitForFunction((h) => Number(document.getElementById('hpValue').textContent) < h, before, { timeout: 10000 });
    assert.equal(await page.evaluate(() => window.testRumbles.length), pulses);

    await page.evaluate(() => window.testPlug(false));
    assert.equal(await modalShown(page), true, 'the pause dialog opened');
    assert.match(await page.$eval('#toast', (t) => t.textContent), /手柄已断开/);
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
});

test('the defeat dialog is left only through its choices', LIMIT, async () => {
  const browser = await openBrowser();
  try {
    const { page, errors } = await padRun(browser, 'G.dead = true; G.deathDelay = 0; G.p.hp = 0;');
    const defeatShown = () => page.evaluate(() => !document.getElementById('modalOverlay').hidden
      && !!document.getElementById('recoverBtn'));
    await page.waitForFunction(() => document.getElementById('recoverBtn'));
    await page.evaluate(() => window.testPlug(true));
    assert.equal(await visible(page, '#modalClose'), false, 'no × on the defeat dialog');
    const corner = await page.$eval('#modal', (m) => {
      const r = m.getBoundingClientRect();
      return { x: r.right - 20, y: r.top + 20 };
    });
    const ways = [
      ['Escape', () => page.keyboard.press('Escape')],
      ['the × where it would stand', () => page.mouse.click(corner.x, corner.y)],
      ['the ×, pressed all the same', () => page.$eval('#modalClose', (b) => b.click())],
      ['the pad\'s B', () => press(page, BTN.B)],
      ['a click outside', () => page.mouse.click(8, 200)],
      ['the pause dialog closed by Escape', async () => {
        await page.keyboard.press('p');
        await page.waitForFunction(() => document.getElementById('saveExit'));
        await page.keyboard.press('Escape');
      }],
      ['the pause dialog\'s way back', async () => {
        await page.keyboard.press('p');
        await page.click('#modal .pause-dialog .primary');
      }],
      ['the pause dialog left by the pad', async () => {
        await press(page, BTN.START);
        await press(page, BTN.B);
      }],
    ];
    for (const [name, act] of ways) {
      await act();
      await page.evaluate(afterFrames);
      assert.ok(await defeatShown(), `${name} leaves the defeat dialog open`);
    }
    await shot(page, 'defeat-kept');
    // Its own choices still lead on: waking at the camp, by pad.
    await focusTo(page, '#recoverBtn');
    await press(page, BTN.A);
    await page.waitForFunction(() => document.getElementById('modal').textContent.includes('你已在营地醒来'));
    await press(page, BTN.B);
    await playing(page);
    assert.equal((await storedSave(page)).dead, false);
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
});
