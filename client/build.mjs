// Bundles the client's ES modules into the plain scripts the game page loads.
// Each data script publishes one page-global object; the main script none.
// usage: node build.mjs --out DIR
import { build } from 'esbuild';
import { existsSync, mkdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));

// Source module → served script and the global it publishes. The atlas tables
// (art.js, motion.js, expedition-art.js) and the sound catalogue
// (audio-assets.js) are written by the asset generator, not bundled here.
export const ENTRIES = [
  { src: 'src/hero-animation.js', out: 'hero-animation.js', global: 'CONCH_HERO_ANIMATION' },
  { src: 'src/expedition.js', out: 'expedition.js', global: 'CONCH_EXPEDITION' },
  { src: 'src/audio.js', out: 'audio.js', global: 'CONCH_AUDIO' },
  { src: 'src/journey.js', out: 'journey.js', global: 'CONCH_JOURNEY' },
  { src: 'src/main.js', out: 'game.js', global: null },
];

// Inside the main script, importing one of the published modules reads its
// page global instead of bundling a second copy; Node's tests import the
// modules themselves.
function publishedGlobals() {
  const byPath = new Map(ENTRIES.filter((e) => e.global).map((e) => [join(here, e.src), e.global]));
  return {
    name: 'published-globals',
    setup(b) {
      b.onResolve({ filter: /.*/ }, (args) => {
        if (args.kind === 'entry-point' || !args.resolveDir) return undefined;
        const full = join(args.resolveDir, args.path);
        const global = byPath.get(full);
        return global ? { path: global, namespace: 'published-global' } : undefined;
      });
      b.onLoad({ filter: /.*/, namespace: 'published-global' }, (args) => ({
        contents: `module.exports = globalThis.${args.path};`,
        loader: 'js',
      }));
    },
  };
}

function parseArgs(argv) {
  const i = argv.indexOf('--out');
  if (i < 0 || !argv[i + 1]) throw new Error('usage: node build.mjs --out DIR');
  return { out: argv[i + 1] };
}

export async function bundle(out) {
  mkdirSync(out, { recursive: true });
  const built = [];
  for (const e of ENTRIES) {
    const entry = join(here, e.src);
    if (!existsSync(entry)) continue; // a module not written yet is simply not served
    await build({
      entryPoints: [entry],
      outfile: join(out, e.out),
      bundle: true,
      format: 'iife',
      globalName: e.global ?? undefined,
      // The main script keeps all its state private and runs in strict mode.
      banner: e.global ? undefined : { js: '"use strict";' },
      plugins: e.global ? [] : [publishedGlobals()],
      target: ['chrome100', 'firefox100', 'safari15'],
      charset: 'utf8',
      legalComments: 'none',
      // CONCH_PLAIN=1 keeps names and lines for reading profiles.
      minify: !process.env.CONCH_PLAIN,
      logLevel: 'warning',
    });
    built.push(e.out);
  }
  return built;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const { out } = parseArgs(process.argv.slice(2));
  const built = await bundle(out);
  console.log(`client: bundled ${built.join(', ') || 'nothing'}`);
}
