// The generated sprite atlases, their tables and the pictures beside them,
// checked from the files the build wrote.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "art/kit.hpp"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// Folder the build wrote its generated files to, fixed at compile time.
const fs::path kGen = CONCH_GEN_DIR;

std::string slurp(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  // A missing file is recorded as a failure, and the empty string is still returned so the test
  // keeps going.
  if (!f) ADD_FAILURE() << "missing " << p;
  return {std::istreambuf_iterator<char>(f), {}};
}

Json script(const std::string& file, const std::string& global) {
  const std::string text = slurp(kGen / file);
  const std::string head = "globalThis." + global + " = ";
  // The text must start with "globalThis.<global> = "; the last two characters, the closing ";\n",
  // are dropped before parsing. Otherwise the test fails and an empty object is returned, so
  // lookups find nothing.
  if (text.rfind(head, 0) != 0 || text.size() < head.size() + 2) {
    ADD_FAILURE() << file << " does not publish " << global;
    return Json::object();
  }
  return Json::parse(text.substr(head.size(), text.size() - head.size() - 2));
}

Json manifest(const std::string& folder) { return Json::parse(slurp(kGen / folder / "manifest.json")); }

// ordered_json keeps keys in file order, which the grid-order checks depend on.
std::vector<std::string> keys(const Json& t) {
  std::vector<std::string> k;
  for (auto& [key, v] : t.items()) k.push_back(key);
  return k;
}

// Read-only view of an image. at does no bounds check, while opaque treats anything outside the
// image as transparent, so border pixels count as edges.
struct Pixel {
  const art::Image& img;
  const std::uint8_t* at(int x, int y) const { return &img.rgba[(static_cast<size_t>(y) * img.w + x) * 4]; }
  bool opaque(int x, int y) const {
    return x >= 0 && y >= 0 && x < img.w && y < img.h && at(x, y)[3] != 0;
  }
};

struct AtlasCase {
  std::string folder, script, global;
  int width, height, packed;
};
// packed is the number of pictures placed in cells: 56 is 8 by 7 cells of 144 in 1152 by 1008, and
// 72 is 8 by 9 in 1152 by 1296.
const AtlasCase kAtlases[] = {
    {"assets", "art.js", "CONCH_ART", 1152, 1008, 56},
    {"assets/expedition", "expedition-art.js", "CONCH_EXTRA_ART", 1152, 1296, 72},
};

// Exact trimmed width and height expected for these sprites.
const std::map<std::string, std::pair<int, int>> kListedSizes = {
    {"world-tree", {54, 59}},       {"world-pine", {44, 56}},      {"world-beacon-out", {35, 48}},
    {"world-beacon-lit", {35, 46}}, {"landmark-mine", {112, 95}},  {"landmark-wreck", {101, 108}},
    {"landmark-ruins", {106, 108}}, {"landmark-fence", {55, 21}},  {"shelter-tent", {84, 65}},
    {"shelter-hut", {108, 83}},     {"shelter-lodge", {124, 108}}, {"boat-back", {44, 85}},
    {"boat-left", {85, 83}},
};

// Alias name to target; the alias's table entry must equal the target's.
const std::map<std::string, std::string> kAliases = {
    {"icon-shelter-tent", "shelter-tent"},     {"icon-shelter-hut", "shelter-hut"},
    {"icon-shelter-lodge", "shelter-lodge"},   {"icon-shelter-hearth", "shelter-hearth"},
    {"icon-shelter-icebox", "shelter-icebox"}, {"icon-shelter-dryer", "shelter-dryer"},
    {"icon-torch", "shelter-torch"},           {"icon-compost", "icon-seed"},
    {"icon-jerky", "icon-venison"},
};

bool isTerrain(const std::string& key) { return key.rfind("terrain-", 0) == 0; }

}  // namespace

