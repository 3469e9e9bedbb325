// Pictures painted once into canvases of their own and then only copied: a
// thing that takes many canvas calls to paint costs one copy a frame. Each
// cache is bounded and paints a picture on its first use.

// A blank canvas w × h.
export function makeCanvas(w, h) {
  const c = document.createElement('canvas');
  c.width = w;
  c.height = h;
  return c;
}

// A picture w × h with paint(ctx) done on it, smoothing off.
export function paintPicture(w, h, paint) {
  const c = makeCanvas(Math.max(1, w), Math.max(1, h));
  const g = c.getContext('2d');
  g.imageSmoothingEnabled = false;
  paint(g);
  return c;
}

// A cache of at most `limit` records by key; make(key) builds a missing one.
// When it is full the oldest record makes room.
export function pictureCache(limit, make) {
  const map = new Map();
  return (key) => {
    let v = map.get(key);
    if (v === undefined) {
      if (map.size >= limit) map.delete(map.keys().next().value);
      v = make(key);
      map.set(key, v);
    }
    return v;
  };
}
