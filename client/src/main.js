// The game page's main script: reads the published tables, boots the shell
// (art, state, view, input) and starts the frame loop that runs for the life
// of the page.
import * as JOURNEY from './journey.js';
import * as X from './expedition.js';
import { shadow } from './data/phantom.js';
import { fresh } from './sim/state.js';
import { installPort } from './sim/port.js';
import { S } from './shell/context.js';
import { actions } from './shell/actions.js';
import { loadArt, lockTitle, refreshTitle } from './shell/boot.js';
import { resetHero } from './shell/hero.js';
import { attachScene } from './shell/scene.js';
import { generateTerrain } from './shell/groundlayer.js';
import { attachTextLayer } from './shell/textlayer.js';
import { attachViewport, resize } from './shell/viewport.js';
import { watchArrangement } from './shell/arrange.js';
import { wireInput } from './shell/input.js';
import { wirePad } from './shell/pad.js';
import { burst, float } from './shell/effects.js';
import { frameLoop, startGlassWatch } from './shell/frame.js';
import { render } from './shell/render.js';
import { installUI } from './ui/wire.js';
import { restoreSaves } from './save/browser.js';

// The island behind a first title card is always the same one.
const DEMO_SEED = 24785;
// How long the start waits for the durable copy of the saves before it reads
// local storage as it is (a cold browser on a busy machine may take seconds
// to open it).
const RESTORE_LIMIT_MS = 3000;

function boot() {
  // The phantom's row is the one the expedition data leaves out.
  if (X.animal && !X.animal.shadow) X.animal.shadow = shadow;
  const canvas = document.getElementById('game');
  startGlassWatch();
  installUI();
  lockTitle();
  // Once the art is in, the view's first frame is drawn before the title
  // unlocks: its ground, pictures and words are painted here, within the
  // load, and not in the player's first frames.
  loadArt(
    { base: globalThis.CONCH_ART, extra: globalThis.CONCH_EXTRA_ART, motion: globalThis.CONCH_MOTION },
    () => {
      generateTerrain();
      render();
    },
  );
  document.getElementById('saveImport')?.addEventListener('change', (e) => actions.importSaveFile?.(e));
  if (typeof JOURNEY.startFooter === 'function') {
    JOURNEY.startFooter(document.getElementById('footerClock'), document.getElementById('footerQuote'));
  }
  S.G = actions.readSave?.() || fresh(DEMO_SEED);
  installPort({ burst, float });
  attachScene(canvas);
  attachTextLayer(document.getElementById('gameText'));
  attachViewport(canvas);
  watchArrangement(document.getElementById('playStage'));
  wireInput(canvas);
  wirePad();
  resetHero();
  generateTerrain();
  refreshTitle();
  actions.updateUI?.();
  resize();
  requestAnimationFrame(frameLoop.frame);
}

// Saves local storage lost in a crash come back before anything reads them.
// A copy that answers later still comes back while the title card shows.
// The title's buttons stay locked meanwhile, as they do until the art is in.
lockTitle();
restoreSaves(RESTORE_LIMIT_MS, () => !S.started, () => actions.refreshTitle?.()).then(() => boot(), () => boot());
