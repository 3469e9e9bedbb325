// Installs the interface into the shell: the actions its input and frame
// loop call, the simulation's port, and the delegated button actions.
import { S, clearInput } from '../shell/context.js';
import { installActions, attrActions, idActions } from '../shell/actions.js';
import { animator, heroAction } from '../shell/hero.js';
import * as heroClock from '../shell/hero.js';
import { renderHooks } from '../shell/scene.js';
import { installPort } from '../sim/port.js';
import { update } from '../sim/tick.js';
import { safeShelter } from '../sim/surroundings.js';
import { interactionTarget, interact } from '../sim/gather.js';
import { shelterTypes, shelterHeight } from '../data/shelters.js';
import { toast, updateUI, invalidatePanels } from './hud.js';
import { selectHot } from './hotbar.js';
import { openModal, closeModal, dismissModal, modalOpen } from './dialog.js';
import { showPause } from './pause.js';
import { showMap } from './mapdialog.js';
import { registerPlaces, openPlace } from './places.js';
import { installStory } from './storywire.js';
import { installJournal } from './journalWire.js';
import { showBuildMenu, startPlacing, placeAt, showShelter, shelterClick } from './shelters.js';
import { showFarm, openFarmFromCamp, farmClick, showBedroll, sleepNow, lightTorch } from './camplife.js';
import { installSound } from './sound.js';
import { uiHooks } from './state.js';
import { installExpedition } from './expedition.js';
import { installGamepad, hurtPulse } from './gamepad.js';
import {
  refreshTitle, resumeAdventure, requestNewAdventure, confirmRestart, cancelRestart, title,
} from './title.js';
import { store, transfer, manager, openSaves, showSaves, requestDeleteSave, chooseImportFile, continueNewer } from './saves.js';
import { rememberRun, openRecordsFrom, recordScope, recordSort, recordsBack } from './records.js';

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
    openBuildMenu: showBuildMenu,
    placeBuilding: placeAt,
    lightTorch,
    interact: () => {
      if (S.started && !S.paused) interact(S.G);
    },
  });
  installPort({
    toast, updateUI, save: store.save, openModal, closeModal, clearInput, animate, openPlace,
    heroAction: (name, ...rest) => {
      heroAction(name, ...rest);
      if (name === 'hurt') hurtPulse();
    },
  });
  registerPlaces({
    shelter: (t) => showShelter(t.id),
    farm: showFarm,
    bedroll: showBedroll,
  });
  installSound();
  uiHooks.rememberRun = rememberRun;
  uiHooks.showLeaderboard = openRecordsFrom;
  installExpedition();
  installJournal();
  installGamepad();
  renderHooks.safeShelter = () => safeShelter(S.G);
  renderHooks.nearest = () => interactionTarget(S.G);
  renderHooks.shelterTypes = shelterTypes;
  renderHooks.shelterHeight = (sh) => shelterHeight[sh.type] ?? shelterHeight.other;

  attrActions['data-close'] = () => closeModal();
  attrActions['data-build'] = (type) => startPlacing(type);
  attrActions['data-shelter'] = (id, btn) => shelterClick(id, btn);
  attrActions['data-farm'] = (value) => farmClick(value);
  attrActions['data-hot'] = (value) => selectHot(Number(value));
  attrActions['data-load-auto'] = () => resumeAdventure();
  attrActions['data-save-slot'] = (value) => manager.saveSlot(Number(value));
  attrActions['data-load-slot'] = (value) => manager.loadSlot(Number(value));
  attrActions['data-load-recovery'] = (value) => manager.loadRecovery(value);
  attrActions['data-export-save'] = (value) => transfer.exportSave(value);
  attrActions['data-delete-save'] = (value) => requestDeleteSave(value);
  attrActions['data-record-sort'] = (value) => recordSort(value);
  attrActions['data-record-scope'] = (value) => recordScope(value);

  Object.assign(idActions, {
    modalClose: () => dismissModal(),
    buildBtn: () => showBuildMenu(),
    torchBtn: () => lightTorch(),
    modalSleep: () => sleepNow(),
    campSleep: () => sleepNow(),
    farmBtn: () => openFarmFromCamp(),
    pauseBtn: () => showPause(),
    mapBtn: () => showMap(),
    saveExit: () => title(),
    continueBtn: () => resumeAdventure(),
    startBtn: () => requestNewAdventure(),
    titleRestartBtn: () => requestNewAdventure(),
    restartBtn: () => requestNewAdventure(),
    titleSavesBtn: () => showSaves(),
    saveBtn: () => openSaves(),
    pauseSaves: () => openSaves(),
    pauseSound: () => idActions.soundBtn?.(),
    cancelRestart: () => cancelRestart(true),
    confirmRestart: () => confirmRestart(),
    exportSave: () => transfer.exportSave(),
    continueNewer: () => continueNewer(),
    importSave: () => chooseImportFile(),
    confirmImport: () => transfer.confirmImport(),
    cancelImport: () => {
      transfer.dropImport();
      showSaves(false);
    },
    cancelDeleteSave: () => manager.cancelDeleteSave(),
    confirmDeleteSave: () => manager.confirmDeleteSave(),
    pauseRecords: () => openRecordsFrom('pause'),
    endRecords: () => openRecordsFrom('end'),
    endingRecords: () => openRecordsFrom('ending'),
    recordsBack: () => recordsBack(),
  });
  installStory();
}
