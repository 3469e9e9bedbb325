// What the sound button and the sound dialog's status line say, from the
// engine's status record and the settings. Pure, so the page only paints it.

export const STATUS_TEXT = Object.freeze({
  failed: '部分声音暂未就绪，重新打开此窗口可再次加载。',
  error: '音乐暂未就绪，重新打开此窗口可再次加载。',
  blocked: '点击音乐开关，启用声音播放。',
  unavailable: '当前环境暂不支持声音，游戏仍可正常游玩。',
  musicOff: '背景音乐已关闭。',
  loading: '正在加载音乐…',
  active: '声音已开启，环境声随位置与天气变化。',
  paused: '游戏暂停或尚未开始，声音已暂停。',
});

export const BUTTON_TEXT = Object.freeze({ on: '♪ 声音', muted: '♪ 静音' });

// The first line that applies, in order of what the player most needs to know.
export function statusText(status, settings) {
  const s = status || {};
  if (s.failed > 0) return STATUS_TEXT.failed;
  if (s.music === 'error' || s.music === 'blocked' || s.music === 'unavailable') return STATUS_TEXT[s.music];
  if (!settings || !settings.musicEnabled) return STATUS_TEXT.musicOff;
  if (s.music === 'loading') return STATUS_TEXT.loading;
  return s.active ? STATUS_TEXT.active : STATUS_TEXT.paused;
}

export function muted(settings) {
  return !!settings && !settings.musicEnabled && !settings.effectsEnabled;
}

export function buttonText(settings) {
  return muted(settings) ? BUTTON_TEXT.muted : BUTTON_TEXT.on;
}

// The sound button's data attributes: music state, activity and context state.
export function buttonData(status) {
  const s = status || {};
  return {
    musicState: s.music || 'idle',
    audioActive: s.active ? 'true' : 'false',
    audioContext: s.context || 'locked',
  };
}
