// Ground textures: opaque, 128 pixels square, and periodic so that copies
// laid edge to edge show no seam. Everything is drawn through wrap-around
// coordinates and periodic noise.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/atlases.hpp"
#include "art/painters.hpp"

namespace art {
namespace {

constexpr int N = kTerrainSize;

int wrap(int v) { return ((v % N) + N) % N; }

// Value noise on a lattice of `cells` x `cells` that repeats every N pixels.
class TileNoise {
 public:
  TileNoise(int cells, Rng& rng) : cells_(cells), v_(static_cast<size_t>(cells) * cells) {
    for (auto& x : v_) x = rng.unit();
  }
  double at(int x, int y) const {
    double fx = static_cast<double>(wrap(x)) * cells_ / N, fy = static_cast<double>(wrap(y)) * cells_ / N;
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    double tx = fx - ix, ty = fy - iy;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    auto g = [&](int i, int j) { return v_[static_cast<size_t>((j % cells_) * cells_ + (i % cells_))]; };
    double a = g(ix, iy) + (g(ix + 1, iy) - g(ix, iy)) * tx;
    double b = g(ix, iy + 1) + (g(ix + 1, iy + 1) - g(ix, iy + 1)) * tx;
    return a + (b - a) * ty;
  }

 private:
  int cells_;
  std::vector<double> v_;
};

struct Fbm {
  TileNoise a, b, c;
  Fbm(Rng& rng, int base) : a(base, rng), b(base * 2, rng), c(base * 4, rng) {}
  double at(int x, int y) const { return a.at(x, y) * 0.55 + b.at(x, y) * 0.3 + c.at(x, y) * 0.15; }
};

// Paints every pixel from `levels` by the noise value, dithered between bands.
void fillBands(Canvas& c, const Fbm& f, const std::vector<Ix>& levels, double contrast) {
  const int n = static_cast<int>(levels.size());
  for (int y = 0; y < N; ++y)
    for (int x = 0; x < N; ++x) {
      double v = (f.at(x, y) - 0.5) * contrast + 0.5;
      double t = v * n + ((bayer(x, y) + 0.5) / 16.0 - 0.5) * 0.8;
      c.px(x, y, levels[static_cast<size_t>(std::clamp(static_cast<int>(std::floor(t)), 0, n - 1))]);
    }
}

void pxw(Canvas& c, int x, int y, Ix col) { c.px(wrap(x), wrap(y), col); }

// Scatters `count` copies of a few-pixel pattern at random places.
struct Dot {
  int dx, dy;
  Ix col;
};
void sprinkle(Canvas& c, Rng& rng, int count, std::initializer_list<Dot> pattern) {
  for (int i = 0; i < count; ++i) {
    int x = rng.range(0, N - 1), y = rng.range(0, N - 1);
    for (const auto& d : pattern) pxw(c, x + d.dx, y + d.dy, d.col);
  }
}

// Single pixels scattered at random, each one of two colours (a twice as often).
void specks(Canvas& c, Rng& rng, int count, Ix a, Ix b) {
  for (int i = 0; i < count; ++i) {
    int x = rng.range(0, N - 1), y = rng.range(0, N - 1);
    pxw(c, x, y, rng.range(0, 2) ? a : b);
  }
}

// Ripples in sand: short arcs, a lit crest over a shaded trough.
void ripples(Canvas& c, Rng& rng, int count, int longest, Ix crest, Ix trough) {
  for (int i = 0; i < count; ++i) {
    int x = rng.range(0, N - 1), y = rng.range(0, N - 1), len = rng.range(5, longest);
    for (int k = 0; k < len; ++k) {
      int dy = (k == 0 || k == len - 1) ? 1 : 0;
      pxw(c, x + k, y + dy, crest);
      pxw(c, x + k, y + dy + 1, trough);
    }
  }
}

Canvas grass() {
  Rng rng(101);
  Canvas c(N, N);
  Fbm f(rng, 4);
  fillBands(c, f, {pal::leaf1, pal::leaf2, pal::leaf2, pal::leaf3}, 1.15);
  // Blades: a light tip over a dark root, in small clumps.
  for (int i = 0; i < 150; ++i) {
    int x = rng.range(0, N - 1), y = rng.range(0, N - 1);
    pxw(c, x, y + 1, pal::leaf1);
    pxw(c, x, y, pal::leaf3);
    pxw(c, x + 1, y - 1, pal::leaf4);
    if (rng.range(0, 2) == 0) { pxw(c, x - 2, y, pal::leaf3); pxw(c, x - 2, y + 1, pal::leaf1); }
  }
  for (int i = 0; i < 9; ++i) {  // a few wild flowers
    int x = rng.range(0, N - 1), y = rng.range(0, N - 1);
    Ix petal = i % 3 == 0 ? pal::gold1 : pal::white;
    pxw(c, x, y, petal); pxw(c, x + 1, y, petal); pxw(c, x, y + 1, petal); pxw(c, x + 1, y + 1, pal::fire1);
  }
  return c;
}

Canvas sand() {
  Rng rng(202);
  Canvas c(N, N);
  Fbm f(rng, 4);
  fillBands(c, f, {pal::sand1, pal::sand2, pal::sand2, pal::sand3}, 1.2);
  specks(c, rng, 220, pal::sand0, pal::sand3);
  ripples(c, rng, 14, 10, pal::sand3, pal::sand1);  // wind ripples
  // Tiny shells.
  sprinkle(c, rng, 4, {{0, 0, pal::pearl}, {1, 0, pal::white}, {0, 1, pal::sand0}, {1, 1, pal::pearl}});
  return c;
}

Canvas rock() {
  Rng rng(303);
  Canvas c(N, N);
  Fbm f(rng, 4);
  fillBands(c, f, {pal::stone1, pal::stone2, pal::stone2, pal::stone3}, 1.4);
  // Cracks: random walks in the darkest stone with a lit lip above.
  for (int i = 0; i < 10; ++i) {
    int x = rng.range(0, N - 1), y = rng.range(0, N - 1);
    for (int k = 0; k < rng.range(8, 18); ++k) {
      pxw(c, x, y, pal::stone0);
      pxw(c, x, y - 1, pal::stone3);
      x += rng.range(0, 1) ? 1 : 0;
      y += rng.range(-1, 1);
      x += 1;
    }
  }
  // Pebbles.
  sprinkle(c, rng, 18, {{0, 0, pal::stone4}, {1, 0, pal::stone3}, {0, 1, pal::stone3},
                        {1, 1, pal::stone1}, {2, 1, pal::stone0}, {1, 2, pal::stone0}});
  return c;
}

Canvas water() {
  Rng rng(404);
  Canvas c(N, N);
  Fbm f(rng, 4);
  fillBands(c, f, {pal::sea1, pal::sea2, pal::sea2, pal::sea3}, 1.3);
  // Wave crests: short light strokes with a dark trough below.
  for (int i = 0; i < 40; ++i) {
    int x = rng.range(0, N - 1), y = rng.range(0, N - 1), len = rng.range(3, 7);
    for (int k = 0; k < len; ++k) {
      int dy = (k == 0 || k == len - 1) ? 1 : 0;
      pxw(c, x + k, y + dy, k == len / 2 ? pal::sea4 : pal::sea3);
      pxw(c, x + k, y + dy + 1, pal::sea1);
    }
  }
  sprinkle(c, rng, 16, {{0, 0, pal::sea4}});  // glints
  return c;
}

Canvas caveFloor() {
  Rng rng(505);
  Canvas c(N, N);
  Fbm f(rng, 4);
  fillBands(c, f, {pal::cave0, pal::cave1, pal::cave1, pal::stone0}, 1.4);
  sprinkle(c, rng, 30, {{0, 0, pal::stone1}, {1, 0, pal::stone0}, {0, 1, pal::cave0}, {1, 1, pal::cave0}});
  sprinkle(c, rng, 6, {{0, 0, pal::gem0}});  // faint crystal dust
  return c;
}

Canvas caveWall() {
  Rng rng(606);
  Canvas c(N, N);
  Fbm f(rng, 4);
  fillBands(c, f, {pal::ink, pal::cave0, pal::cave0, pal::cave1}, 1.5);
  // Jagged rock faces: lit top-left facets on dark stone blocks.
  for (int i = 0; i < 26; ++i) {
    int x = rng.range(0, N - 1), y = rng.range(0, N - 1), w = rng.range(6, 13), h = rng.range(4, 8);
    for (int j = 0; j < h; ++j)
      for (int k = 0; k < w - j / 2; ++k) {
        Ix col = (j == 0 || k == 0) ? pal::stone0 : pal::cave1;
        if (j == h - 1 || k == w - j / 2 - 1) col = pal::ink;
        pxw(c, x + k, y + j, col);
      }
  }
  return c;
}

// A sum of plane waves whose frequencies are whole numbers of cycles per
// tile, in scattered directions: periodic like the lattice noise, but with
// no lattice lines along which its features could line up (which at the
// tile's edges would read as a seam).
class WaveNoise {
 public:
  WaveNoise(Rng& rng, int waves, int maxCycles) {
    while (static_cast<int>(w_.size()) < waves) {
      int kx = rng.range(-maxCycles, maxCycles), ky = rng.range(-maxCycles, maxCycles);
      double k = std::hypot(kx, ky);
      if (k < 1.5 || k > maxCycles) continue;
      w_.push_back({kx, ky, rng.unit() * 6.2831853, 1 / k});
    }
    double lo = 1e9, hi = -1e9;
    for (int y = 0; y < N; ++y)
      for (int x = 0; x < N; ++x) {
        double v = raw(x, y);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
      }
    lo_ = lo;
    span_ = hi - lo;
  }
  double at(int x, int y) const { return (raw(x, y) - lo_) / span_; }  // 0..1

