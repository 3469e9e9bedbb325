// Cost of one scene frame in headless Chromium at 1280 × 720 and zoom 1.75:
// the demonstration island at noon, and at night in the rain with the camp
// fire and a torch lit, each still and walking. Prints median and 99th
// percentile against targets.
// usage: node bench/render.mjs [frames]   (needs a built tree in build/game)
// Screenshots of both scenes go to build/review/shell for a look.
import { createServer } from 'node:http';
import { readFileSync, existsSync, mkdtempSync, rmSync, mkdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, dirname, extname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { build } from '../client/node_modules/esbuild/lib/main.js';
import { chromium } from '../client/node_modules/playwright-core/index.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '..');
const tree = process.env.CONCH_TREE || join(root, 'build', 'game');
const review = join(root, 'build', 'review', 'shell');
const FRAMES = Number(process.argv[2]) || 600;
const TARGET = { median: 2, p99: 5 };

const entry = `
import { fresh } from './client/src/sim/state.js';
import { S } from './client/src/shell/context.js';
import { art } from './client/src/shell/art.js';
import { loadArt } from './client/src/shell/boot.js';
import { render } from './client/src/shell/render.js';
import { attachScene } from './client/src/shell/scene.js';
import { generateTerrain, groundPaints } from './client/src/shell/groundlayer.js';
import { attachViewport, resize } from './client/src/shell/viewport.js';
import { resetHero } from './client/src/shell/hero.js';

const canvas = document.getElementById('game');
S.viewScale = 1.75;
S.G = fresh(24785);
attachScene(canvas);
attachViewport(canvas);
resetHero();
loadArt({ base: globalThis.CONCH_ART, extra: globalThis.CONCH_EXTRA_ART, motion: globalThis.CONCH_MOTION }, () => generateTerrain());
generateTerrain();
resize();

const SCENES = {
  noon: (G) => { G.time = 120; G.fuel = 0; G.torch = 0; },
  'night, rain': (G) => { G.time = 5 * 240 + 0.8 * 240; G.build.fire = true; G.fuel = 200; G.torch = 200; },
};
// The same scenes with the hero walking a pixel a frame, so nothing can be reused.
const WALK = { 'noon, walking': true, 'night, rain, walking': true };
SCENES['noon, walking'] = SCENES.noon;
SCENES['night, rain, walking'] = SCENES['night, rain'];

function stats(list) {
  const s = [...list].sort((a, b) => a - b);
  const at = (q) => s[Math.min(s.length - 1, Math.floor(q * s.length))];
  return { median: at(0.5), p99: at(0.99), max: s[s.length - 1] };
}

window.showScene = async (name) => {
  while (!art.artReady) await new Promise((r) => setTimeout(r, 20));
  SCENES[name](S.G);
  render();
};

window.runBench = async (frames) => {
  while (!art.artReady) await new Promise((r) => setTimeout(r, 20));
  const ctx = canvas.getContext('2d');
  const out = { view: { ...S.view }, paintsBefore: groundPaints() };
  for (const [name, set] of Object.entries(SCENES)) {
    set(S.G);
    const submit = [];
    const flushed = [];
    const start = { x: S.G.p.x, y: S.G.p.y };
    for (let i = 0; i < frames + 30; i++) {
      await new Promise((r) => requestAnimationFrame(r));
      if (WALK[name]) S.G.p.x = start.x - 150 + (i % 300);
      const t0 = performance.now();
      render();
      const t1 = performance.now();
      ctx.getImageData(0, 0, 1, 1);
      const t2 = performance.now();
      if (i >= 30) { submit.push(t1 - t0); flushed.push(t2 - t0); }
    }
    S.G.p.x = start.x;
    S.G.p.y = start.y;
    out[name] = { submit: stats(submit), flushed: stats(flushed) };
  }
  out.paintsAfter = groundPaints();
  return out;
};
`;

const page = `<!doctype html><html><head><meta charset="utf-8">
<style>html,body{margin:0;height:100%;overflow:hidden;background:#000}#game{display:block;width:100%;height:100%;image-rendering:pixelated}</style>
</head><body><canvas id="game"></canvas>
<script src="art.js"></script><script src="motion.js"></script><script src="expedition-art.js"></script>
<script src="bench.js"></script></body></html>`;

const TYPES = { '.js': 'text/javascript', '.png': 'image/png', '.html': 'text/html', '.json': 'application/json' };

async function main() {
  if (!existsSync(join(tree, 'art.js'))) throw new Error('build/game has no atlas tables: build the project first');
  const bundled = await build({
    stdin: { contents: entry, resolveDir: root, loader: 'js' },
    bundle: true, format: 'iife', write: false, logLevel: 'warning',
  });
  const benchJs = bundled.outputFiles[0].text;
  const server = createServer((req, res) => {
    const path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    if (path === '/') return res.end(page);
    if (path === '/bench.js') return res.end(benchJs);
    const file = join(tree, path);
    if (!file.startsWith(tree) || !existsSync(file)) {
      res.statusCode = 404;
      return res.end();
    }
    res.setHeader('Content-Type', TYPES[extname(file)] || 'application/octet-stream');
    res.end(readFileSync(file));
  });
  await new Promise((r) => server.listen(0, '127.0.0.1', r));
  const dir = mkdtempSync(join(tmpdir(), 'conch-bench-'));
  const context = await chromium.launchPersistentContext(dir, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'],
    viewport: { width: Math.round(1280), height: 720 },
  });
  try {
    const tab = context.pages()[0] || (await context.newPage());
    await tab.goto(`http://127.0.0.1:${server.address().port}/`);
    mkdirSync(review, { recursive: true });
    for (const name of ['noon', 'night, rain']) {
      await tab.evaluate((n) => window.showScene(n), name);
      await tab.screenshot({ path: join(review, `render-${name.replace(/\W+/g, '-')}.png`) });
    }
    const r = await tab.evaluate((n) => window.runBench(n), FRAMES);
    const f = (v) => v.toFixed(3).padStart(7);
    console.log(`render() at 1280 × 720, zoom 1.75 → view ${r.view.w} × ${r.view.h}, ${FRAMES} frames per scene`);
    console.log('scene                  measure        median      p99      max   target median / p99');
    for (const name of ['noon', 'noon, walking', 'night, rain', 'night, rain, walking']) {
      for (const kind of ['submit', 'flushed']) {
        const s = r[name][kind];
        const ok = s.median < TARGET.median && s.p99 < TARGET.p99 ? 'met' : 'MISSED';
        console.log(`${name.padEnd(22)} ${kind.padEnd(10)} ${f(s.median)} ms ${f(s.p99)} ms ${f(s.max)} ms   < ${TARGET.median} / < ${TARGET.p99} ms: ${ok}`);
      }
    }
    console.log(`ground paints: ${r.paintsBefore} before the frames, ${r.paintsAfter} after (frames repaint nothing)`);
  } finally {
    await context.close();
    rmSync(dir, { recursive: true, force: true });
    server.close();
  }
}

await main();
