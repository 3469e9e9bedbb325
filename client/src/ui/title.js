// The title card and the start of a run: continue, a new adventure with its
// confirmation and optional backup, and the way back to the title.
import { S, clearInput } from '../shell/context.js';
import { art } from '../shell/art.js';
import { actions } from '../shell/actions.js';
import { resetHero } from '../shell/hero.js';
import { generateTerrain } from '../shell/groundlayer.js';
import { clearEffects } from '../shell/effects.js';
import { fresh, readyForPlay } from '../sim/state.js';
import { TITLE_SEED } from '../data/state.js';
import { DEFAULT_TRANSFER } from '../data/items.js';
import { RECOVERY_KINDS, SLOTS } from '../save/keys.js';
import { savedSummary, savedTime } from '../save/index.js';
import { TITLE, RESTART_DIALOG as R, PAUSE_LABEL, ELSEWHERE_DIALOG as ELSEWHERE } from './tables.js';
import { button, dialogHTML, esc, paragraph } from './markup.js';
import { openModal, closeModal, hideModal, focusPage, setPauseLabel, onDialogClose } from './dialog.js';
import { titleView } from './titleview.js';
import { UI, uiHooks } from './state.js';
import { toast, updateUI, invalidatePanels } from './hud.js';
import { store, transfer, message } from './savestore.js';
import { rememberRun } from './records.js';

const byId = (id) => document.getElementById(id);

function labelOf(btn) {
  return btn.querySelector('.btn-label') || btn;
}

function applyButton(id, v) {
  const btn = byId(id);
  if (!btn) return;
  if ('hidden' in v) btn.hidden = v.hidden;
  btn.disabled = v.disabled;
  if (v.label) labelOf(btn).textContent = v.label;
}

export function refreshTitle() {
  const progress = store.hasSavedProgress();
  const saved = progress ? store.readSave() : null;
  const count = (list, read) => list.filter((x) => read(x)).length;
  const v = titleView({
    ready: art.artReady,
    started: S.started,
    progress,
    auto: saved && { summary: savedSummary(saved), time: savedTime(saved), rescued: !!saved.won },
    slots: progress ? count(SLOTS, store.slotReadable) : 0,
    backups: progress ? count(RECOVERY_KINDS, store.recoveryReadable) : 0,
  });
  // While the art loads or after it failed, the start button keeps its own text.
  applyButton('startBtn', v.start);
  applyButton('continueBtn', v.cont);
  applyButton('titleRestartBtn', v.restart);
  applyButton('titleSavesBtn', v.saves);
  applyButton('saveBtn', v.saves);
  applyButton('restartBtn', v.topRestart);
  applyButton('pauseBtn', v.pause);
  const box = byId('titleProgress');
  if (box) box.hidden = v.progress.hidden;
  const features = byId('titleFeatures');
  if (features) features.hidden = v.features.hidden;
  const intro = byId('titleIntro');
  if (intro) intro.innerHTML = v.intro.map((line) => `<p>${esc(line)}</p>`).join('');
  for (const [id, text] of [['titleProgressLabel', v.progress.label], ['titleProgressSummary', v.progress.summary],
    ['titleProgressTime', v.progress.time]]) {
    const el = byId(id);
    if (el) el.textContent = text;
  }
}

// Interface state that never outlives a run.
function resetInterface() {
  actions.clearSecret?.();
  transfer.dropImport();
  UI.pendingRestart = false;
  UI.pendingDelete = null;
  S.buildMode = null;
  S.buildCursor = null;
  UI.storageQuantity = DEFAULT_TRANSFER;
  UI.storageNotice = '';
  actions.unlockAudio?.();
}

// The live state becomes this record, with its area laid out and drawn.
function takeState(G) {
  S.G = G;
  resetHero();
  readyForPlay(G);
  generateTerrain();
}

export function demoWorld() {
  takeState(fresh(TITLE_SEED));
}

