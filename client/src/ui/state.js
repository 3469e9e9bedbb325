// Interface state of the page, never saved: the hotbar selection and its
// signature, the map flag and the pending confirmations.
import { DEFAULT_TRANSFER } from '../data/items.js';
export const UI = {
  selected: 0, // highlighted hotbar slot
  hotSignature: '', // signature of the last built hotbar
  mapOpen: false, // the large map dialog is open
  pendingRestart: false, // the new-adventure confirmation is open
  pendingDelete: null, // { source, key, label, raw } while a delete confirmation is open
  tab: 'bag', // journal tab shown (kept across runs)
  craftGroup: '全部', // crafting filter (kept across runs)
  tabSignature: '', // signature of the last built journal tab
  campModal: null, // 'storage', 'cellar' or 'bedroll' while that camp dialog is open
  storageQuantity: DEFAULT_TRANSFER, // units moved per click in the storage dialogs
  storageNotice: '', // last storage result shown in the storage dialog
};

// Rules of later parts of the game the interface asks when they exist.
export const uiHooks = {
  objective: null, // G → { index, title, desc, fraction, detail }
  renderTab: null, // () → refresh the journal's open tab
  endDialog: null, // () → the defeat or homecoming dialog of an ended run
  showGuide: null, // () → the survival guide
  showRecords: null, // () → the leaderboard, returning to the pause dialog
  soundScene: null, // () → the soundscape follows the dialog state
  eat: null, // (key) → eat or use one of a carried item
  craft: null, // (recipe id) → craft it
  openCraft: null, // (filter) → the journal on the crafting tab with a group filter
  endingReceipt: null, // () → the homecoming's receipt page
  startLoaded: null, // (state) → play a state the save manager loaded
  showSaves: null, // (save first) → the save manager
  rememberRun: null, // (outcome, state) → an ended run enters the run records
  showLeaderboard: null, // (return target) → the leaderboard
  prologue: null, // () → the prologue of a new adventure
};
