// The placement preview in Chromium: for each reason a spot is refused, what
// refuses it is drawn on the scene (the thing in the way outlined, the
// corner on water marked, the reach or the camp's band shown), and a click
// on the free-spot mark places the tent there.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import {
  openBrowser, serveGame, storedSave, pauseToTitle, reloadAndContinue, newSavedRun, editSave, frames, heroOnPage,
} from './harness.mjs';
import { WORLD_W, WORLD_H, landmarks } from '../src/data/world.js';
import { placement } from '../src/data/shelters.js';
import { cameraFor } from '../src/shell/view.js';
import { homeTile } from '../src/sim/home.js';

const LIMIT = { timeout: 300000 };
const game = serveGame('placement');

const RED = [235, 137, 122];
const GREEN = [191, 229, 161];
const wreck = landmarks.find((l) => l.id === 'wreck');
const node = (id, type, x, y) => ({ id, type, x, y, amount: 4, max: 4, ready: null });
const tent = (id, x, y) => ({ id, type: 'tent', area: 'home', x, y, hp: 180, fuel: 0, stock: {}, dry: null });

// Each case: where the hero stands, where the pointer goes, what stands
// about, and what the scene must show. `inside` points must lie within an
// outline box, `outside` points within none.
const CASES = [
  {
    name: 'a resource too close: the nearest of two outlined',
    hero: { x: 1300, y: 700 }, cursor: { x: 1370, y: 700 },
    entities: [node('e-bush', 'bush', 1355, 734), node('e-tree', 'tree', 1385, 700)],
    inside: [{ x: 1385, y: 700 }], outside: [{ x: 1355, y: 734 }],
  },
  {
    name: 'a shelter too close: that one outlined, not the other',
    hero: { x: 1300, y: 700 }, cursor: { x: 1360, y: 700 },
    shelters: [tent('s-near', 1420, 700), tent('s-far', 1290, 600)],
    inside: [{ x: 1420, y: 700 }], outside: [{ x: 1290, y: 600 }],
  },
  {
    name: 'a footprint corner on water: that corner marked',
    hero: { x: 1700, y: 850 }, cursor: { x: 1838, y: 850 }, water: [34, -26],
  },
  {
    name: 'beyond reach: the reach drawn around the hero',
    hero: { x: 1300, y: 700 }, cursor: { x: 1530, y: 700 }, reach: true,
  },
  {
    name: 'in the band along the fence line: the band drawn',
    hero: { x: 900, y: 1160 }, cursor: { x: 900, y: 1125 }, band: true,
  },
  {
    name: 'a landmark too close: its picture outlined',
    hero: { x: 575, y: 840 }, cursor: { x: 505, y: 887 },
    inside: [{ x: wreck.x, y: wreck.y - 30 }],
  },
];

// The scene's pixels as the page shows them now.
const scenePixels = (page) => page.evaluate(() => {
  const c = document.getElementById('game');
  const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
  let s = '';
  for (let i = 0; i < d.length; i += 0x8000) s += String.fromCharCode(...d.subarray(i, i + 0x8000));
  return { w: c.width, h: c.height, b64: btoa(s) };
}).then(({ w, h, b64 }) => ({ w, h, d: Buffer.from(b64, 'base64') }));

const pixel = (img, x, y) => {
  const i = (y * img.w + x) * 4;
  return [img.d[i], img.d[i + 1], img.d[i + 2]];
};
const near = (c, want, tol = 0) => c.every((v, i) => Math.abs(v - want[i]) <= tol);
const anyNear = (img, x0, x1, y0, y1, want, tol) => {
  for (let y = Math.max(0, y0); y <= Math.min(img.h - 1, y1); y++) {
    for (let x = Math.max(0, x0); x <= Math.min(img.w - 1, x1); x++) if (near(pixel(img, x, y), want, tol)) return true;
  }
  return false;
};

