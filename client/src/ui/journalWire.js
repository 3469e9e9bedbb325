// Connects the journal panel and the camp dialogs to the page: their buttons
// in the delegated click handler, the panel keys, the hotbar's eat and craft
// actions, and the camp's places the interaction key opens.
import { CRAFT_GROUPS } from '../data/recipes.js';
import { itemDialogTexts as I } from '../data/journal.js';
import { S } from '../shell/context.js';
import { installActions, attrActions, idActions } from '../shell/actions.js';
import { installPort, port } from '../sim/port.js';
import { craft } from '../sim/craft.js';
import { eat, discard } from '../sim/food.js';
import { itemName } from '../sim/items.js';
import { deposit, withdraw, storeAll } from '../sim/stores.js';
import { fuelFire } from '../sim/tick.js';
import { toast } from './hud.js';
import { closeModal } from './dialog.js';
import { setJournal, showTab, setCraftGroup, renderTab, settleTab } from './journal.js';
import { showCampStorage, setStorageQuantity, storageOpen } from './campStorage.js';
import { showCamp, itemModal, refreshCampModal } from './camp.js';
import { registerPlaces } from './places.js';
import { UI, uiHooks } from './state.js';

const G = () => S.G;
const live = () => S.started && !!S.G;

function openStore(where) {
  UI.storageNotice = '';
  showCampStorage(where);
}

function openPanel(tab) {
  if (!live()) return;
  setJournal(true, tab);
}

function closePanel() {
  setJournal(false);
  if (S.started) document.getElementById('game')?.focus({ preventScroll: true });
}

// The camp's own places the interaction key opens.
const CAMP_PLACES = {
  campSite: () => craft(G(), 'fire', S.started),
  camp: () => showCamp(),
  campStorage: () => showCampStorage('storage'),
  foodCellar: () => showCampStorage('cellar'),
};

// The item dialog shows what is left; with none left it closes, back to the bag.
function afterItemChange(key) {
  if ((G().bag[key] || 0) > 0) itemModal(key);
  else closeModal();
}

function transfer(fn) {
  return (key) => {
    if (!storageOpen() || !live()) return;
    fn(G(), key, UI.storageQuantity, UI.campModal);
  };
}

// The cards reorder as soon as a recipe is made, so the second click of a
// double click would land on another recipe's button: only single clicks
// (or keyboard presses) make things.
function ignoreRepeatClicks(e) {
  if (e.detail > 1 && e.target.closest?.('[data-craft]')) e.stopPropagation();
}

export function installJournal() {
  installActions({ openPanel, closePanel });
  const tabs = document.getElementById('tabContent');
  tabs?.addEventListener('click', ignoreRepeatClicks, true);
  tabs?.addEventListener('pointerleave', settleTab);
  registerPlaces(CAMP_PLACES);
  installPort({
    refreshCampModal,
    storageChanged: (text) => {
      UI.storageNotice = text;
      toast(text);
      port.updateUI();
      port.save();
      refreshCampModal();
    },
  });
  uiHooks.renderTab = renderTab;
  uiHooks.eat = (key) => live() && eat(G(), key);
  uiHooks.craft = (id) => live() && craft(G(), id, S.started);
  uiHooks.openCraft = (group) => {
    if (CRAFT_GROUPS.includes(group)) UI.craftGroup = group;
    openPanel('craft');
  };

  attrActions['data-tab'] = (tab) => showTab(tab);
  attrActions['data-group'] = (group) => CRAFT_GROUPS.includes(group) && setCraftGroup(group);
  attrActions['data-craft'] = (id) => live() && craft(G(), id, S.started);
  attrActions['data-item'] = (key) => live() && itemModal(key);
  attrActions['data-eat'] = (key) => {
    if (!live()) return;
    eat(G(), key);
    itemModal(key);
  };
  attrActions['data-discard'] = (key, btn) => {
    if (!live()) return;
    const count = btn?.dataset.count;
    const dropped = discard(G(), key, count === 'all' ? 'all' : Number(count) || 1);
    if (dropped > 1) toast(I.dropped(dropped, itemName(key)));
    afterItemChange(key);
  };
  // Stores the whole carried stack at the camp, reported like any deposit.
  attrActions['data-item-store'] = (key, btn) => {
    if (!live()) return;
    deposit(G(), key, 'all', btn?.dataset.place);
    afterItemChange(key);
  };
  attrActions['data-storage-quantity'] = (value) => setStorageQuantity(value);
  attrActions['data-deposit'] = transfer(deposit);
  attrActions['data-withdraw'] = transfer(withdraw);

  Object.assign(idActions, {
    panelToggle: () => (S.panelOpen ? closePanel() : openPanel('bag')),
    bagFull: () => openPanel('bag'),
    craftShortcut: () => openPanel('craft'),
    questPeek: () => openPanel(),
    panelClose: () => closePanel(),
    quickStore: () => openStore('storage'),
    quickCellar: () => openStore('cellar'),
    campStore: () => openStore('storage'),
    campCellar: () => openStore('cellar'),
    campFuel: () => live() && fuelFire(G()),
    modalFuel: () => live() && fuelFire(G()),
    modalStore: () => storageOpen() && live() && storeAll(G(), UI.campModal),
  });
}
