// Sizes the scene canvas's drawing buffer to its box and the zoom, and keeps
// the zoom controls in step.
import { S } from './context.js';
import { viewSize, zoomLabel, canZoomIn, canZoomOut, stepZoom } from './view.js';

let canvas = null;

export function attachViewport(c) {
  canvas = c;
  window.addEventListener('resize', resize);
  if (typeof ResizeObserver === 'function') new ResizeObserver(resize).observe(c);
}

export function resize() {
  if (!canvas) return;
  const box = canvas.getBoundingClientRect();
  const v = viewSize(box.width, box.height, S.viewScale);
  S.view.w = v.w;
  S.view.h = v.h;
  if (canvas.width !== v.w) canvas.width = v.w;
  if (canvas.height !== v.h) canvas.height = v.h;
  canvas.getContext('2d').imageSmoothingEnabled = false;
  const label = document.getElementById('zoomLabel');
  if (label) label.textContent = zoomLabel(S.viewScale);
  const out = document.getElementById('zoomOut');
  const inn = document.getElementById('zoomIn');
  if (out) out.disabled = !canZoomOut(S.viewScale);
  if (inn) inn.disabled = !canZoomIn(S.viewScale);
}

export function changeZoom(direction) {
  S.viewScale = stepZoom(S.viewScale, direction);
  resize();
}