// Boxes marked in the frame's red by their four corners (a corner: two
// arms of at least three pixels, nothing red beyond its tip), the frame
// (70 × 56) left out. Arms may run into other red lines: only the corner's
// own pixels are read.
function outlines(img) {
  const red = (x, y) => x >= 0 && y >= 0 && x < img.w && y < img.h && near(pixel(img, x, y), RED);
  const corner = (x, y, sx, sy) => red(x, y) && red(x + sx, y) && red(x + 2 * sx, y) && red(x, y + sy)
    && red(x, y + 2 * sy) && !red(x - sx, y) && !red(x, y - sy);
  const kinds = { tl: [1, 1], tr: [-1, 1], bl: [1, -1], br: [-1, -1] };
  const found = Object.fromEntries(Object.keys(kinds).map((k) => [k, []]));
  for (let y = 0; y < img.h; y++) {
    for (let x = 0; x < img.w; x++) {
      if (!red(x, y)) continue;
      for (const [k, [sx, sy]] of Object.entries(kinds)) if (corner(x, y, sx, sy)) found[k].push({ x, y });
    }
  }
  const has = (list, x, y) => list.some((p) => p.x === x && p.y === y);
  const boxes = [];
  for (const a of found.tl) {
    for (const b of found.br) {
      if (b.x <= a.x + 4 || b.y <= a.y + 4 || (b.x - a.x === 70 && b.y - a.y === 56)) continue;
      if (has(found.tr, b.x, a.y) && has(found.bl, a.x, b.y)) boxes.push({ x0: a.x, x1: b.x, y0: a.y, y1: b.y });
    }
  }
  return boxes;
}

// The free-spot mark: the only pixels of the frame's green while it is red.
function markCentre(img) {
  let [x0, y0, x1, y1] = [Infinity, Infinity, -1, -1];
  for (let y = 0; y < img.h; y++) {
    for (let x = 0; x < img.w; x++) {
      if (!near(pixel(img, x, y), GREEN)) continue;
      x0 = Math.min(x0, x);
      x1 = Math.max(x1, x);
      y0 = Math.min(y0, y);
      y1 = Math.max(y1, y);
    }
  }
  return x1 < 0 ? null : { x: (x0 + x1) / 2, y: (y0 + y1) / 2, w: x1 - x0 + 1, h: y1 - y0 + 1 };
}

async function prepare(page, c) {
  const clear = 320;
  await editSave(page, `
    const c = ${JSON.stringify({ ...c, clear })};
    Object.assign(G.p, c.hero, { hunger: 90, hp: 100 });
    Object.assign(G.bag, { wood: 30, fiber: 20 });
    G.time = 100; G.worldTime = 100;
    const keep = (e) => Math.hypot(e.x - c.hero.x, e.y - c.hero.y) > c.clear;
    G.entities = G.entities.filter(keep).concat(structuredClone(c.entities || []));
    G.worlds.home.entities = G.worlds.home.entities.filter(keep).concat(structuredClone(c.entities || []));
    G.enemies = []; if (G.worlds.home.enemies) G.worlds.home.enemies = [];
    G.shelters = structuredClone(c.shelters || []);
  `);
  await reloadAndContinue(page);
}

// Enters placement with the keyboard and the blueprint card, then puts the
// pointer on the world point; answers the canvas box and the camera.
async function pointAt(page, c) {
  await page.keyboard.press('v');
  await page.click('[data-build="tent"]');
  await page.waitForFunction(() => !document.getElementById('buildStatus').hidden || document.getElementById('toast').textContent.includes('选择空地搭建'));
  const box = await page.$eval('#game', (el) => {
    const r = el.getBoundingClientRect();
    return { left: r.left, top: r.top, k: r.width / el.width, w: el.width, h: el.height };
  });
  const { lift } = await heroOnPage(page);
  const cam = cameraFor(c.hero.x, c.hero.y, { w: box.w, h: box.h }, WORLD_W, WORLD_H, undefined, lift);
  await page.mouse.move(box.left + (c.cursor.x - cam.x) * box.k, box.top + (c.cursor.y - cam.y) * box.k, { steps: 4 });
  await frames(page, 3);
  return { box, ox: Math.floor(cam.x), oy: Math.floor(cam.y) };
}