TEST(ArtSprites, TablesFollowTheGridInOrderAndEqualTheirManifests) {
  for (const auto& a : kAtlases) {
    SCOPED_TRACE(a.folder);
    const Json table = script(a.script, a.global);
    const Json man = manifest(a.folder);
    ASSERT_EQ(man.size(), static_cast<size_t>(a.packed));
    const auto order = keys(table);
    std::set<std::string> seen;
    int i = 0;
    for (const auto& key : order) {
      EXPECT_TRUE(seen.insert(key).second) << key;
      const Json& e = table[key];
      // The first packed keys are the grid pictures in cell order; key i sits at column i % 8 and
      // row i / 8, so i = 9 gives (152, 152).
      if (i < a.packed) {
        EXPECT_EQ(e, man[key]) << key;
        EXPECT_EQ(keys(man)[static_cast<size_t>(i)], key);
        EXPECT_EQ(e["x"], 8 + 144 * (i % 8)) << key;
        EXPECT_EQ(e["y"], 8 + 144 * (i / 8)) << key;
        EXPECT_EQ(e["file"], key + ".png");
        // A trimmed picture never exceeds its 128-pixel cell, and terrain always fills it.
        EXPECT_LE(e["w"].get<int>(), 128) << key;
        EXPECT_LE(e["h"].get<int>(), 128) << key;
        if (isTerrain(key)) {
          EXPECT_EQ(e["w"], 128) << key;
          EXPECT_EQ(e["h"], 128) << key;
        }
        if (auto s = kListedSizes.find(key); s != kListedSizes.end()) {
          EXPECT_EQ(e["w"], s->second.first) << key;
          EXPECT_EQ(e["h"], s->second.second) << key;
        }
      } else {
        // Entries past the packed ones are aliases and have no manifest entry or file of their
        // own.
        EXPECT_FALSE(man.contains(key)) << key;
      }
      // Only the expedition table carries the "extra" field.
      EXPECT_EQ(e.contains("extra"), a.global == "CONCH_EXTRA_ART") << key;
      ++i;
    }
  }
  // Fixed positions the game's tables name.
  const Json base = script("art.js", "CONCH_ART");
  EXPECT_EQ(keys(base).front(), "world-tree");
  EXPECT_EQ(keys(base)[32], "icon-wood");
  EXPECT_EQ(keys(base).back(), "terrain-water");
  // The last base picture, index 55, is column 7, row 6.
  EXPECT_EQ(base["terrain-water"]["x"], 8 + 144 * 7);
  EXPECT_EQ(base["terrain-water"]["y"], 8 + 144 * 6);
  const Json extra = script("expedition-art.js", "CONCH_EXTRA_ART");
  // 81 is the 72 packed pictures plus the 9 aliases listed in kAliases.
  EXPECT_EQ(extra.size(), 81u);
  EXPECT_EQ(keys(extra)[12], "boat-back");
  EXPECT_EQ(keys(extra)[71], "shelter-hearth-out");
  for (const auto& [alias, target] : kAliases) {
    ASSERT_TRUE(extra.contains(alias)) << alias;
    EXPECT_EQ(extra[alias], extra[target]) << alias;
  }
}

TEST(ArtSprites, AtlasesHoldExactlyTheirSeparatePictures) {
  for (const auto& a : kAtlases) {
    SCOPED_TRACE(a.folder);
    const Json man = manifest(a.folder);
    const art::Image sheet = art::readPng(kGen / a.folder / "atlas.png");
    ASSERT_EQ(sheet.w, a.width);
    ASSERT_EQ(sheet.h, a.height);
    // Marks every sheet pixel that falls inside some sprite's rectangle, so opaque pixels left
    // unmarked can be found afterwards.
    std::vector<bool> covered(static_cast<size_t>(sheet.w) * sheet.h, false);
    for (auto& [key, e] : man.items()) {
      const art::Image pic = art::readPng(kGen / a.folder / e["file"].get<std::string>());
      const int x0 = e["x"], y0 = e["y"];
      ASSERT_EQ(pic.w, e["w"].get<int>()) << key;
      ASSERT_EQ(pic.h, e["h"].get<int>()) << key;
      Pixel p{pic}, s{sheet};
      bool same = true, top = false, bottom = false, left = false, right = false;
      for (int y = 0; y < pic.h; ++y)
        for (int x = 0; x < pic.w; ++x) {
          // All four RGBA bytes must match the sheet at the sprite's offset.
          same = same && std::equal(p.at(x, y), p.at(x, y) + 4, s.at(x0 + x, y0 + y));
          covered[static_cast<size_t>(y0 + y) * sheet.w + x0 + x] = true;
          // A trimmed picture has an opaque pixel on each of its four borders.
          if (p.opaque(x, y)) {
            top |= y == 0;
            bottom |= y == pic.h - 1;
            left |= x == 0;
            right |= x == pic.w - 1;
          }
        }
      EXPECT_TRUE(same) << key << " differs from its rectangle in the atlas";
      EXPECT_TRUE(top && bottom && left && right) << key << " is not trimmed to its visible box";
    }
    Pixel s{sheet};
    int stray = 0;
    for (int y = 0; y < sheet.h; ++y)
      for (int x = 0; x < sheet.w; ++x)
        if (!covered[static_cast<size_t>(y) * sheet.w + x] && s.opaque(x, y)) ++stray;
    EXPECT_EQ(stray, 0) << "pixels outside every sprite";
  }
}

