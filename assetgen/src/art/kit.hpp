// Pixel-art toolkit shared by every picture generator.
//
// Pictures are painted on a Canvas of palette indices, so a sprite can only
// ever use the one fixed palette (index 0 is transparent). Typical use:
//
//   Canvas c(64, 64);
//   c.fillEllipse(32, 40, 20, 12, pal::leaf1);      // flat base colour
//   c.lightTopLeft(ramps::leaf);                       // shade it: light from top-left
//   c.outline();                                       // 1-pixel dark outline
//   Canvas s = trim(c);                                // crop to visible pixels
//
// Drawing: px/get, line, hline, vline, rect, fillRect, fillEllipse, ellipse,
// fillCircle, fillPolygon, dither (ordered 4x4 Bayer mix of two colours),
// blit (with mirroring), recolor. Shading: lightTopLeft (edge light/shadow on
// every pixel of a ramp's base colour), shadeEllipse / shadeRect (a whole
// lit form with dithered bands). outline() adds the dark ring around every
// opaque pixel; it grows the visible box by one pixel on each side.
//
// Files: writePng (indexed PNG, deterministic bytes), writePngRgba, readPng.
// Rng: a seeded 32-bit generator (Mulberry32) for every random choice.
//
// Atlases: an AtlasBook holds sprites in table order and a Grid rule
// (x = margin + cellW × column, y = margin + cellH × row). From that one list
// it writes the atlas image, each sprite's own file, the manifest JSON and the
// table script (globalThis.<GLOBAL> = {...}); aliases share the rectangle and
// file of their target and appear only in the script. The three atlases'
// plans (folder, script, global, grid, anchor) are in art/atlases.hpp; hero
// frames: AtlasBook book(motionAtlasPlan()); book.add("front-walk-0", frame80x64);
// ... in atlas row order; book.write(paths.out).
//
// Review: writeReviewSheet lays out labelled pictures at an integer scale.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

struct _cairo_surface;  // cairo_surface_t

