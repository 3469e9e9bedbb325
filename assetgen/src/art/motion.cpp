/*
 * Builds the hero's motion atlas and a review sheet of it. animations() and directions() give the
 * ten animations with their frame counts and the three facings. frameKeys() packs those frames
 * into atlas rows of twelve, and buildMotionAtlas() draws each key with frame() and adds it to the
 * book in that order. run() writes the book under the output root, then paints every frame at
 * twice its size onto a Cairo sheet in the review folder.
 */
#include "art/motion.hpp"

#include <cairo.h>

#include <stdexcept>

#include "art/atlases.hpp"
#include "art/motion_draw.hpp"
#include "common/registry.hpp"

namespace art::motion {

// These counts fix the row widths in frameKeys: changing one makes some row's total differ from
// twelve, and frameKeys then throws.
const std::vector<Animation>& animations() {
  static const std::vector<Animation> all = {
      {"walk", 6}, {"run", 6},    {"chop", 6}, {"mine", 6}, {"attack", 6},
      {"pickup", 4}, {"punch", 4}, {"idle", 2}, {"hurt", 2}, {"death", 2},
  };
  return all;
}

const std::vector<std::string>& directions() {
  static const std::vector<std::string> all = {"front", "back", "side"};
  return all;
}

// A linear search by name; an unknown mode, such as a mistyped key, throws runtime_error.
int frameCount(const std::string& mode) {
  for (const auto& a : animations())
    if (mode == a.name) return a.frames;
  throw std::runtime_error("no animation " + mode);
}

const std::vector<std::string>& frameKeys() {
  // Each atlas row holds twelve frames: a direction's animations side by
  // side, or one animation in all three directions.
  using Run = std::pair<const char*, const char*>;  // direction, animation
  static const std::vector<std::vector<Run>> rows = {
      {{"front", "walk"}, {"front", "run"}},
      {{"front", "chop"}, {"front", "mine"}},
      {{"front", "attack"}, {"front", "idle"}, {"front", "hurt"}, {"front", "death"}},
      {{"back", "walk"}, {"back", "run"}},
      {{"back", "chop"}, {"back", "mine"}},
      {{"back", "attack"}, {"back", "idle"}, {"back", "hurt"}, {"back", "death"}},
      {{"side", "chop"}, {"side", "mine"}},
      {{"side", "attack"}, {"side", "idle"}, {"side", "hurt"}, {"side", "death"}},
      {{"side", "walk"}, {"side", "run"}},
      {{"front", "pickup"}, {"back", "pickup"}, {"side", "pickup"}},
      {{"front", "punch"}, {"back", "punch"}, {"side", "punch"}},
  };
  // Built once, on the first call. Each row's frame counts must sum to twelve: front walk 6 + run
  // 6 = 12, or attack 6 + idle 2 + hurt 2 + death 2 = 12. The eleven rows give 132 keys.
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k;
    for (const auto& row : rows) {
      std::size_t before = k.size();
      for (auto [dir, mode] : row)
        for (int i = 0; i < frameCount(mode); ++i) k.push_back(std::string(dir) + "-" + mode + "-" + std::to_string(i));
      if (k.size() - before != 12) throw std::logic_error("a motion row must hold twelve frames");
    }
    return k;
  }();
  return keys;
}

AtlasBook buildMotionAtlas() {
  AtlasBook book(motionAtlasPlan());
  for (const auto& key : frameKeys()) {
    // Splits "side-attack-3" at its first and last dash into "side", "attack" and 3. This relies
    // on no direction or animation name containing a dash.
    auto first = key.find('-'), last = key.rfind('-');
    book.add(key, frame(key.substr(0, first), key.substr(first + 1, last - first - 1), std::stoi(key.substr(last + 1))));
  }
  return book;
}

namespace {

// Every frame at twice its size, one row per animation and direction, the
// row's name on its left and the foot point marked in each cell.
void writeHeroSheet(const AtlasBook& book, const std::filesystem::path& path) {
  const int scale = 2, label = 150, pad = 6;
  const int cellW = kFrameW * scale, cellH = kFrameH * scale;
  // One sheet row per animation and direction, 10 × 3 = 30 rows, in a different order from the
  // atlas rows; the width leaves room for six cells, the largest frame count.
  const int rows = static_cast<int>(animations().size() * directions().size());
  const int width = label + 6 * (cellW + pad) + pad, height = rows * (cellH + pad) + pad;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 0.16, 0.22, 0.2);
  cairo_paint(cr);
  cairo_select_font_face(cr, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 14);
  const auto& colours = palette();
  int row = 0;
  for (const auto& a : animations()) {
    for (const auto& dir : directions()) {
      int y = pad + row * (cellH + pad);
      cairo_set_source_rgb(cr, 0.9, 0.9, 0.85);
      cairo_move_to(cr, pad, y + cellH / 2.0);
      cairo_show_text(cr, (dir + " " + a.name).c_str());
      for (int i = 0; i < a.frames; ++i) {
        int x = label + pad + i * (cellW + pad);
        cairo_set_source_rgb(cr, 0.42, 0.5, 0.46);
        cairo_rectangle(cr, x, y, cellW, cellH);
        cairo_fill(cr);
        // picture() throws when the key is missing, so every animation and direction listed here
        // must also appear in frameKeys.
        const Canvas& pic = book.picture(dir + "-" + a.name + "-" + std::to_string(i));
        for (int py = 0; py < pic.h(); ++py)
          for (int px = 0; px < pic.w(); ++px) {
            Ix c = pic.get(px, py);
            if (c == pal::clear) continue;
            const Rgba& col = colours[c];
            cairo_set_source_rgb(cr, col.r / 255.0, col.g / 255.0, col.b / 255.0);
            cairo_rectangle(cr, x + px * scale, y + py * scale, scale, scale);
            cairo_fill(cr);
          }
        cairo_set_source_rgb(cr, 1, 0.3, 0.3);
        // A 2 × 2 red mark centred on the foot point, placed at the frame's scale.
        cairo_rectangle(cr, x + kAnchorX * scale - 1, y + kAnchorY * scale - 1, 2, 2);
        cairo_fill(cr);
      }
      ++row;
    }
  }
  cairo_destroy(cr);
  // The parent folder is created before the write. The surface is destroyed before the status
  // check, so a failed write still releases it.
  std::filesystem::create_directories(path.parent_path());
  cairo_status_t st = cairo_surface_write_to_png(s, path.c_str());
  cairo_surface_destroy(s);
  if (st != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + path.string());
}

void run(const assetgen::Paths& paths) {
  AtlasBook book = buildMotionAtlas();
  book.write(paths.out);
  writeHeroSheet(book, paths.review / "hero.png");
}

const assetgen::Register reg("motion", run);

}  // namespace
}  // namespace art::motion
