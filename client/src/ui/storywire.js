// Installs the story into the interface: the objective card, the guide and
// journal dialogs, the beacon and the passing ship, defeat, recovery, the
// prologue and the homecoming pages, and their buttons.
import { installActions, attrActions, idActions } from '../shell/actions.js';
import { installPort } from '../sim/port.js';
import { quest } from '../sim/quest.js';
import { uiHooks } from './state.js';
import { closeModal } from './dialog.js';
import { registerPlaces } from './places.js';
import { showHelp, showJournalLog } from './guide.js';
import { showPrologue, prologueNext, prologuePrev } from './prologue.js';
import { showHomecoming, advanceHomecoming, previousHomecoming } from './homecoming.js';
import { endDialog, recover } from './defeat.js';
import { recordRun } from './runrecord.js';
import {
  openBeaconPlace, repair, win, stayOnIsland, keepPlaying, shipRescue, shipStay, secretKey, clearSecret,
} from './beacon.js';
import { requestNewAdventure, title } from './title.js';

export function installStory() {
  installActions({ secretKey: (key) => secretKey(key, Date.now()), clearSecret });
  installPort({ recordRun, defeated: endDialog });
  registerPlaces({ beacon: openBeaconPlace });
  Object.assign(uiHooks, {
    objective: quest,
    endDialog,
    endingReceipt: () => showHomecoming(4),
    showGuide: () => showHelp(),
    prologue: () => showPrologue(0),
  });
  attrActions['data-guide'] = (id) => showHelp(id);
  Object.assign(idActions, {
    helpBtn: () => showHelp(),
    pauseGuide: () => showHelp(),
    expeditionLog: () => showJournalLog(),
    prologueNext: () => prologueNext(),
    prologuePrev: () => prologuePrev(),
    prologueSkip: () => closeModal(),
    repairBtn: () => repair(),
    rescueBtn: () => win(),
    stayIsland: () => stayOnIsland(),
    keepPlaying: () => keepPlaying(),
    shipRescue: () => shipRescue(),
    shipStay: () => shipStay(),
    newAfterEnd: () => requestNewAdventure(),
    recoverBtn: () => recover(),
    titleAfterEnd: () => title(),
    endingNext: () => advanceHomecoming(),
    endingPrev: () => previousHomecoming(),
    endingReceipt: () => showHomecoming(4),
    endingReplay: () => showHomecoming(0),
  });
}
