// The night layer: the night's shade with the light pools cut out of it, and
// a rainy night's wash, kept in an overlay of the view's size that is
// redrawn only where it changed and laid over the scene each frame; a rainy
// day's wash alone.
import { camp, beacon } from '../data/world.js';
import { phase, rain, darkness as darknessAt } from '../sim/time.js';
import { cutPool } from './light.js';
import { makeCanvas } from './ground.js';

const RAIN_WASH = '#5f858c20';

const LIGHT = {
  hero: { lift: 10, torch: 135, bare: 42, s: 0.92 },
  fire: { lift: 10, r: 145, s: 1 },
  shelter: { lift: 12, r: 110, s: 1 },
  beacon: { lift: 40, r: 110, s: 0.9 },
};

let overlay = null;

// Pools of this frame as flat (x, y, r, s) quadruples in view coordinates.
const pools = [];
let poolCount = 0;
function pool4(x, y, r, s) {
  pools[poolCount++] = x;
  pools[poolCount++] = y;
  pools[poolCount++] = r;
  pools[poolCount++] = s;
}

// What the overlay holds, so a still scene leaves it as it is.
const last = { d: -1, wash: null, w: 0, h: 0, pools: [], count: 0 };

function unchanged(d, wash, w, h) {
  if (last.d !== d || last.wash !== wash || last.w !== w || last.h !== h || last.count !== poolCount) return false;
  for (let i = 0; i < poolCount; i++) if (last.pools[i] !== pools[i]) return false;
  return true;
}

function collectPools(f) {
  const G = f.G;
  poolCount = 0;
  const h = LIGHT.hero;
  pool4(G.p.x - f.ox, G.p.y - h.lift - f.oy, G.torch > 0 || f.cave ? h.torch : h.bare, h.s);
  if (f.home && G.fuel > 0) pool4(camp.x - f.ox, camp.y - LIGHT.fire.lift - f.oy, LIGHT.fire.r, LIGHT.fire.s);
  for (const s of G.shelters || []) {
    if (s.area === G.area && s.hp > 0 && s.fuel > 0) pool4(s.x - f.ox, s.y - LIGHT.shelter.lift - f.oy, LIGHT.shelter.r, LIGHT.shelter.s);
  }
  if (f.home && G.repaired) pool4(beacon.x - f.ox, beacon.y - LIGHT.beacon.lift - f.oy, LIGHT.beacon.r, LIGHT.beacon.s);
}

// The box of pools whose place or size changed since the overlay was last
// drawn, old and new places both; null when nothing moved.
function movedPoolsBox() {
  let x0 = Infinity;
  let y0 = Infinity;
  let x1 = -Infinity;
  let y1 = -Infinity;
  const add = (x, y, r) => {
    x0 = Math.min(x0, Math.floor(x - r));
    y0 = Math.min(y0, Math.floor(y - r));
    x1 = Math.max(x1, Math.ceil(x + r));
    y1 = Math.max(y1, Math.ceil(y + r));
  };
  const was = last.pools;
  for (let i = 0; i < poolCount; i += 4) {
    if (was[i] === pools[i] && was[i + 1] === pools[i + 1] && was[i + 2] === pools[i + 2] && was[i + 3] === pools[i + 3]) continue;
    add(was[i], was[i + 1], was[i + 2]);
    add(pools[i], pools[i + 1], pools[i + 2]);
  }
  return x1 > x0 ? { x: x0, y: y0, w: x1 - x0, h: y1 - y0 } : null;
}

// Darkness over a box of the overlay: the night's shade with every pool cut
// out, then the rain's wash if any (laying one translucent layer over
// another is the same as laying their blend), the rest left as it is.
function shadeBox(c, d, wash, box) {
  c.save();
  c.beginPath();
  c.rect(box.x, box.y, box.w, box.h);
  c.clip();
  c.clearRect(box.x, box.y, box.w, box.h);
  c.fillStyle = `rgba(7,23,33,${d})`;
  c.fillRect(box.x, box.y, box.w, box.h);
  c.globalCompositeOperation = 'destination-out';
  for (let i = 0; i < poolCount; i += 4) cutPool(c, pools[i], pools[i + 1], pools[i + 2], pools[i + 3]);
  if (wash) {
    c.globalCompositeOperation = 'source-over';
    c.fillStyle = wash;
    c.fillRect(box.x, box.y, box.w, box.h);
  }
  c.restore();
}

// All of the overlay is redrawn when the shade, the wash or the view
// changes, else only around pools that moved (walking by the camp fire
// moves its pool across the screen every frame). Laying one translucent
// layer over another is the same as laying their blend, so a rainy night's
// wash lies in the overlay: one full-view blend fewer a frame.
export function draw(f) {
  const { ctx, view } = f;
  const cave = f.area.kind === 'cave';
  // The overlay holds its alpha in 8 bits: finer steps of the shade would
  // redraw it for nothing.
  const d = Math.round(darknessAt(phase(f.G), cave) * 255) / 255;
  const wash = rain(f.G) && !cave ? RAIN_WASH : null;
  if (!(d > 0)) {
    if (wash) {
      ctx.fillStyle = wash;
      ctx.fillRect(0, 0, view.w, view.h);
    }
    return;
  }
  if (!overlay) overlay = makeCanvas(view.w, view.h);
  collectPools(f);
  if (!unchanged(d, wash, view.w, view.h)) {
    const whole = { x: 0, y: 0, w: view.w, h: view.h };
    const partial = last.d === d && last.wash === wash && last.w === view.w && last.h === view.h && last.count === poolCount;
    let box = partial ? movedPoolsBox() : whole;
    if (!box || box.w * box.h > (whole.w * whole.h) / 2) box = whole;
    if (overlay.width !== view.w || overlay.height !== view.h) {
      overlay.width = view.w;
      overlay.height = view.h;
    }
    shadeBox(overlay.getContext('2d'), d, wash, box);
    last.d = d;
    last.wash = wash;
    last.w = view.w;
    last.h = view.h;
    last.count = poolCount;
    for (let i = 0; i < poolCount; i++) last.pools[i] = pools[i];
  }
  ctx.drawImage(overlay, 0, 0);
}
