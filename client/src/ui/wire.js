// Installs the interface into the shell: the actions its input and frame
// loop call, the simulation's port, and the delegated button actions.
import { S, clearInput } from '../shell/context.js';
import { installActions, attrActions, idActions } from '../shell/actions.js';
import { animator, heroAction } from '../shell/hero.js';
import * as heroClock from '../shell/hero.js';
import { renderHooks } from '../shell/render.js';
import { installPort } from '../sim/port.js';
import { update } from '../sim/tick.js';
import { safeShelter } from '../sim/surroundings.js';
import { nearest, interact } from '../sim/gather.js';
import { shelterTypes } from '../data/shelters.js';
import { toast, updateUI, invalidatePanels } from './hud.js';
import { selectHot } from './hotbar.js';
import { openModal, closeModal, dismissModal, modalOpen } from './dialog.js';
import { showPause } from './pause.js';
import { showMap } from './mapdialog.js';
import { installJournal } from './journalWire.js';
import {
  refreshTitle, resumeAdventure, requestNewAdventure, confirmRestart, cancelRestart, title,
} from './title.js';
import {
  store, transfer, openSaves, showSaves, loadSlot, loadRecovery, requestDeleteSave, cancelDeleteSave,
  confirmDeleteSave, chooseImportFile,
} from './saves.js';

function animate(dt, movement) {
  const hero = heroClock.hero;
  if (!hero) return null;
  animator.advance(hero, dt, movement);
  return hero;
}

export function installUI() {
  installActions({
    update: (dt) => update(S.G, dt, S),
    updateUI,
    invalidatePanels,
    refreshTitle,
    readSave: store.readSave,
    save: store.save,
    importSaveFile: (e) => transfer.importSaveFile(e.target.files?.[0]),
    modalOpen,
    dismissModal,
    openPause: showPause,
    showPause,
    showMap,
    selectHot,
    interact: () => {
      if (S.started && !S.paused) interact(S.G);
    },
  });
  installPort({ toast, updateUI, save: store.save, openModal, closeModal, heroAction, clearInput, animate });
  installJournal();
  renderHooks.safeShelter = () => safeShelter(S.G);
  renderHooks.nearest = () => nearest(S.G);
  renderHooks.shelterTypes = shelterTypes;

  attrActions['data-close'] = () => closeModal();
  attrActions['data-hot'] = (value) => selectHot(Number(value));
  attrActions['data-load-auto'] = () => resumeAdventure();
  attrActions['data-save-slot'] = (value) => {
    if (!S.started) return;
    store.saveSlot(Number(value));
    showSaves(false);
  };
  attrActions['data-load-slot'] = (value) => loadSlot(Number(value));
  attrActions['data-load-recovery'] = (value) => loadRecovery(value);
  attrActions['data-export-save'] = (value) => transfer.exportSave(value);
  attrActions['data-delete-save'] = (value) => requestDeleteSave(value);

  Object.assign(idActions, {
    modalClose: () => dismissModal(),
    pauseBtn: () => showPause(),
    mapBtn: () => showMap(),
    saveExit: () => title(),
    continueBtn: () => resumeAdventure(),
    startBtn: () => requestNewAdventure(),
    titleRestartBtn: () => requestNewAdventure(),
    restartBtn: () => requestNewAdventure(),
    titleSavesBtn: () => showSaves(),
    saveBtn: () => openSaves(),
    cancelRestart: () => cancelRestart(true),
    confirmRestart: () => confirmRestart(),
    exportSave: () => transfer.exportSave(),
    importSave: () => chooseImportFile(),
    confirmImport: () => transfer.confirmImport(),
    cancelImport: () => {
      transfer.dropImport();
      showSaves(false);
    },
    cancelDeleteSave: () => cancelDeleteSave(),
    confirmDeleteSave: () => confirmDeleteSave(),
  });
}
