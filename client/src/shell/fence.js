// The camp fence on the scene: horizontal segments stretch the fence
// picture, vertical ones are rails between two posts, and segments that end
// at one y and touch are copied as one picture.
import { art } from './art.js';
import { rect, nearest, cutOut } from './draw.js';
import { overlaps } from './labelplace.js';
import { pictureCache, paintPicture } from './pictures.js';

const FENCE_PICTURE = 'landmark-fence';
const FENCE_H = 21;

// A vertical segment at x from y1 to y2 (whole pixels): a translucent
// shadow, two rails, a post at each end.
export function paintFenceSide(ctx, x, y1, y2) {
  const len = y2 - y1;
  rect(ctx, x - 5, y1 - 12, 11, len + 14, '#162a1c55');
  for (const rx of [x - 3, x + 2]) {
    rect(ctx, rx, y1 - 14, 3, len + 2, '#684125');
    rect(ctx, rx, y1 - 14, 1, len + 2, '#bc8c3d');
  }
  for (const y of [y1, y2]) {
    rect(ctx, x - 5, y - 20, 10, 21, '#55351f');
    rect(ctx, x - 4, y - 19, 7, 18, '#a87330');
    rect(ctx, x - 4, y - 20, 7, 3, '#dfb666');
    rect(ctx, x - 3, y - 16, 2, 12, '#c59848');
    rect(ctx, x + 3, y - 18, 2, 18, '#3f3020');
  }
}

// What a vertical segment covers around (x, y1): from SIDE.left left of x,
// SIDE.top above y1, SIDE.w wide and SIDE.below more than its length tall.
const SIDE = { left: 5, top: 20, w: 11, below: 2 };
// One picture per length: the camp's sides are cut into equal parts.
const fenceSide = pictureCache(16, (len) => paintPicture(SIDE.w, SIDE.top + len + SIDE.below, (g) => {
  paintFenceSide(g, SIDE.left, SIDE.top, SIDE.top + len);
}));

// The fence picture stretched to a width, painted once per width: a whole
// small picture copies faster than a part of the atlas.
const fenceRow = pictureCache(16, (w) => {
  const e = art.ART[FENCE_PICTURE];
  return cutOut(e.extra ? art.extraAtlas : art.atlas, e, w, FENCE_H);
});

// The box a segment covers, for a horizontal one the picture stretched
// between its ends.
function fenceBox(s, out = {}) {
  const flat = s.y1 === s.y2;
  out.x0 = Math.min(s.x1, s.x2) - (flat ? 4 : SIDE.left + 1);
  out.x1 = Math.max(s.x1, s.x2) + (flat ? 4 : SIDE.w - SIDE.left + 1);
  out.y0 = Math.min(s.y1, s.y2) - (flat ? FENCE_H : SIDE.top) - 1;
  out.y1 = Math.max(s.y1, s.y2) + (flat ? 0 : SIDE.below) + 1;
  return out;
}

// A segment { x1, y1, x2, y2 }: horizontal ones use the fence picture,
// vertical ones are rails between two posts, painted once per length.
export function drawCampFence(ctx, s) {
  if (s.y1 === s.y2) {
    const e = art.ART[FENCE_PICTURE];
    const w = nearest(s.x2 - s.x1 + 6);
    if (!e || !art.artReady || w <= 0) return;
    ctx.drawImage(fenceRow(w), nearest(s.x1 - 3), nearest(s.y1 - FENCE_H));
    return;
  }
  const y1 = nearest(Math.min(s.y1, s.y2));
  const y2 = nearest(Math.max(s.y1, s.y2));
  ctx.drawImage(fenceSide(y2 - y1), nearest(s.x1) - SIDE.left, y1 - SIDE.top);
}

// Segments that end at one y lie next to each other on the draw list (the
// fence joins it before anything else), so segments there that touch are a
// run drawn as one picture, painted segment by segment in their order.
// Segments far apart stay apart: a picture's empty middle costs more to
// copy than a second copy does.
export function fenceRuns(segments) {
  const runs = [];
  const box = {};
  for (const s of segments) {
    fenceBox(s, box);
    const touched = runs.filter((r) => r.y === s.y2 && overlaps(box, r));
    let run = touched[0];
    if (!run) runs.push((run = { y: s.y2, segments: [], x0: Infinity, y0: Infinity, x1: -Infinity, y1: -Infinity, picture: null }));
    // A segment lying on two runs joins them.
    for (const other of touched.slice(1)) {
      runs.splice(runs.indexOf(other), 1);
      run.segments.push(...other.segments);
      grow(run, other);
    }
    run.segments.push(s);
    grow(run, box);
  }
  for (const r of runs) r.segments.sort((a, b) => segments.indexOf(a) - segments.indexOf(b));
  return runs;
}

function grow(run, b) {
  run.x0 = Math.min(run.x0, Math.floor(b.x0));
  run.y0 = Math.min(run.y0, Math.floor(b.y0));
  run.x1 = Math.max(run.x1, Math.ceil(b.x1));
  run.y1 = Math.max(run.y1, Math.ceil(b.y1));
}

export function drawFenceRun(ctx, r) {
  if (r.segments.length === 1 || !art.artReady) {
    for (const s of r.segments) drawCampFence(ctx, s);
    return;
  }
  r.picture ??= paintPicture(r.x1 - r.x0, r.y1 - r.y0, (g) => {
    g.translate(-r.x0, -r.y0);
    for (const s of r.segments) drawCampFence(g, s);
  });
  ctx.drawImage(r.picture, r.x0, r.y0);
}