TEST(ArtSprites, SpritesUseThePaletteWithHardEdgesAndDarkOutlines) {
  std::set<std::uint32_t> palette;
  // Palette colours packed as 24-bit RGB with alpha left out, matched the same way against each
  // pixel.
  for (const auto& c : art::palette()) palette.insert((c.r << 16) | (c.g << 8) | c.b);
  const auto& ink = art::palette()[art::pal::ink];
  for (const auto& a : kAtlases) {
    const Json man = manifest(a.folder);
    for (auto& [key, e] : man.items()) {
      const art::Image pic = art::readPng(kGen / a.folder / e["file"].get<std::string>());
      Pixel p{pic};
      int offPalette = 0, soft = 0, rim = 0, inkRim = 0, holes = 0;
      for (int y = 0; y < pic.h; ++y)
        for (int x = 0; x < pic.w; ++x) {
          const std::uint8_t* c = p.at(x, y);
          if (c[3] != 0 && c[3] != 255) ++soft;
          // Fully transparent pixels are counted as holes and skipped for the colour and rim
          // checks.
          if (c[3] == 0) { ++holes; continue; }
          if (!palette.count((c[0] << 16) | (c[1] << 8) | c[2])) ++offPalette;
          // An edge pixel is an opaque one with a transparent or out-of-image neighbour left,
          // right, above or below.
          bool edge = !p.opaque(x - 1, y) || !p.opaque(x + 1, y) || !p.opaque(x, y - 1) ||
                      !p.opaque(x, y + 1);
          if (edge) {
            ++rim;
            inkRim += c[0] == ink.r && c[1] == ink.g && c[2] == ink.b;
          }
        }
      EXPECT_EQ(offPalette, 0) << key;
      EXPECT_EQ(soft, 0) << key << " has partly transparent pixels";
      // Terrain must be fully opaque. Its border pixels count as edges, so it is left out of the
      // ink-rim rule that every other sprite must meet.
      if (isTerrain(key)) {
        EXPECT_EQ(holes, 0) << key << " must be opaque";
      } else {
        EXPECT_EQ(inkRim, rim) << key << " lacks a dark outline";
      }
    }
  }
}

TEST(ArtSprites, TerrainTilesWithoutSeams) {
  // Across the wrap-around edge, a line of neighbouring pixels must differ no
  // more than the most different such line inside the texture does.
  std::set<std::string> checked;
  for (const auto& a : kAtlases) {
    const Json man = manifest(a.folder);
    for (auto& [key, e] : man.items()) {
      if (!isTerrain(key)) continue;
      checked.insert(key);
      const art::Image t = art::readPng(kGen / a.folder / e["file"].get<std::string>());
      ASSERT_EQ(t.w, 128);
      Pixel p{t};
      // Sum of absolute red, green and blue differences between two pixels.
      auto diff = [&](int x0, int y0, int x1, int y1) {
        int d = 0;
        for (int k = 0; k < 3; ++k) d += std::abs(p.at(x0, y0)[k] - p.at(x1, y1)[k]);
        return d;
      };
      for (bool vertical : {false, true}) {
        auto line = [&](int j) {  // pixels of line j against line j + 1 (mod 128)
          int d = 0;
          for (int i = 0; i < 128; ++i)
            d += vertical ? diff(i, j, i, (j + 1) % 128) : diff(j, i, (j + 1) % 128, i);
          return d;
        };
        int inner = 0;
        // Largest difference between adjacent lines inside the tile, j from 0 to 126, which the
        // wrap-around pair must not exceed.
        for (int j = 0; j + 1 < 128; ++j) inner = std::max(inner, line(j));
        EXPECT_LE(line(127), inner) << key << (vertical ? " top/bottom" : " left/right");
      }
    }
  }
  // Every ground the game lays, the cave's and the tide pools' included.
  EXPECT_EQ(checked, (std::set<std::string>{"terrain-grass", "terrain-sand", "terrain-rock", "terrain-water",
                                            "terrain-cavefloor", "terrain-cavewall", "terrain-tide",
                                            "terrain-paving"}));
}