namespace art {

using Ix = std::uint8_t;  // palette index; 0 = transparent

struct Rgba {
  std::uint8_t r, g, b, a;
  bool operator==(const Rgba&) const = default;
};

// The palette, by name. The numeric colours live only in kit.cpp.
namespace pal {
enum : Ix {
  clear = 0,
  ink,          // outline
  // stone / neutral ramp, dark to light
  stone0, stone1, stone2, stone3, stone4,
  // wood / earth
  wood0, wood1, wood2, wood3, wood4,
  // leaf greens
  leaf0, leaf1, leaf2, leaf3, leaf4,
  // pine greens
  pine0, pine1, pine2,
  // sand
  sand0, sand1, sand2, sand3,
  // sea
  sea0, sea1, sea2, sea3, sea4,
  // reds
  red0, red1, red2, red3,
  // fire
  fire0, fire1, fire2, fire3,
  // berry purples
  plum0, plum1, plum2,
  // skin
  skin0, skin1, skin2,
  // copper
  copper0, copper1, copper2,
  // iron blue-grey
  iron0, iron1, iron2,
  // crystal
  gem0, gem1, gem2,
  // gold
  gold0, gold1,
  // cloth teal (the hero's jacket)
  teal0, teal1, teal2,
  // cloth blue
  blue0, blue1, blue2,
  // pale tones
  white, pearl, cream,
  // cave
  cave0, cave1,
  count
};
}  // namespace pal

const std::vector<Rgba>& palette();  // indexed by pal::*

// A material's shades, darkest first; `base` is the flat fill colour that
// lightTopLeft turns into lit and shaded edges.
struct Ramp {
  Ix dark, base, light, glint;
};
namespace ramps {
inline constexpr Ramp stone{pal::stone1, pal::stone2, pal::stone3, pal::stone4};
inline constexpr Ramp darkStone{pal::stone0, pal::stone1, pal::stone2, pal::stone3};
inline constexpr Ramp wood{pal::wood1, pal::wood2, pal::wood3, pal::wood4};
inline constexpr Ramp darkWood{pal::wood0, pal::wood1, pal::wood2, pal::wood3};
inline constexpr Ramp leaf{pal::leaf1, pal::leaf2, pal::leaf3, pal::leaf4};
inline constexpr Ramp darkLeaf{pal::leaf0, pal::leaf1, pal::leaf2, pal::leaf3};
inline constexpr Ramp pine{pal::pine0, pal::pine1, pal::pine2, pal::leaf3};
inline constexpr Ramp sand{pal::sand0, pal::sand1, pal::sand2, pal::sand3};
inline constexpr Ramp sea{pal::sea1, pal::sea2, pal::sea3, pal::sea4};
inline constexpr Ramp red{pal::red0, pal::red1, pal::red2, pal::red3};
inline constexpr Ramp fire{pal::fire0, pal::fire1, pal::fire2, pal::fire3};
inline constexpr Ramp plum{pal::plum0, pal::plum1, pal::plum2, pal::red3};
inline constexpr Ramp skin{pal::skin0, pal::skin1, pal::skin2, pal::cream};
inline constexpr Ramp copper{pal::copper0, pal::copper1, pal::copper2, pal::fire2};
inline constexpr Ramp iron{pal::iron0, pal::iron1, pal::iron2, pal::white};
inline constexpr Ramp gem{pal::gem0, pal::gem1, pal::gem2, pal::white};
inline constexpr Ramp gold{pal::fire0, pal::gold0, pal::gold1, pal::cream};
inline constexpr Ramp teal{pal::teal0, pal::teal1, pal::teal2, pal::sea4};
inline constexpr Ramp blue{pal::blue0, pal::blue1, pal::blue2, pal::sea4};
inline constexpr Ramp pale{pal::stone3, pal::pearl, pal::white, pal::white};
}  // namespace ramps

class Canvas {
 public:
  Canvas() = default;
  Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h, pal::clear) {}
  int w() const { return w_; }
  int h() const { return h_; }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
  Ix get(int x, int y) const { return inside(x, y) ? px_[idx(x, y)] : static_cast<Ix>(pal::clear); }
  void px(int x, int y, Ix c) {
    if (inside(x, y)) px_[idx(x, y)] = c;
  }
  const std::vector<Ix>& pixels() const { return px_; }

  void hline(int x0, int x1, int y, Ix c);
  void vline(int x, int y0, int y1, Ix c);
  void line(int x0, int y0, int x1, int y1, Ix c);
  void thickLine(int x0, int y0, int x1, int y1, int width, Ix c);
  void rect(int x, int y, int w, int h, Ix c);  // 1-pixel frame
  void fillRect(int x, int y, int w, int h, Ix c);
  // Ellipse centred on (cx, cy) with radii rx, ry (pixel centres inside).
  void fillEllipse(int cx, int cy, int rx, int ry, Ix c);
  void ellipse(int cx, int cy, int rx, int ry, Ix c);
  void fillCircle(int cx, int cy, int r, Ix c) { fillEllipse(cx, cy, r, r, c); }
  void fillPolygon(const std::vector<std::pair<int, int>>& pts, Ix c);
  // Fills the box with a, mixing in b where the Bayer threshold < level/16.
  void dither(int x, int y, int w, int h, Ix a, Ix b, int level);
  // Like dither but only over pixels that currently hold `only`.
  void ditherOver(int x, int y, int w, int h, Ix only, Ix b, int level);
  void blit(const Canvas& src, int dx, int dy, bool mirror = false);
  void recolor(Ix from, Ix to);

  // Every pixel of ramp.base: lit where the pixel up or left is not base
  // material, shaded where the pixel down or right is empty or darker.
  void lightTopLeft(const Ramp& r);
  // A lit ellipse / box: bands by the light direction, dithered between.
  void shadeEllipse(int cx, int cy, int rx, int ry, const Ramp& r);
  void shadeRect(int x, int y, int w, int h, const Ramp& r);
  // Dark ring around every opaque pixel (4-neighbourhood).
  void outline(Ix ink = pal::ink);

