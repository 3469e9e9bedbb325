// Pictures outside the atlases: the explorer logo, the app icons and the
// favicon built from it, and the food cellar drawn on its own.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "art/paint_util.hpp"
#include "art/painters.hpp"

namespace art {
namespace {

using namespace paint;

// The explorer is the hero of the game, drawn larger: bare-headed with his
// dark hair, the teal jacket with braces and a buckled belt, blue trousers,
// the brown pack on his back, and raised in his hand the torch he lights
// in the game (its flame, wrapping and stick as the torch's own picture).
Canvas explorer() {
  Canvas c(30, 32);
  // The torch: a straight stick, the wrapping, the flame.
  beam(c, 24, 16, 24, 8, 2, ramps::wood);
  c.fillRect(22, 6, 5, 2, pal::sand1);
  c.hline(22, 26, 7, pal::sand0);
  c.fillPolygon({{21, 6}, {22, 2}, {23, 4}, {24, 0}, {26, 3}, {27, 2}, {27, 6}}, pal::fire1);
  c.fillPolygon({{23, 6}, {24, 3}, {26, 6}}, pal::fire2);
  c.px(24, 5, pal::fire3);
  // Legs in a stride, boots.
  c.thickLine(13, 23, 10, 29, 3, pal::blue0);
  c.thickLine(17, 23, 19, 29, 3, pal::blue1);
  c.vline(18, 24, 27, pal::blue2);
  c.fillRect(8, 29, 4, 2, pal::wood0);
  c.fillRect(18, 29, 4, 2, pal::wood0);
  // The pack on his back, a flap and a buckle.
  c.fillRect(5, 12, 6, 12, pal::wood2);
  c.lightTopLeft(ramps::wood);
  c.hline(6, 9, 16, pal::wood1);
  c.px(7, 17, pal::gold0);
  // Jacket, braces, belt; one arm raised to the torch, one at his side.
  c.fillRect(10, 13, 9, 11, pal::teal1);
  c.lightTopLeft(ramps::teal);
  c.vline(12, 14, 21, pal::wood1);
  c.vline(17, 14, 21, pal::wood1);
  c.hline(10, 18, 22, pal::wood1);
  c.px(14, 22, pal::gold0);
  c.thickLine(17, 15, 22, 13, 3, pal::teal1);
  c.px(20, 13, pal::teal2);
  c.fillRect(23, 12, 2, 2, pal::skin1);
  c.thickLine(11, 15, 11, 21, 2, pal::teal0);
  c.px(11, 22, pal::skin1);
  c.px(10, 22, pal::skin1);
  // Head: his face turned a little toward the torch, the dark hair above.
  c.fillEllipse(15, 9, 4, 4, pal::skin1);
  c.px(19, 10, pal::skin1);
  c.fillEllipse(15, 6, 5, 3, pal::wood0);  // a crop of hair, rounded over the crown
  c.fillRect(11, 6, 2, 5, pal::wood0);     // over the ear at the back
  c.hline(13, 18, 7, pal::wood0);          // the fringe, ragged at its edge
  c.px(14, 8, pal::wood0);
  c.px(17, 8, pal::wood0);
  c.hline(13, 16, 4, pal::wood1);
  c.px(12, 5, pal::wood1);
  c.px(15, 6, pal::wood1);
  c.px(13, 10, pal::skin0);  // the ear
  c.px(17, 9, pal::ink);    // the eye
  c.px(15, 12, pal::skin0);
  c.px(16, 8, pal::skin2);
  c.outline();
  return trim(c);
}

cairo_surface_t* newSurface(int size) {
  return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
}

void setHex(cairo_t* cr, std::uint32_t hex, double alpha = 1.0) {
  cairo_set_source_rgba(cr, ((hex >> 16) & 0xff) / 255.0, ((hex >> 8) & 0xff) / 255.0,
                        (hex & 0xff) / 255.0, alpha);
}

// Draws the pixel explorer centred at `scale` (nearest-neighbour when the
// scale is whole, smooth when it is smaller than two).
void drawExplorer(cairo_t* cr, int size, double scale) {
  const Canvas e = explorer();
  const Image img = toImage(e);
  cairo_surface_t* pic = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, e.w(), e.h());
  cairo_surface_flush(pic);
  unsigned char* data = cairo_image_surface_get_data(pic);
  const int stride = cairo_image_surface_get_stride(pic);
  for (int y = 0; y < e.h(); ++y)
    for (int x = 0; x < e.w(); ++x) {
      const std::uint8_t* s = &img.rgba[(static_cast<size_t>(y) * e.w() + x) * 4];
      std::uint32_t a = s[3];
      reinterpret_cast<std::uint32_t*>(data + y * stride)[x] =
          (a << 24) | ((s[0] * a / 255) << 16) | ((s[1] * a / 255) << 8) | (s[2] * a / 255);
    }
  cairo_surface_mark_dirty(pic);
  cairo_save(cr);
  const double w = e.w() * scale, h = e.h() * scale;
  cairo_translate(cr, std::round((size - w) / 2), std::round((size - h) / 2));
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, pic, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr),
                           scale >= 2 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(pic);
}