namespace {

// Decodes PNG bytes in memory with libpng's simplified API; the zeroed struct and version field
// are what that API needs. On failure it returns an Image with no pixel data, so the size checks
// fail instead of crashing.
art::Image decodePngBytes(const std::uint8_t* data, size_t size) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  art::Image img;
  if (!png_image_begin_read_from_memory(&image, data, size)) return img;
  image.format = PNG_FORMAT_RGBA;
  // PNG_IMAGE_SIZE gives the buffer size for RGBA output; a row stride of 0 means tightly packed
  // rows.
  img.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, img.rgba.data(), 0, nullptr)) return {};
  img.w = static_cast<int>(image.width);
  img.h = static_cast<int>(image.height);
  return img;
}

}  // namespace

TEST(ArtSprites, StandalonePicturesHaveTheirSizes) {
  const std::pair<const char*, int> squares[] = {
      {"assets/game-logo-64.png", 64},   {"assets/game-logo-192.png", 192},
      {"assets/app-icon-64.png", 64},    {"assets/app-icon-180.png", 180},
      {"assets/app-icon-192.png", 192},  {"assets/app-icon-512.png", 512},
  };
  for (const auto& [file, size] : squares) {
    const art::Image img = art::readPng(kGen / file);
    EXPECT_EQ(img.w, size) << file;
    EXPECT_EQ(img.h, size) << file;
  }
  const art::Image cellar = art::readPng(kGen / "assets/world-food-cellar.png");
  EXPECT_EQ(cellar.w, 68);
  EXPECT_EQ(cellar.h, 46);

  const std::string ico = slurp(kGen / "assets/favicon.ico");
  ASSERT_GE(ico.size(), 6u);
  auto u16 = [&](size_t at) { return static_cast<unsigned>(static_cast<std::uint8_t>(ico[at]) | (static_cast<std::uint8_t>(ico[at + 1]) << 8)); };
  auto u32 = [&](size_t at) { return u16(at) | (u16(at + 2) << 16); };
  // ICO header, little-endian: reserved word 0, type 1 for icons, then the image count, followed
  // by one 16-byte directory entry per image.
  EXPECT_EQ(u16(0), 0u);
  EXPECT_EQ(u16(2), 1u);
  const unsigned count = u16(4);
  ASSERT_GE(count, 1u);
  ASSERT_GE(ico.size(), 6 + 16 * count);
  for (unsigned i = 0; i < count; ++i) {
    const size_t entry = 6 + 16 * i;
    const unsigned w = static_cast<std::uint8_t>(ico[entry]);
    // Each entry's first byte is the width, where 0 means 256; the data size is at offset 8 and
    // the data start at offset 12.
    const unsigned size = u32(entry + 8), offset = u32(entry + 12);
    // The image data must lie inside the file before it is decoded.
    ASSERT_LE(offset + size, ico.size());
    const art::Image img =
        decodePngBytes(reinterpret_cast<const std::uint8_t*>(ico.data()) + offset, size);
    EXPECT_EQ(img.w, static_cast<int>(w == 0 ? 256 : w)) << "icon " << i;
    EXPECT_EQ(img.h, img.w);
  }
}

// Runs the generator twice into separate folders and compares every output file byte for byte, so
// generation must not depend on run-time state.
TEST(ArtSprites, TwoRunsWriteIdenticalBytes) {
  const fs::path root = fs::temp_directory_path() / ("art_determinism_" + std::to_string(::getpid()));
  fs::remove_all(root);
  for (const char* run : {"a", "b"}) {
    const std::string cmd = std::string(ASSETGEN_EXE) + " --only sprites --out " +
                            (root / run / "out").string() + " --review " +
                            (root / run / "review").string() + " > /dev/null";
    // The whole command, output redirect included, runs through the shell and must exit with 0.
    ASSERT_EQ(std::system(cmd.c_str()), 0);
  }
  size_t files = 0;
  for (const auto& f : fs::recursive_directory_iterator(root / "a" / "out")) {
    if (!f.is_regular_file()) continue;
    const fs::path rel = fs::relative(f.path(), root / "a" / "out");
    // A file missing from the second run reads as empty, is recorded as a failure, and shows up as
    // a mismatch.
    EXPECT_EQ(slurp(f.path()), slurp(root / "b" / "out" / rel)) << rel;
    ++files;
  }
  // Requires more than 128 files, so a nearly empty output cannot pass as identical.
  EXPECT_GT(files, 128u);
  fs::remove_all(root);
}