test('each refusal shows what refuses the spot, and the free-spot mark places the tent', LIMIT, async () => {
  const browser = await openBrowser();
  try {
    const { page, errors } = await newSavedRun(browser, game.url);
    for (const c of CASES) {
      await prepare(page, c);
      const { box, ox, oy } = await pointAt(page, c);
      const img = await scenePixels(page);
      const at = (p) => ({ x: p.x - ox, y: p.y - oy });
      await page.screenshot({ path: join(game.review, `${CASES.indexOf(c) + 1}.png`) });

      // The frame stands at the pointer, red.
      const cur = at(c.cursor);
      assert.ok(near(pixel(img, cur.x - 35, cur.y - 28), RED), `${c.name}: a red frame at the pointer`);
      const boxes = outlines(img);
      const inBox = (p) => boxes.some((b) => p.x >= b.x0 && p.x <= b.x1 && p.y >= b.y0 && p.y <= b.y1);
      for (const p of c.inside || []) assert.ok(inBox(at(p)), `${c.name}: marked ${JSON.stringify(p)} (boxes ${JSON.stringify(boxes)})`);
      for (const p of c.outside || []) assert.ok(!inBox(at(p)), `${c.name}: not marked ${JSON.stringify(p)}`);
      if (c.water) {
        for (const [dx, dy] of placement.corners.slice(1)) {
          const wet = dx === c.water[0] && dy === c.water[1];
          assert.equal(homeTile(c.cursor.x + dx, c.cursor.y + dy) === 0, wet, `${c.name}: the case's own ground`);
          const p = at({ x: c.cursor.x + dx, y: c.cursor.y + dy });
          assert.equal(near(pixel(img, p.x, p.y), RED), wet, `${c.name}: corner ${dx},${dy} marked only on water`);
        }
      }
      if (c.reach) {
        const h = at(c.hero);
        for (const side of [-1, 1]) {
          const x = h.x + side * placement.fromHero;
          assert.ok(anyNear(img, x - 3, x + 3, h.y - 1, h.y + 1, RED, 30), `${c.name}: the reach drawn ${side < 0 ? 'west' : 'east'} of the hero`);
        }
        assert.ok(!anyNear(img, h.x - 150, h.x - 140, h.y - 1, h.y + 1, RED, 30), `${c.name}: nothing red inside the reach`);
      }
      if (c.band) {
        // The band's rims lie 42 either side of the fence's bottom line.
        for (const x of [920, 1100]) {
          for (const y of [1062, 1145]) assert.ok(anyNear(img, at({ x, y }).x, at({ x, y }).x, at({ x, y }).y - 1, at({ x, y }).y + 1, RED, 3), `${c.name}: the band's rim at ${x},${y}`);
          const out = at({ x, y: 1170 });
          assert.ok(!near(pixel(img, out.x, out.y), RED, 30), `${c.name}: nothing drawn beyond the band at ${x}`);
        }
      }

      // A small mark on a free spot, and a click on it places the tent.
      const mark = markCentre(img);
      assert.ok(mark && mark.w === 7 && mark.h === 7, `${c.name}: one small mark: ${JSON.stringify(mark)}`);
      await page.mouse.click(box.left + (mark.x + 0.5) * box.k, box.top + (mark.y + 0.5) * box.k);
      await page.waitForFunction(() => document.getElementById('toast').textContent.includes('搭建完成'), null, { timeout: 5000 });
      await pauseToTitle(page);
      const placed = (await storedSave(page)).shelters.find((s) => !(c.shelters || []).some((o) => o.id === s.id));
      assert.ok(placed, `${c.name}: a new shelter`);
      assert.ok(Math.abs(placed.x - (mark.x + ox)) <= 1 && Math.abs(placed.y - (mark.y + oy)) <= 1,
        `${c.name}: placed on the mark: ${placed.x},${placed.y} vs ${mark.x + ox},${mark.y + oy}`);
    }
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
});
