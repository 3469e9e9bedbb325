// The run records on the page: the store over local storage, remembering the
// run in play (or one being replaced), and the leaderboard dialog with its
// way back to where it was opened.
import { S } from '../shell/context.js';
import { createStore, providers, localProvider, rememberRun as remember, sortRecords } from '../sim/records.js';
import { pageStorage } from '../save/browser.js';
import { MEASURES, BOARD_SIZE } from '../data/records.js';
import { openModal, closeModal, hideModal } from './dialog.js';
import { leaderboardHTML } from './boardview.js';
import { showPause } from './pause.js';
import { uiHooks } from './state.js';

export const recordsStore = createStore(pageStorage);
providers.local = localProvider(recordsStore);

// Leaderboard page memory: the last measure and scope, where "返回" leads,
// and the error of the last submission that failed.
const board = { measure: 'seconds', scope: 'local', target: 'end', error: '' };

// Never throws and never stops the caller: a defeat, an ending or a new
// adventure goes on whatever the records do.
export function rememberRun(outcome, state = S.G) {
  let result;
  try {
    result = remember(recordsStore, outcome, state);
  } catch {
    return false;
  }
  if (result.ok) board.error = '';
  else if (result.error) board.error = result.error;
  return result.ok;
}

export function showLeaderboard(target = board.target, scope = 'local', measure = board.measure) {
  board.target = target;
  board.scope = scope === 'online' ? 'online' : 'local';
  board.measure = MEASURES.includes(measure) ? measure : 'seconds';
  const { records, error } = recordsStore.read();
  openModal(leaderboardHTML({
    scope: board.scope,
    measure: board.measure,
    records: sortRecords(records, board.measure).slice(0, BOARD_SIZE),
    readError: error,
    status: board.error,
  }));
}

// Opening the pause dialog over an open dialog would close it instead.
export function showPauseAfterRecords() {
  hideModal();
  if (S.started) showPause();
  else closeModal();
}

export function recordsBack() {
  const G = S.G;
  if (board.target === 'ending' && G?.won && uiHooks.endingReceipt) return uiHooks.endingReceipt();
  if (board.target === 'end' && (G?.dead || G?.won) && uiHooks.endDialog) return uiHooks.endDialog();
  return showPauseAfterRecords();
}

export const openRecordsFrom = (target) => showLeaderboard(target, 'local', board.measure);
export const recordScope = (scope) => showLeaderboard(board.target, scope, board.measure);
export const recordSort = (measure) => showLeaderboard(board.target, board.scope, measure);

uiHooks.showRecords = () => openRecordsFrom('pause');
