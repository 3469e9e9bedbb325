// Painting helpers for the story illustrations: colours, a seeded generator,
// skies, ridges, water, fog, rain, glows and the finishing grain. The
// illustrations are soft vector paintings, so unlike the sprites they are
// drawn anti-aliased.
#pragma once
#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace assetgen::story {

constexpr int kWidth = 1672;
constexpr int kHeight = 941;

struct Rgb {
  double r = 0, g = 0, b = 0;
};

constexpr Rgb hex(std::uint32_t rgb) {
  return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0};
}
Rgb mix(Rgb a, Rgb b, double t);
void set(cairo_t* cr, Rgb c, double alpha = 1.0);

// The illustrations' palette: the game's sea greens, sand, driftwood and the
// warm lamp light that runs through the story.
namespace pal {
constexpr Rgb night = hex(0x0b1517);
constexpr Rgb deep = hex(0x101e20);
constexpr Rgb sea = hex(0x1d4a4c);
constexpr Rgb teal = hex(0x2f6f6a);
constexpr Rgb foam = hex(0xd8e4dc);
constexpr Rgb mist = hex(0xb3d9c0);
constexpr Rgb leaf = hex(0xa7d7b7);
constexpr Rgb moss = hex(0x4f7a4a);
constexpr Rgb pine = hex(0x23453a);
constexpr Rgb sand = hex(0xd9c08c);
constexpr Rgb wetsand = hex(0x9c8a66);
constexpr Rgb wood = hex(0x7a5232);
constexpr Rgb bark = hex(0x4a3222);
constexpr Rgb stone = hex(0x7d7468);
constexpr Rgb lamp = hex(0xffe6a3);
constexpr Rgb gold = hex(0xf0c86a);
constexpr Rgb ember = hex(0xe07a3a);
constexpr Rgb clay = hex(0xd49d83);
constexpr Rgb rose = hex(0xe8b4a0);
constexpr Rgb cream = hex(0xf4ecd6);
constexpr Rgb ink = hex(0x17302f);
constexpr Rgb skin = hex(0xe0ae88);
constexpr Rgb rescue = hex(0xe8663a);
}  // namespace pal

// Mulberry32: small, fast and the same on every platform.
class Rng {
 public:
  explicit Rng(std::uint32_t seed) : s_(seed) {}
  double next();  // [0, 1)
  double range(double lo, double hi) { return lo + (hi - lo) * next(); }

 private:
  std::uint32_t s_;
};

struct Pt {
  double x = 0, y = 0;
};

using Stops = std::initializer_list<std::pair<double, Rgb>>;

// Fills the closed polygon with the current source.
void polygon(cairo_t* cr, std::initializer_list<Pt> pts);

// Fills the rectangle with a top-to-bottom gradient.
void vertical(cairo_t* cr, double x, double y, double w, double h, Stops stops, double alpha = 1.0);
// A soft round light: full colour at the centre fading to nothing at r.
void glow(cairo_t* cr, double x, double y, double r, Rgb c, double alpha,
          cairo_operator_t op = CAIRO_OPERATOR_SCREEN);
// A soft ellipse (for fog puffs, clouds and light pools).
void puff(cairo_t* cr, double x, double y, double rx, double ry, Rgb c, double alpha);

// A rough skyline from x0 to x1 around height y: n points by midpoint
// displacement, roughness in pixels.
std::vector<double> profile(Rng& rng, int n, double y, double roughness, double smooth = 0.55);
// Lowers both ends of a profile smoothly to base over the given share of
// its length, so a headland meets the horizon instead of ending in a wall.
void taper(std::vector<double>& ys, double base, double share);
// Fills from the profile (spread evenly over x0..x1) down to bottom.
void fill_profile(cairo_t* cr, const std::vector<double>& ys, double x0, double x1, double bottom);
// A band of fog: many soft puffs along y.
void fog(cairo_t* cr, Rng& rng, double y, double thickness, Rgb c, double alpha, int puffs = 60);
// Slanted rain streaks over the rectangle.
void rain(cairo_t* cr, Rng& rng, double x, double y, double w, double h, int count, double slant,
          double len, Rgb c, double alpha, double width = 1.4);
void stars(cairo_t* cr, Rng& rng, double x, double y, double w, double h, int count, Rgb c);
// A row of conifers standing on ground(x) (silhouettes, heights h_lo..h_hi).
void pines(cairo_t* cr, Rng& rng, double x0, double x1, const std::function<double(double)>& ground,
           double h_lo, double h_hi, double spacing, Rgb c, double alpha = 1.0);
// The height of a profile (spread over x0..x1) at x.
double profile_at(const std::vector<double>& ys, double x0, double x1, double x);
// Horizontal light glints on water between y0 and y1 around column x.
void glints(cairo_t* cr, Rng& rng, double x, double spread, double y0, double y1, int count, Rgb c,
            double alpha);
// Darkens the corners.
void vignette(cairo_t* cr, double strength);
// Film grain over the whole picture, so large gradients do not band.
void grain(cairo_surface_t* s, Rng& rng, double amount);

void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r);

// A story page lays its caption (chapter, title, text and buttons) over the
// foot of the picture, under a shade, and its top line over the top edge;
// these are the shares of the picture's height they take at the page's
// widest text. What a picture is about stays between the two.
constexpr double kCaptionTop = 0.58;
constexpr double kTopLine = 0.07;

// Where something landed on the picture, in picture pixels.
struct Extent {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Draws a subject of the picture (a person the page is about, the diary)
// through `draw`, and notes where its ink lands when subjects are being
// noted (see noting_subjects).
void subject(cairo_t* cr, const std::function<void(cairo_t*)>& draw);

// While one lives, the subjects drawn on this thread are noted in `into`.
class noting_subjects {
 public:
  explicit noting_subjects(std::vector<Extent>* into);
  ~noting_subjects();
  noting_subjects(const noting_subjects&) = delete;
  noting_subjects& operator=(const noting_subjects&) = delete;

 private:
  std::vector<Extent>* before_;
};

// Encodes an opaque picture as lossy WebP; same input, same bytes.
std::vector<std::uint8_t> encode_webp(cairo_surface_t* s, float quality);

}  // namespace assetgen::story