// Night-teal backdrop with the torch's warm glow.
void backdrop(cairo_t* cr, int size, bool round) {
  const double r = size / 2.0;
  if (round) {
    cairo_arc(cr, r, r, r - size / 32.0, 0, 2 * M_PI);
  } else {
    const double k = size * 0.18;
    cairo_new_sub_path(cr);
    cairo_arc(cr, size - k, k, k, -M_PI / 2, 0);
    cairo_arc(cr, size - k, size - k, k, 0, M_PI / 2);
    cairo_arc(cr, k, size - k, k, M_PI / 2, M_PI);
    cairo_arc(cr, k, k, k, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
  }
  cairo_pattern_t* g = cairo_pattern_create_radial(size * 0.66, size * 0.28, 0, size * 0.5,
                                                   size * 0.5, size * 0.75);
  cairo_pattern_add_color_stop_rgb(g, 0, 0xe6 / 255.0, 0x86 / 255.0, 0x2a / 255.0);
  cairo_pattern_add_color_stop_rgb(g, 0.35, 0x2f / 255.0, 0x4a / 255.0, 0x3c / 255.0);
  cairo_pattern_add_color_stop_rgb(g, 1, 0x10 / 255.0, 0x21 / 255.0, 0x1e / 255.0);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  setHex(cr, 0xf7c248, 0.85);
  cairo_set_line_width(cr, std::max(1.0, size / 48.0));
  cairo_stroke(cr);
}

Image brandImage(int size, bool round) {
  cairo_surface_t* s = newSurface(size);
  cairo_t* cr = cairo_create(s);
  backdrop(cr, size, round);
  const int h = explorer().h();
  double scale = (size * 0.74) / h;
  if (scale >= 2) scale = std::floor(scale);
  drawExplorer(cr, size, scale);
  cairo_destroy(cr);
  Image img = imageFromCairo(s);
  cairo_surface_destroy(s);
  return img;
}

// ICO container around PNG images (one directory entry per size).
void writeIco(const std::filesystem::path& p, const std::vector<Image>& images) {
  std::vector<std::vector<std::uint8_t>> pngs;
  for (const auto& img : images) pngs.push_back(encodePngRgba(img));
  std::vector<std::uint8_t> out;
  auto u16 = [&](unsigned v) { out.push_back(v & 0xff); out.push_back((v >> 8) & 0xff); };
  auto u32 = [&](std::uint32_t v) { u16(v & 0xffff); u16(v >> 16); };
  u16(0);
  u16(1);
  u16(static_cast<unsigned>(images.size()));
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
  for (size_t i = 0; i < images.size(); ++i) {
    out.push_back(static_cast<std::uint8_t>(images[i].w >= 256 ? 0 : images[i].w));
    out.push_back(static_cast<std::uint8_t>(images[i].h >= 256 ? 0 : images[i].h));
    out.push_back(0);
    out.push_back(0);
    u16(1);
    u16(32);
    u32(static_cast<std::uint32_t>(pngs[i].size()));
    u32(offset);
    offset += static_cast<std::uint32_t>(pngs[i].size());
  }
  for (const auto& png : pngs) out.insert(out.end(), png.begin(), png.end());
  writeBytes(p, out);
}

// The food cellar: a low turf mound dug into the ground, its door standing
// open on shelves of jars, produce hung from the lintel, crates of apples
// and cabbages and clay crocks stacked outside.
Canvas foodCellar() {
  Canvas c(68, 46);
  c.fillEllipse(34, 46, 32, 38, pal::leaf2);
  for (int y = 0; y < 46; ++y)
    for (int x = 0; x < 68; ++x) {
      if (c.get(x, y) != pal::leaf2) continue;
      double nx = (x - 34) / 32.0, ny = (y - 46) / 38.0;
      double v = -nx * 0.6 - ny * 0.7;
      if (v > 0.62 && bayer(x, y) < 10) c.px(x, y, pal::leaf3);
      else if (v < 0.25 && bayer(x, y) < 8) c.px(x, y, pal::leaf1);
      if ((x * 7 + y * 13) % 29 == 0) c.px(x, y, pal::leaf4);
    }
  c.fillRect(1, 41, 66, 5, pal::clear);
  c.fillEllipse(34, 42, 33, 3, pal::wood1);  // the dug earth in front
  c.hline(2, 65, 41, pal::wood2);
  // A vent pipe through the turf.
  c.shadeRect(49, 3, 4, 9, ramps::iron);
  c.fillRect(48, 1, 6, 2, pal::iron0);
  // The doorway: a low stone frame under a timber lintel, sunk into the mound.
  c.shadeRect(24, 19, 20, 25, ramps::stone);
  c.fillRect(27, 23, 14, 21, pal::cave0);
  // Shelves inside, lined with jars.
  for (int y : {29, 36}) {
    c.hline(27, 40, y, pal::wood2);
    for (int x = 28; x < 40; x += 3) {
      Ix jar = (x / 3) % 2 ? pal::copper1 : pal::sand1;
      c.fillRect(x, y - 3, 2, 3, jar);
      c.px(x, y - 3, jar == pal::copper1 ? pal::copper2 : pal::sand3);
    }
  }
  // The door swung open against the frame.
  c.fillRect(41, 22, 4, 22, pal::wood2);
  c.vline(41, 22, 43, pal::wood3);
  c.vline(44, 22, 43, pal::wood1);
  c.px(42, 32, pal::iron2);
  beam(c, 22, 20, 45, 20, 3, ramps::wood);  // lintel
  // Produce hanging from the lintel: a string of onions, a bunch of herbs.
  c.vline(25, 22, 30, pal::sand0);
  for (int y = 23; y < 31; y += 3) {
    c.fillRect(24, y, 3, 3, pal::sand2);
    c.px(24, y, pal::cream);
    c.px(26, y + 2, pal::sand0);
  }
  c.vline(37, 22, 24, pal::wood1);
  c.fillPolygon({{35, 25}, {39, 25}, {38, 30}, {36, 30}}, pal::leaf3);
  c.vline(37, 25, 29, pal::leaf1);
  // Crates of produce on the left.
  c.shadeRect(5, 34, 10, 9, ramps::wood);
  c.shadeRect(14, 36, 9, 7, ramps::wood);
  c.hline(6, 13, 38, pal::wood1);
  c.hline(15, 21, 39, pal::wood1);
  for (int x = 6; x < 14; x += 3) {
    c.fillRect(x, 31, 3, 3, pal::red2);
    c.px(x, 31, pal::red3);
  }
  for (int x = 15; x < 22; x += 3) {
    c.fillRect(x, 33, 3, 3, pal::leaf3);
    c.px(x, 33, pal::leaf4);
  }
  // Clay crocks and a sack on the right.
  for (auto [x, r] : {std::pair{50, 4}, {58, 3}}) {
    c.fillEllipse(x, 43 - r - 1, r, r + 1, pal::copper1);
    c.shadeEllipse(x, 43 - r - 1, r, r + 1, ramps::copper);
    c.hline(x - r + 2, x + r - 2, 43 - 2 * r - 3, pal::copper0);
  }
  c.fillEllipse(63, 39, 3, 4, pal::sand1);
  c.shadeEllipse(63, 39, 3, 4, ramps::sand);
  c.px(63, 34, pal::wood1);
  return finish(c);
}

}  // namespace

void writeBrandPictures(const std::filesystem::path& out) {
  const auto assets = out / "assets";
  writePngRgba(assets / "game-logo-64.png", brandImage(64, true));
  writePngRgba(assets / "game-logo-192.png", brandImage(192, true));
  for (int size : {64, 180, 192, 512})
    writePngRgba(assets / ("app-icon-" + std::to_string(size) + ".png"), brandImage(size, false));
  writeIco(assets / "favicon.ico", {brandImage(16, false), brandImage(32, false), brandImage(48, false)});
  writePng(assets / "world-food-cellar.png", foodCellar());
}

}  // namespace art
