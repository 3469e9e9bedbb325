// What the leaderboard shows: the progress line, the three contents (online
// notice, read error, empty board) and a ranked table; the UTC+8 stamp.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { leaderboardHTML, recordProgress } from '../src/ui/boardview.js';
import { formatUTC8 } from '../src/sim/utc8.js';

const rec = (over = {}) => ({
  id: 'run-a', seed: 1, seconds: 1000, gathered: 12, kills: 3, hunted: 0, deaths: 1,
  rescued: false, outcome: 'defeat', updatedAt: Date.UTC(2026, 11, 16, 16, 5, 9), startedAt: 0, ...over,
});

test('progress and dates as the leaderboard writes them', () => {
  const cases = [[0, '第 1 天 · 0分00秒'], [59, '第 1 天 · 0分59秒'], [240, '第 2 天 · 4分00秒'], [1000, '第 5 天 · 16分40秒']];
  for (const [seconds, text] of cases) assert.equal(recordProgress(seconds), text);
  assert.equal(formatUTC8(Date.UTC(2026, 11, 16, 16, 5, 9)), '2026-12-17 00:05:09 UTC+8');
  assert.equal(formatUTC8(Date.UTC(2026, 0, 1, 0, 0, 0)), '2026-01-01 08:00:00 UTC+8');
});

test('the board shows the notice, the error, the empty box or the ranked table', () => {
  const list = [rec(), rec({ id: 'b', rescued: true, outcome: 'restart', seconds: 300 }), rec({ id: 'c', outcome: 'restart', seconds: 10 })];
  const cases = [
    { name: 'online', view: { scope: 'online', records: list }, has: ['在线排行榜尚未开放', '未来将开放多人联机的共同榜单'], lacks: ['records-table', 'data-record-sort'] },
    { name: 'unreadable', view: { readError: '纪录暂时无法读取，原数据已保留。' }, has: ['纪录暂时无法读取，原数据已保留。', 'data-record-sort'], lacks: ['records-table', 'records-empty'] },
    { name: 'empty', view: {}, has: ['你的第一份纪录，还在路上。', '失败、获救或重新开启冒险时'], lacks: ['records-table'] },
    { name: 'status', view: { status: '纪录未能存储，游戏进度不受影响。' }, has: ['id="recordsStatus"', '纪录未能存储'] },
  ];
  for (const c of cases) {
    const html = leaderboardHTML({ scope: 'local', measure: 'seconds', records: [], readError: null, status: '', ...c.view });
    for (const s of c.has) assert.ok(html.includes(s), `${c.name}: ${s}`);
    for (const s of c.lacks ?? []) assert.ok(!html.includes(s), `${c.name}: no ${s}`);
  }
  const html = leaderboardHTML({ scope: 'local', measure: 'kills', records: list, readError: null, status: '' });
  const rows = [...html.matchAll(/<tr><td class="records-rank">(\d+)<\/td><td>([^<]+)<small>([^<]+)<\/small><\/td><td>(\d+)<\/td><td>(\d+)<\/td><td>([^<]+)<\/td><\/tr>/g)]
    .map((m) => m.slice(1));
  assert.deepEqual(rows, [
    ['1', '第 5 天 · 16分40秒', '2026-12-17 00:05', '12', '3', '冒险受挫'],
    ['2', '第 2 天 · 5分00秒', '2026-12-17 00:05', '12', '3', '获救归航'],
    ['3', '第 1 天 · 0分10秒', '2026-12-17 00:05', '12', '3', '重新启程'],
  ]);
  assert.match(html, /data-record-sort="kills" aria-pressed="true"/);
  assert.match(html, /data-record-scope="local" aria-pressed="true"/);
});