 private:
  size_t idx(int x, int y) const { return static_cast<size_t>(y) * w_ + x; }
  int w_ = 0, h_ = 0;
  std::vector<Ix> px_;
};

// Bayer 4x4 threshold, 0..15.
int bayer(int x, int y);

struct Box {
  int x = 0, y = 0, w = 0, h = 0;
};
Box visibleBox(const Canvas& c);      // {0,0,0,0} when empty
Canvas crop(const Canvas& c, const Box& b);
Canvas trim(const Canvas& c);         // crop to the visible box
Canvas scaled(const Canvas& c, int k);  // nearest neighbour
Canvas mirrored(const Canvas& c);

// RGBA image, 8 bits per channel, row-major.
struct Image {
  int w = 0, h = 0;
  std::vector<std::uint8_t> rgba;
};
Image toImage(const Canvas& c);
// Un-premultiplies an ARGB32 Cairo image surface (for Cairo-drawn logos).
Image imageFromCairo(_cairo_surface* s);

void writePng(const std::filesystem::path& p, const Canvas& c);
void writePngRgba(const std::filesystem::path& p, const Image& img);
Image readPng(const std::filesystem::path& p);
std::vector<std::uint8_t> encodePngRgba(const Image& img);  // PNG bytes in memory

// Mulberry32.
class Rng {
 public:
  explicit Rng(std::uint32_t seed) : s_(seed) {}
  std::uint32_t next();
  double unit() { return next() / 4294967296.0; }           // [0, 1)
  int range(int lo, int hi) { return lo + static_cast<int>(unit() * (hi - lo + 1)); }  // inclusive
 private:
  std::uint32_t s_;
};

struct Grid {
  int cellW, cellH, margin, columns, rows;
  int width() const { return cellW * columns; }
  int height() const { return cellH * rows; }
  int capacity() const { return columns * rows; }
  std::pair<int, int> at(int i) const {
    return {margin + cellW * (i % columns), margin + cellH * (i / columns)};
  }
};

class AtlasBook {
 public:
  struct Plan {
    std::string folder;  // relative to the output root, e.g. "assets/expedition"
    std::string script;  // table script at the output root, e.g. "art.js"
    std::string global;  // e.g. "CONCH_ART"
    Grid grid;
    bool extra = false;                           // mark every entry `extra`
    std::optional<std::pair<int, int>> anchor;    // ax, ay on every entry
    bool trimSprites = true;                      // crop each sprite to its visible box
  };
  explicit AtlasBook(Plan s) : plan_(std::move(s)) {}

  // Adds a sprite (trimmed when the plan says so); throws when it does not fit its cell.
  void add(const std::string& key, const Canvas& pic);
  void alias(const std::string& key, const std::string& target);

  const Plan& plan() const { return plan_; }
  size_t size() const { return entries_.size(); }
  const Canvas& picture(const std::string& key) const;  // throws when missing
  const Canvas* find(const std::string& key) const;      // null when missing
  std::vector<std::pair<std::string, const Canvas*>> pictures() const;  // table order

  // The table: packed entries in order, then aliases (only when asked).
  nlohmann::ordered_json table(bool withAliases) const;
  Canvas atlas() const;
  // Writes the atlas, each entry's own file, the manifest and the script under `out`.
  void write(const std::filesystem::path& out) const;

 private:
  struct Entry {
    std::string key;
    Canvas pic;
  };
  int indexOf(const std::string& key) const;
  Plan plan_;
  std::vector<Entry> entries_;
  std::vector<std::pair<std::string, std::string>> aliases_;
};

// The text of a table script for `global`.
std::string tableScript(const std::string& global, const nlohmann::ordered_json& table);
void writeText(const std::filesystem::path& p, const std::string& text);
void writeBytes(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes);

// A sheet of pictures at `scale`, each with its label below, wrapped at `width` pixels.
void writeReviewSheet(const std::filesystem::path& p,
                      const std::vector<std::pair<std::string, const Canvas*>>& items,
                      int scale, int width);

}  // namespace art
