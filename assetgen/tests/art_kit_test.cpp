/*
 * Tests for the art kit: grid cell placement, canvas outlining, trimming and top-left shading, PNG
 * writing and reading, the seeded random generator, and the atlas book that packs named canvases
 * into one sheet and writes a manifest and a script table. Tests that write files use a fresh
 * folder under the system temp directory, made by scratch and removed at the end. scriptTable
 * strips the assignment wrapper from a written script so its table can be compared with the
 * manifest as JSON.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "art/atlases.hpp"
#include "art/kit.hpp"

namespace fs = std::filesystem;
using art::Canvas;

namespace {

// The process id in the name keeps concurrent test runs apart, and remove_all first clears
// leftovers so each test starts from an empty folder.
fs::path scratch(const std::string& name) {
  fs::path p = fs::temp_directory_path() / ("art_kit_" + name + "_" + std::to_string(::getpid()));
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}

std::string slurp(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  // Reads the whole file as raw bytes; a file that cannot be opened yields an empty string.
  return {std::istreambuf_iterator<char>(f), {}};
}

// Expects text of the form "globalThis.CONCH_T = {...};\n" and parses only the braces part,
// keeping key order so order checks can follow.
nlohmann::ordered_json scriptTable(const std::string& text, const std::string& global) {
  const std::string head = "globalThis." + global + " = ";
  // rfind at position 0 is a starts-with test; a failure is recorded but parsing still goes ahead.
  EXPECT_EQ(text.rfind(head, 0), 0u);
  EXPECT_EQ(text.substr(text.size() - 2), ";\n");
  return nlohmann::ordered_json::parse(text.substr(head.size(), text.size() - head.size() - 2));
}

}  // namespace

TEST(ArtKit, GridsPlaceCellsByTheLayoutRule) {
  struct Case {
    art::Grid grid;
    int index, x, y, width, height;
  };
  // In the base grid, index 9 is column 9 % 8 = 1 and row 9 / 8 = 1, so it lands at 8 + 144; the
  // sheet is 8 cells of 144 across, 1152 wide.
  const Case cases[] = {
      {art::baseAtlasPlan().grid, 0, 8, 8, 1152, 1008},
      {art::baseAtlasPlan().grid, 9, 8 + 144, 8 + 144, 1152, 1008},
      {art::baseAtlasPlan().grid, 55, 8 + 144 * 7, 8 + 144 * 6, 1152, 1008},
      {art::expeditionAtlasPlan().grid, 71, 8 + 144 * 7, 8 + 144 * 8, 1152, 1296},
      {art::motionAtlasPlan().grid, 13, 80, 64, 960, 704},
      {art::motionAtlasPlan().grid, 131, 880, 640, 960, 704},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.grid.at(c.index), std::make_pair(c.x, c.y)) << c.index;
    EXPECT_EQ(c.grid.width(), c.width);
    EXPECT_EQ(c.grid.height(), c.height);
  }
}

TEST(ArtKit, OutlineRingsTheShapeAndTrimCropsToIt) {
  Canvas c(20, 20);
  // Covers x 5..8 and y 6..8; the outline then puts ink on the pixels that touch the shape left,
  // right, above or below.
  c.fillRect(5, 6, 4, 3, art::pal::leaf2);
  c.outline();
  EXPECT_EQ(c.get(4, 7), art::pal::ink);
  EXPECT_EQ(c.get(6, 5), art::pal::ink);
  EXPECT_EQ(c.get(4, 5), art::pal::clear);  // corners stay open (4-neighbourhood)
  EXPECT_EQ(c.get(6, 7), art::pal::leaf2);
  // With the ring added, the visible area spans x 4..9 and y 5..9, hence 6 by 5.
  const art::Box b = art::visibleBox(c);
  EXPECT_EQ(b.x, 4);
  EXPECT_EQ(b.y, 5);
  EXPECT_EQ(b.w, 6);
  EXPECT_EQ(b.h, 5);
  EXPECT_EQ(art::trim(c).w(), 6);
  // A canvas with nothing drawn trims to width 0.
  EXPECT_EQ(art::trim(Canvas(3, 3)).w(), 0);
}

TEST(ArtKit, LightComesFromTheTopLeft) {
  Canvas c(12, 12);
  // An 8 by 8 square covering 2..9: its top row and left column should turn light, its bottom row
  // and right column dark, and the inside keep the base shade.
  c.fillRect(2, 2, 8, 8, art::ramps::stone.base);
  c.lightTopLeft(art::ramps::stone);
  EXPECT_EQ(c.get(5, 2), art::ramps::stone.light);
  EXPECT_EQ(c.get(2, 5), art::ramps::stone.light);
  EXPECT_EQ(c.get(5, 9), art::ramps::stone.dark);
  EXPECT_EQ(c.get(9, 5), art::ramps::stone.dark);
  EXPECT_EQ(c.get(5, 5), art::ramps::stone.base);
}

TEST(ArtKit, PngRoundTripKeepsPixelsAndBytesAreStable) {
  const fs::path dir = scratch("png");
  Canvas c(7, 5);
  c.shadeEllipse(3, 2, 3, 2, art::ramps::gem);
  c.px(0, 4, art::pal::ink);
  art::writePng(dir / "a.png", c);
  art::writePng(dir / "b.png", c);
  // Writing the same canvas twice must give identical files.
  EXPECT_EQ(slurp(dir / "a.png"), slurp(dir / "b.png"));
  const art::Image back = art::readPng(dir / "a.png");
  const art::Image want = art::toImage(c);
  EXPECT_EQ(back.w, 7);
  EXPECT_EQ(back.h, 5);
  EXPECT_EQ(back.rgba, want.rgba);
  // Reading a file that does not exist throws rather than returning an empty image.
  EXPECT_THROW(art::readPng(dir / "missing.png"), std::runtime_error);
  fs::remove_all(dir);
}

TEST(ArtKit, RngFollowsMulberry32) {
  // Pins the first three outputs for this seed.
  art::Rng r(24785);
  EXPECT_EQ(r.next(), 2631238461u);
  EXPECT_EQ(r.next(), 2038724391u);
  EXPECT_EQ(r.next(), 2370930773u);
}

TEST(ArtKit, AtlasBookWritesOneLayoutEverywhere) {
  const fs::path out = scratch("book");
  // From the checks below, the sheet is 64 wide and the second cell starts at x 36, so cells are
  // 32 apart with a 4-pixel inset, leaving 24 pixels per cell.
  art::AtlasBook book({"assets/t", "t.js", "CONCH_T", {32, 32, 4, 2, 2}, true, {}, true});
  Canvas a(24, 24);
  a.fillRect(3, 5, 10, 6, art::pal::red2);
  Canvas b(24, 24);
  b.fillCircle(12, 12, 9, art::pal::gem1);
  book.add("a", a);
  book.add("b", b);
  book.alias("c", "b");
  // Aliasing an unknown name, adding a name twice, and adding a blank 30 by 30 canvas or one with
  // a 25-pixel-wide strip all throw.
  EXPECT_THROW(book.alias("d", "nothing"), std::runtime_error);
  EXPECT_THROW(book.add("a", a), std::runtime_error);
  EXPECT_THROW(book.add("big", Canvas(30, 30)), std::runtime_error);  // only 24 fit in a cell
  Canvas wide(30, 30);
  wide.fillRect(0, 0, 25, 2, art::pal::ink);
  EXPECT_THROW(book.add("wide", wide), std::runtime_error);
  book.write(out);

  const auto manifest = nlohmann::ordered_json::parse(slurp(out / "assets/t/manifest.json"));
  const auto script = scriptTable(slurp(out / "t.js"), "CONCH_T");
  // Only the two drawn pictures go into the manifest; the script also lists the alias, giving
  // three entries.
  EXPECT_EQ(manifest.size(), 2u);
  EXPECT_EQ(script.size(), 3u);
  EXPECT_EQ(script["c"], script["b"]);
  EXPECT_EQ(script["a"], manifest["a"]);
  EXPECT_EQ(script["b"], manifest["b"]);
  EXPECT_EQ(manifest["a"]["w"], 10);
  EXPECT_EQ(manifest["a"]["h"], 6);
  // b sits in cell 1: x = 32 + 4, y = 4; its circle of radius 9 is 19 pixels wide.
  EXPECT_EQ(manifest["b"]["x"], 36);
  EXPECT_EQ(manifest["b"]["y"], 4);
  EXPECT_EQ(manifest["b"]["file"], "b.png");
  EXPECT_EQ(manifest["b"]["extra"], true);
  EXPECT_EQ(std::vector<std::string>({"a", "b", "c"}),
            [&] { std::vector<std::string> k; for (auto& [key, v] : script.items()) k.push_back(key); return k; }());

  const art::Image sheet = art::readPng(out / "assets/t/atlas.png");
  const art::Image single = art::readPng(out / "assets/t/b.png");
  ASSERT_EQ(sheet.w, 64);
  ASSERT_EQ(single.w, 19);
  // b.png must match the sheet pixel for pixel at its manifest position (36, 4).
  for (int y = 0; y < single.h; ++y)
    for (int x = 0; x < single.w; ++x)
      for (int k = 0; k < 4; ++k)
        ASSERT_EQ(single.rgba[(y * single.w + x) * 4 + k],
                  sheet.rgba[((4 + y) * sheet.w + 36 + x) * 4 + k]);
  fs::remove_all(out);
}