export function startGame(load = false, state = null) {
  resetInterface();
  let G = state;
  if (!G && load) G = store.claimSave();
  if (load && !G) {
    uiHooks.showSaves?.(false);
    message(TITLE.autoUnreadable);
    return false;
  }
  invalidatePanels();
  takeState(G || fresh());
  clearEffects();
  S.started = true;
  S.paused = false;
  clearInput();
  hideModal();
  setPauseLabel(PAUSE_LABEL.play);
  const overlay = byId('startOverlay');
  if (overlay) overlay.hidden = true;
  actions.closePanel?.();
  updateUI();
  focusPage();
  if ((S.G.dead || S.G.won) && uiHooks.endDialog) uiHooks.endDialog();
  else toast(load ? TITLE.welcomeBack : TITLE.firstSteps);
  store.save();
  refreshTitle();
  uiHooks.soundScene?.();
  return true;
}

export function resumeAdventure() {
  const saved = store.claimSave();
  if (saved) return startGame(true, saved);
  uiHooks.showSaves?.(false);
  return false;
}

// Back to the title card, the run saved and stopped.
export function title() {
  store.save();
  S.started = false;
  S.paused = false;
  clearInput();
  hideModal();
  const overlay = byId('startOverlay');
  if (overlay) overlay.hidden = false;
  refreshTitle();
  setPauseLabel(PAUSE_LABEL.play);
  focusPage();
  uiHooks.soundScene?.();
}

export function restartHTML() {
  const current = store.stateFromRaw(store.currentProgressRaw());
  return dialogHTML({
    eyebrow: R.eyebrow,
    title: R.title,
    body: paragraph(current ? R.current(savedSummary(current)) : R.unknown, 'dialog-summary') + paragraph(R.note)
      + `<label class="dialog-check"><input id="backupBeforeRestart" type="checkbox"> ${esc(R.backup)}</label>`,
    status: { id: 'restartStatus' },
    buttons: [
      button(R.cancel, { id: 'cancelRestart', 'data-autofocus': '' }, 'dialog-btn primary'),
      button(R.confirm, { id: 'confirmRestart' }, 'dialog-btn warn'),
    ],
  });
}

export function requestNewAdventure() {
  if (!art.artReady) return;
  if (!S.started && !store.hasSavedProgress()) {
    beginNewAdventure(false);
    return;
  }
  UI.pendingRestart = true;
  openModal(restartHTML());
}

export function beginNewAdventure(backup) {
  // Another page holds newer progress and this page's run is only a backup:
  // the newer save is taken up first, so that nothing replaces it unseen.
  if (S.started && store.elsewhere) {
    message(ELSEWHERE.first, 'restartStatus');
    return false;
  }
  const replaced = store.currentProgressRaw();
  if (backup && !store.storeRecovery(replaced, 'restart')) {
    message(R.backupFailed, 'restartStatus');
    return false;
  }
  const G = fresh();
  // With nothing stored to protect, a browser that refuses storage still gets
  // to play; the save label then tells the player to export.
  if (!store.persistState(G) && replaced !== null) {
    message(R.writeFailed, 'restartStatus');
    return false;
  }
  const old = store.stateFromRaw(replaced);
  if (old && old.time > 0) rememberRun('restart', old);
  UI.pendingRestart = false;
  const started = startGame(false, G);
  if (started) uiHooks.prologue?.();
  return started;
}

export function confirmRestart() {
  return beginNewAdventure(!!byId('backupBeforeRestart')?.checked);
}

export function cancelRestart(resume) {
  UI.pendingRestart = false;
  if (resume && !S.started && store.readSave()) {
    resumeAdventure();
    return;
  }
  if (S.started && (S.G.dead || S.G.won) && uiHooks.endDialog) uiHooks.endDialog();
  else closeModal();
  refreshTitle();
}

UI.cancelRestart = cancelRestart;
uiHooks.startLoaded = (state) => startGame(true, state);
onDialogClose(() => {
  UI.pendingRestart = false;
});
