// The game's side of the soundscape: the engine (or silence), the `sound`
// every rule calls through the port, the scene told to the engine each
// frame, the sound button and the sound dialog with its status line.
import { S } from '../shell/context.js';
import { installActions, idActions } from '../shell/actions.js';
import { installPort } from '../sim/port.js';
import { AUDIO_DIALOG as D } from '../data/soundscape.js';
import { audioScene } from '../audio/scene.js';
import { createSoundscape, effectOptions } from '../audio/wiring.js';
import { buttonData, buttonText, statusText, muted } from '../audio/status.js';
import { button, dialogHTML, esc } from './markup.js';
import { modalOpen, onDialogClose, openModal } from './dialog.js';
import { uiHooks } from './state.js';

const byId = (id) => document.getElementById(id);

let soundscape = null;
let panelOpen = false; // the sound dialog is the open dialog
const page = { started: false, paused: false, preview: false, hidden: false };
const sceneRecord = {};

function currentScene() {
  page.started = S.started;
  page.paused = S.paused;
  page.preview = panelOpen;
  page.hidden = document.hidden;
  return audioScene(S.G, page, sceneRecord);
}

export function sound(name, options) {
  soundscape?.effect(name, effectOptions(name, options));
}

// Music and effects both off: the sound settings' mute.
export const soundMuted = () => muted(soundscape?.settings);

const percent = (v) => Math.round(v * 100);

export function updateAudioStatus() {
  if (!soundscape) return;
  const status = soundscape.status();
  const btn = byId('soundBtn');
  if (btn) {
    btn.textContent = buttonText(soundscape.settings);
    Object.assign(btn.dataset, buttonData(status));
    btn.setAttribute('aria-expanded', String(panelOpen));
  }
  const line = byId('audioStatus');
  if (line) line.textContent = statusText(status, soundscape.settings);
}

// Tells the engine the scene at once (a dialog opened or closed, a run began
// or ended) and repaints the button and status line.
function followScene() {
  // Another dialog may have replaced the sound dialog without closing it.
  if (panelOpen && !(modalOpen() && byId('audioStatus'))) panelOpen = false;
  soundscape?.update(0, currentScene());
  updateAudioStatus();
}

function switchRow(key, settings) {
  const checked = settings[key] ? ' checked' : '';
  return `<label class="audio-switch"><input type="checkbox" data-audio-toggle="${esc(key)}"${checked}>`
    + `<span>${esc(D.switches[key])}</span></label>`;
}

function volumeRow(key, settings) {
  const value = percent(settings[key]);
  return `<div class="audio-volume"><label id="audio-label-${esc(key)}" for="audio-${esc(key)}">${esc(D.volumes[key])}</label>`
    + `<input id="audio-${esc(key)}" type="range" min="0" max="100" step="1" value="${value}" data-audio-volume="${esc(key)}"`
    + ` aria-labelledby="audio-label-${esc(key)} audio-value-${esc(key)}">`
    + `<output id="audio-value-${esc(key)}" for="audio-${esc(key)}">${value}%</output></div>`;
}

export function audioSettingsHTML(settings, status) {
  const rows = D.rows.map(([kind, key]) => (kind === 'switch' ? switchRow(key, settings) : volumeRow(key, settings)));
  return dialogHTML({
    eyebrow: D.eyebrow,
    title: D.title,
    body: `<div class="audio-settings">${rows.join('')}</div>`,
    status: { id: 'audioStatus', text: statusText(status, settings) },
    buttons: [button(D.back, { 'data-close': '', 'data-autofocus': '' }, 'dialog-btn primary')],
    className: 'audio-dialog',
  });
}

export function showAudioSettings() {
  if (!soundscape) return;
  panelOpen = true;
  soundscape.retry();
  openModal(audioSettingsHTML(soundscape.settings, soundscape.status()));
  followScene();
}

// Sliders and switches of the open sound dialog act as they move.
function onAudioInput(e) {
  const el = e.target;
  if (!soundscape || !el || !el.dataset) return;
  const volume = el.dataset.audioVolume;
  if (volume && e.type === 'input') {
    soundscape.set(volume, Number(el.value) / 100);
    const out = byId(`audio-value-${volume}`);
    if (out) out.textContent = `${percent(soundscape.settings[volume])}%`;
  } else if (el.dataset.audioToggle && e.type === 'change') {
    soundscape.set(el.dataset.audioToggle, el.checked);
  } else {
    return;
  }
  updateAudioStatus();
}

export function installSound(engine = globalThis.CONCH_AUDIO) {
  soundscape = createSoundscape(engine, { onchange: updateAudioStatus });
  installPort({ sound });
  installActions({
    unlockAudio: () => soundscape.unlock(),
    uiSound: (name) => soundscape.effect(name, { world: false }),
    quietSound: () => soundscape.quiet(),
    soundUpdate: (dt) => soundscape.update(dt, currentScene()),
  });
  uiHooks.soundScene = followScene;
  idActions.soundBtn = () => showAudioSettings();
  onDialogClose(() => {
    panelOpen = false;
  });
  document.addEventListener('input', onAudioInput);
  document.addEventListener('change', onAudioInput);
  updateAudioStatus();
  return soundscape;
}
