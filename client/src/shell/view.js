// The view: drawing-buffer size from the canvas box and the zoom, the zoom
// steps and their labels, the camera that follows the hero, screen → world.

export const ZOOM_LEVELS = [1.4, 1.6, 1.75, 2, 2.25];
export const MIN_VIEW_W = 180;
export const MIN_VIEW_H = 100;
// Narrow windows start one step wider so more of the island fits.
export const NARROW_WINDOW = 700;
// The hero stands this far above the centre of what the cards leave free of
// the view (the whole view when none covers its middle).
export const CAMERA_LIFT = 12;

// How far above the view's centre the hero stands, in world pixels, when
// the cards cover `cover.top` and `cover.bottom` CSS pixels of the view's
// middle column: in the middle of the band between them, so that what comes
// at him from below is not under the bottom panel.
export function cameraLift(cover, scale) {
  if (!cover || !(scale > 0)) return CAMERA_LIFT;
  return CAMERA_LIFT + Math.round((cover.bottom - cover.top) / (2 * scale));
}

export function initialScale(windowWidth) {
  return windowWidth < NARROW_WINDOW ? 1.6 : 1.75;
}

// World pixels that fit a box of CSS pixels at the given zoom.
export function viewSize(boxW, boxH, scale) {
  return {
    w: Math.max(MIN_VIEW_W, Math.round(boxW / scale)),
    h: Math.max(MIN_VIEW_H, Math.round(boxH / scale)),
  };
}

export function zoomLabel(scale) {
  return Math.round((scale / 2) * 100) + '%';
}

export function canZoomOut(scale) {
  return scale > ZOOM_LEVELS[0];
}

export function canZoomIn(scale) {
  return scale < ZOOM_LEVELS[ZOOM_LEVELS.length - 1];
}

// The next zoom level in a direction (−1 out, +1 in), held at the ends.
export function stepZoom(scale, direction) {
  let i = ZOOM_LEVELS.indexOf(scale);
  if (i < 0) i = ZOOM_LEVELS.indexOf(initialScale(Infinity));
  const j = Math.min(ZOOM_LEVELS.length - 1, Math.max(0, i + direction));
  return ZOOM_LEVELS[j];
}

// Top-left world point of the view; it stops at the world's borders and
// stays at 0 when the view is larger than the world. Written into `out`
// when given (the frame keeps one camera, nothing allocated).
export function cameraFor(hx, hy, view, worldW, worldH, out = { x: 0, y: 0 }, lift = CAMERA_LIFT) {
  out.x = Math.max(0, Math.min(hx - view.w / 2, worldW - view.w));
  out.y = Math.max(0, Math.min(hy - view.h / 2 + lift, worldH - view.h));
  return out;
}

// A pointer at client (cx, cy) over a canvas whose on-screen box is `box`.
export function screenToWorld(cx, cy, box, view, cam) {
  return {
    x: ((cx - box.left) * view.w) / box.width + cam.x,
    y: ((cy - box.top) * view.h) / box.height + cam.y,
  };
}