 private:
  struct Wave {
    int kx, ky;
    double phase, amp;
  };
  double raw(int x, int y) const {
    double v = 0;
    for (const auto& w : w_) v += w.amp * std::cos(6.2831853 * (w.kx * x + w.ky * y) / N + w.phase);
    return v;
  }
  std::vector<Wave> w_;
  double lo_ = 0, span_ = 1;
};

Canvas tide() {
  Rng rng(707);
  Canvas c(N, N);
  // Wet sand the tide has just left, in the fine noise of the other grounds
  // but darker than the dry beach; where the noise dips, the sand still
  // holds a film of water: pale sky-blue specks dithered in, never a pool
  // with an edge.
  Fbm f(rng, 4);
  fillBands(c, f, {pal::sand0, pal::sand1, pal::sand1, pal::sand2}, 1.2);
  Fbm wet(rng, 4);
  for (int y = 0; y < N; ++y)
    for (int x = 0; x < N; ++x) {
      const double w = wet.at(x, y);
      if (w < 0.38 && bayer(x, y) < static_cast<int>((0.38 - w) * 40)) c.px(x, y, pal::sea4);
    }
  specks(c, rng, 200, pal::sand0, pal::sand2);
  ripples(c, rng, 16, 9, pal::sand2, pal::sand0);  // the marks the ebb left
  // Pebbles and shells left by the tide.
  sprinkle(c, rng, 6, {{0, 0, pal::pearl}, {1, 0, pal::stone3}, {1, 1, pal::stone1}});
  sprinkle(c, rng, 4, {{0, 0, pal::white}, {1, 0, pal::pearl}, {0, 1, pal::sand0}});
  return c;
}

Canvas paving() {
  Rng rng(808);
  Canvas c(N, N);
  // Flagstones in running bond: 32 x 16 slabs, each its own shade.
  const int sw = 32, sh = 16;
  for (int row = 0; row < N / sh; ++row) {
    int shift = (row % 2) * (sw / 2);
    for (int col = 0; col < N / sw; ++col) {
      Ix base = rng.range(0, 2) == 0 ? pal::stone3 : pal::stone2;
      int x0 = col * sw + shift, y0 = row * sh;
      for (int j = 0; j < sh; ++j)
        for (int i = 0; i < sw; ++i) {
          Ix p = base;
          if (j == 0 || i == 0) p = pal::stone4;                    // lit top-left edge
          if (j == sh - 2 || i == sw - 2) p = pal::stone1;          // shaded lower-right edge
          if (j == sh - 1 || i == sw - 1) p = pal::stone0;          // mortar joint
          if (p == base && rng.range(0, 19) == 0) p = base == pal::stone3 ? pal::stone2 : pal::stone1;
          pxw(c, x0 + i, y0 + j, p);
        }
    }
  }
  for (int i = 0; i < 12; ++i) {  // moss in the joints
    int x = rng.range(0, N - 1), y = rng.range(0, N / sh - 1) * sh + sh - 1;
    pxw(c, x, y, pal::leaf2); pxw(c, x + 1, y, pal::leaf1);
  }
  return c;
}

}  // namespace

void addTerrainPainters(Painters& p) {
  p["terrain-grass"] = grass;
  p["terrain-sand"] = sand;
  p["terrain-rock"] = rock;
  p["terrain-water"] = water;
  p["terrain-cavefloor"] = caveFloor;
  p["terrain-cavewall"] = caveWall;
  p["terrain-tide"] = tide;
  p["terrain-paving"] = paving;
}

}  // namespace art
