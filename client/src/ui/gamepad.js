// The gamepad's side of the interface: which menu its buttons drive, the
// hotbar stepped and used, and the short pulse when the hero is hurt.
import { S } from '../shell/context.js';
import { installActions } from '../shell/actions.js';
import { rumble } from '../shell/pad.js';
import { modalOpen } from './dialog.js';
import { stepHot, useHot } from './hotbar.js';
import { soundMuted } from './sound.js';
import { moveFocus, pressFocus } from './padnav.js';

const byId = (id) => document.getElementById(id);

// The open dialog, else the title card before a run, else the open journal
// panel; null while simply playing.
export function padMenu() {
  if (modalOpen()) return byId('modal');
  if (!S.started) return byId('startOverlay');
  if (S.panelOpen) return byId('journalPanel');
  return null;
}

export function hurtPulse() {
  if (!soundMuted()) rumble();
}

// The top bar (saves, sound, guide, pause) sits above the title card and the
// journal panel, so the pad reaches it as the keyboard's Tab does; an open
// dialog keeps the focus to itself (the pause dialog offers the saves and
// the sound instead).
export function padRoots() {
  const menu = padMenu();
  if (!menu) return null;
  return modalOpen() ? [menu] : [menu, document.querySelector('.topbar')];
}

export function installGamepad() {
  installActions({
    padMenu,
    padFocus: (dir) => {
      const r = padRoots();
      if (r) moveFocus(r, dir);
    },
    padPress: () => {
      const r = padRoots();
      if (r) pressFocus(r);
    },
    stepHot,
    useHot,
  });
}
