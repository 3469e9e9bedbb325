// The page asks for the atlases before its scripts run; a preload whose
// address drifts from what the script fetches is a wasted second download.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { ATLAS_SOURCES } from '../src/shell/boot.js';

test('the page preloads exactly the atlases the script loads, as images', () => {
  const html = readFileSync(new URL('../../game/index.html', import.meta.url), 'utf8');
  const preloads = [...html.matchAll(/<link rel="preload" href="([^"]+)" as="image">/g)].map((m) => m[1]);
  assert.deepEqual(preloads.sort(), Object.values(ATLAS_SOURCES).sort());
  assert.equal((html.match(/rel="preload"/g) || []).length, preloads.length, 'every preload is one of them');
});
