// Which title card shows for what is stored, and the dialog layout markers.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { titleView } from '../src/ui/titleview.js';
import { layoutMarkers, dialogHTML, button } from '../src/ui/markup.js';

const auto = { summary: '第 3 天 · 螺湾', time: '12/16 10:00', rescued: false };

test('title card states by stored progress', () => {
  const cases = [
    {
      facts: { ready: true, started: false, progress: false, auto: null },
      cont: null, label: '', intro: '潮水把你送到这里。', startHidden: false,
    },
    {
      facts: { ready: true, started: false, progress: true, auto },
      cont: '继续冒险', label: '旅程已保留 · 自动存档', summary: '第 3 天 · 螺湾', time: '上次保存 12/16 10:00',
      intro: '你的小岛，还在等你。', startHidden: true,
    },
    {
      facts: { ready: true, started: false, progress: true, auto: { ...auto, time: null } },
      cont: '继续冒险', label: '旅程已保留 · 自动存档', summary: '第 3 天 · 螺湾', time: '', startHidden: true,
    },
    {
      facts: { ready: true, started: false, progress: true, auto: { ...auto, rescued: true } },
      cont: '归家纪念', label: '已获救归家 · 旅程纪念已保留', intro: '故事已完结，爱会继续。', startHidden: true,
    },
    {
      facts: { ready: true, started: false, progress: true, auto: null, slots: 2, backups: 1 },
      cont: '选择存档继续', label: '找到保留的旅程', summary: '2 个手动档 · 1 个恢复备份',
      time: '读取前可查看天数、所在区域和保存时间', startHidden: true,
    },
    {
      facts: { ready: true, started: false, progress: true, auto: null, slots: 0, backups: 0 },
      cont: '查看存档与备份', label: '检测到本地存档', summary: '暂时未能读取，原数据仍保留',
      time: '请先导出原始备份，再检查或导入有效存档', startHidden: true,
    },
  ];
  for (const c of cases) {
    const v = titleView(c.facts);
    const name = JSON.stringify(c.facts);
    assert.equal(v.cont.label, c.cont, name);
    assert.equal(v.progress.label, c.label, name);
    if (c.summary) assert.equal(v.progress.summary, c.summary);
    if (c.time !== undefined) assert.equal(v.progress.time, c.time);
    if (c.intro) assert.equal(v.intro[0], c.intro);
    assert.equal(v.start.hidden, c.startHidden);
    assert.equal(v.cont.hidden, !c.facts.progress);
    assert.equal(v.restart.hidden, !c.facts.progress);
    assert.equal(v.features.hidden, c.facts.progress);
    assert.equal(v.progress.hidden, !c.facts.progress);
  }
});

test('buttons lock until the art is in; the top bar follows the run', () => {
  const loading = titleView({ ready: false, started: false, progress: true, auto });
  for (const k of ['start', 'cont', 'restart', 'saves', 'topRestart']) assert.equal(loading[k].disabled, true, k);
  assert.equal(loading.start.label, null, 'loading or failure text stays');
  assert.equal(titleView({ ready: true, started: false, progress: false }).start.label, '开始第一次冒险');
  const cases = [
    [{ started: false, progress: false }, true, true],
    [{ started: false, progress: true }, false, true],
    [{ started: true, progress: false }, false, false],
  ];
  for (const [facts, restartHidden, pauseDisabled] of cases) {
    const v = titleView({ ready: true, auto: null, ...facts });
    assert.equal(v.topRestart.hidden, restartHidden, JSON.stringify(facts));
    assert.equal(v.pause.disabled, pauseDisabled, JSON.stringify(facts));
  }
});

test('layout markers are whole class words of the content', () => {
  assert.deepEqual(layoutMarkers('<div class="x save-slots"><p class=\'storage-panel\'></p></div>'), ['save-slots', 'storage-panel']);
  assert.deepEqual(layoutMarkers('<div class="save-slots-extra">save-slots</div>'), []);
  assert.deepEqual(layoutMarkers(dialogHTML({ eyebrow: 'A', title: 'B', body: '<div class="records-empty"></div>' })), ['records-empty']);
});

test('dialog markup escapes text and attributes', () => {
  const html = dialogHTML({ eyebrow: '<E>', title: 'a & b', buttons: [button('"x"', { id: 'go', disabled: true, 'data-close': '' })], status: { id: 'st' } });
  assert.match(html, /&lt;E&gt;/);
  assert.match(html, /a &amp; b/);
  assert.match(html, /<button type="button" class="dialog-btn" id="go" disabled data-close="">&quot;x&quot;<\/button>/);
  assert.match(html, /<p id="st" class="dialog-status" aria-live="polite"><\/p>/);
});
