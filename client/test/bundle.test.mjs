import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import vm from 'node:vm';
import { bundle } from '../build.mjs';

test('the bundled data scripts publish their page globals', async () => {
  const out = mkdtempSync(join(tmpdir(), 'conch-bundle-'));
  try {
    await bundle(out);
    const page = vm.createContext({});
    for (const file of ['expedition.js', 'journey.js']) vm.runInContext(readFileSync(join(out, file), 'utf8'), page);
    const X = vm.runInContext('CONCH_EXPEDITION', page);
    assert.deepEqual(Object.keys(X).sort(), ['animal', 'areas', 'descriptions', 'makeWorld', 'names', 'ports', 'questItems', 'rand', 'recipes', 'terrain', 'version']);
    assert.equal(X.makeWorld('pine', 24785).enemies.length, 7);
    assert.equal(X.rand(0)(), 0.26642920868471265);
    const J = vm.runInContext('CONCH_JOURNEY', page);
    assert.equal(J.calendar.toReal(84), 180);
    assert.equal(J.weatherView({ raining: true }).key, 'rain');
    assert.equal(J.formatUTC8(0), '1970-01-01 08:00:00 UTC+8');
    assert.equal(J.quotes.length, 12);
    assert.equal(typeof J.startFooter, 'function');
  } finally {
    rmSync(out, { recursive: true, force: true });
  }
});
