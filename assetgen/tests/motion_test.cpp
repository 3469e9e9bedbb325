// The hero's motion atlas: its layout, its two tables, its files, and frames
// that actually move.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "art/kit.hpp"
#include "art/motion.hpp"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

const fs::path kGen = CONCH_GEN_DIR;
const fs::path kMotion = kGen / "assets" / "motion";

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

json manifest() { return json::parse(slurp(kMotion / "manifest.json")); }

art::Box box(const std::string& key) { return art::visibleBox(art::motion::frame(key.substr(0, key.find('-')),
    key.substr(key.find('-') + 1, key.rfind('-') - key.find('-') - 1), std::stoi(key.substr(key.rfind('-') + 1)))); }

int differingPixels(const art::Canvas& a, const art::Canvas& b) {
  int n = 0;
  for (int y = 0; y < a.h(); ++y)
    for (int x = 0; x < a.w(); ++x) n += a.get(x, y) != b.get(x, y);
  return n;
}

}  // namespace

TEST(MotionAtlas, RowsHoldTheAnimationsInTheirFixedOrder) {
  // (row, column) -> the key that starts a run of frames there.
  const std::map<std::pair<int, int>, std::string> starts = {
      {{0, 0}, "front-walk-0"},   {{0, 6}, "front-run-0"},    {{1, 0}, "front-chop-0"},
      {{1, 6}, "front-mine-0"},   {{2, 0}, "front-attack-0"}, {{2, 6}, "front-idle-0"},
      {{2, 8}, "front-hurt-0"},   {{2, 10}, "front-death-0"}, {{3, 0}, "back-walk-0"},
      {{3, 6}, "back-run-0"},     {{4, 0}, "back-chop-0"},    {{4, 6}, "back-mine-0"},
      {{5, 0}, "back-attack-0"},  {{5, 6}, "back-idle-0"},    {{5, 8}, "back-hurt-0"},
      {{5, 10}, "back-death-0"},  {{6, 0}, "side-chop-0"},    {{6, 6}, "side-mine-0"},
      {{7, 0}, "side-attack-0"},  {{7, 6}, "side-idle-0"},    {{7, 8}, "side-hurt-0"},
      {{7, 10}, "side-death-0"},  {{8, 0}, "side-walk-0"},    {{8, 6}, "side-run-0"},
      {{9, 0}, "front-pickup-0"}, {{9, 4}, "back-pickup-0"},  {{9, 8}, "side-pickup-0"},
      {{10, 0}, "front-punch-0"}, {{10, 4}, "back-punch-0"},  {{10, 8}, "side-punch-0"},
  };
  json m = manifest();
  ASSERT_EQ(m.size(), 132u);
  std::map<std::pair<int, int>, std::string> at;
  std::set<std::string> keys;
  for (auto& [key, e] : m.items()) {
    SCOPED_TRACE(key);
    keys.insert(key);
    EXPECT_EQ(e["file"], key + ".png");
    EXPECT_EQ(e["w"], 80);
    EXPECT_EQ(e["h"], 64);
    EXPECT_EQ(e["ax"], 40);
    EXPECT_EQ(e["ay"], 60);
    EXPECT_FALSE(e.contains("extra"));
    int x = e["x"], y = e["y"];
    EXPECT_EQ(x % 80, 0);
    EXPECT_EQ(y % 64, 0);
    at[{y / 64, x / 80}] = key;
  }
  EXPECT_EQ(at.size(), 132u);  // no two frames share a cell
  for (auto& [cell, key] : starts) EXPECT_EQ(at[cell], key) << "row " << cell.first << " col " << cell.second;
  // Every direction has every frame of every animation, and nothing else.
  std::set<std::string> expected;
  for (const auto& dir : {"front", "back", "side"})
    for (const auto& a : art::motion::animations())
      for (int i = 0; i < a.frames; ++i) expected.insert(std::string(dir) + "-" + a.name + "-" + std::to_string(i));
  EXPECT_EQ(keys, expected);
  // Frames run left to right within a row.
  for (int row = 0; row < 11; ++row)
    for (int col = 1; col < 12; ++col) {
      const std::string &prev = at[{row, col - 1}], &cur = at[{row, col}];
      if (cur.substr(0, cur.rfind('-')) == prev.substr(0, prev.rfind('-')))
        EXPECT_EQ(std::stoi(cur.substr(cur.rfind('-') + 1)), std::stoi(prev.substr(prev.rfind('-') + 1)) + 1);
      else
        EXPECT_EQ(cur.substr(cur.rfind('-') + 1), "0") << cur;
    }
}

TEST(MotionAtlas, TheScriptTableEqualsTheManifestAndEveryFileMatchesTheAtlas) {
  std::string script = slurp(kGen / "motion.js");
  const std::string head = "globalThis.CONCH_MOTION = ";
  ASSERT_EQ(script.rfind(head, 0), 0u);
  auto end = script.find_last_of('}');
  ASSERT_NE(end, std::string::npos);
  json table = json::parse(script.substr(head.size(), end + 1 - head.size()));
  json m = manifest();
  EXPECT_EQ(table, m);

  art::Image atlas = art::readPng(kMotion / "atlas.png");
  ASSERT_EQ(atlas.w, 960);
  ASSERT_EQ(atlas.h, 704);
  for (auto& [key, e] : m.items()) {
    SCOPED_TRACE(key);
    art::Image pic = art::readPng(kMotion / e["file"].get<std::string>());
    ASSERT_EQ(pic.w, 80);
    ASSERT_EQ(pic.h, 64);
    int x0 = e["x"], y0 = e["y"];
    bool same = true;
    for (int y = 0; y < 64 && same; ++y)
      for (int x = 0; x < 80 && same; ++x)
        for (int k = 0; k < 4; ++k)
          same = same && pic.rgba[(y * 80 + x) * 4 + k] == atlas.rgba[((y0 + y) * 960 + x0 + x) * 4 + k];
    EXPECT_TRUE(same);
  }
}

TEST(MotionFrames, StandOnTheFootPointAndMove) {
  using art::motion::frame;
  for (const auto& dir : {"front", "back", "side"}) {
    SCOPED_TRACE(dir);
    // Every frame is drawn and stands on the foot point: the boots' outline
    // on the anchor row (a tool may reach nearer the viewer, below it).
    for (const auto& a : art::motion::animations())
      for (int i = 0; i < a.frames; ++i) {
        art::Box b = art::visibleBox(frame(dir, a.name, i));
        ASSERT_GT(b.w, 0) << a.name << i;
        bool airborne = std::string(a.name) == "run" && i % 3 == 1;
        bool bare = std::string(a.name) == "walk" || std::string(a.name) == "idle" ||
                    std::string(a.name) == "hurt" || std::string(a.name) == "death";
        if (airborne) EXPECT_LT(b.y + b.h - 1, 60) << a.name << i;
        else if (bare) EXPECT_EQ(b.y + b.h - 1, 60) << a.name << i;
        else EXPECT_GE(b.y + b.h - 1, 60) << a.name << i;
      }
    // The cycles never repeat a frame.
    for (const char* mode : {"walk", "run", "chop", "mine", "attack"})
      for (int i = 0; i < 6; ++i)
        for (int k = i + 1; k < 6; ++k)
          EXPECT_GT(differingPixels(frame(dir, mode, i), frame(dir, mode, k)), 0) << mode << i << k;
    // Picking up crouches: the head comes down.
    EXPECT_GT(art::visibleBox(frame(dir, "pickup", 1)).y, art::visibleBox(frame(dir, "idle", 0)).y + 3);
    // The fall ends lying down: wider than tall.
    art::Box lying = art::visibleBox(frame(dir, "death", 1));
    EXPECT_GT(lying.w, lying.h * 2);
  }
  // A blink changes the face and nothing else.
  for (const auto& dir : {"front", "side"}) {
    art::Canvas open = frame(dir, "idle", 0), shut = frame(dir, "idle", 1);
    art::Box head = art::visibleBox(open);
    EXPECT_GT(differingPixels(open, shut), 0) << dir;
    for (int y = head.y + 12; y < open.h(); ++y)
      for (int x = 0; x < open.w(); ++x) ASSERT_EQ(open.get(x, y), shut.get(x, y)) << dir << " " << x << "," << y;
  }
  // Running leans further forward than walking: the head leads the hips.
  EXPECT_GT(box("side-run-2").x + box("side-run-2").w, box("side-walk-2").x + box("side-walk-2").w);
}

namespace {

// Where the pixels of the given colours lie (in rows above `below`): first
// and last column and row; {80, -1} and {64, -1} when there are none.
struct Spread {
  int x0 = 80, x1 = -1, y0 = 64, y1 = -1;
};
Spread spreadOf(const art::Canvas& c, std::initializer_list<art::Ix> colours, int below = 64) {
  Spread s;
  for (int y = 0; y < std::min(below, c.h()); ++y)
    for (int x = 0; x < c.w(); ++x)
      for (art::Ix k : colours)
        if (c.get(x, y) == k) {
          s.x0 = std::min(s.x0, x), s.x1 = std::max(s.x1, x);
          s.y0 = std::min(s.y0, y), s.y1 = std::max(s.y1, y);
        }
  return s;
}

std::pair<int, int> rowsOf(const art::Canvas& c, std::initializer_list<art::Ix> colours) {
  const Spread s = spreadOf(c, colours);
  return {s.y0, s.y1};
}

std::pair<int, int> colsOf(const art::Canvas& c, std::initializer_list<art::Ix> colours, int below = 64) {
  const Spread s = spreadOf(c, colours, below);
  return {s.x0, s.x1};
}

int count(const art::Canvas& c, std::initializer_list<art::Ix> colours) {
  int n = 0;
  for (int y = 0; y < c.h(); ++y)
    for (int x = 0; x < c.w(); ++x)
      for (art::Ix k : colours) n += c.get(x, y) == k;
  return n;
}

}  // namespace

// The key poses of the actions must read at game scale: each one far from
// standing, in the way that names the action.
TEST(MotionFrames, KeyPosesAreUnmistakable) {
  using art::motion::frame;
  namespace pal = art::pal;
  for (const char* dir : {"front", "back", "side"}) {
    SCOPED_TRACE(dir);
    const art::Canvas idle = frame(dir, "idle", 0);
    const art::Box stand = art::visibleBox(idle);
    // Picking up bends right down: the top of the figure drops by a quarter of his height or more.
    const art::Box low = art::visibleBox(frame(dir, "pickup", 1));
    EXPECT_GE(low.y - stand.y, stand.h / 4);
    // Mining lifts the pick well above the head before the blow.
    EXPECT_LE(art::visibleBox(frame(dir, "mine", 2)).y, stand.y - 8);
  }
  // Seen from the front and the side, the hands of the pickup reach the
  // ground, where a standing hero's never are.
  for (const char* dir : {"front", "side"}) {
    SCOPED_TRACE(dir);
    const std::initializer_list<art::Ix> skin = {pal::skin0, pal::skin1, pal::skin2};
    EXPECT_LT(rowsOf(frame(dir, "idle", 0), skin).second, 50);
    EXPECT_GE(rowsOf(frame(dir, "pickup", 1), skin).second, 56);
    // The mining blow drives the pick's iron down to the ground.
    EXPECT_GE(rowsOf(frame(dir, "mine", 4), {pal::iron0, pal::iron1, pal::iron2}).second, 54);
    // The punch throws the fist itself (not only its spark) out past the
    // body's outline.
    const art::Box stand = art::visibleBox(frame(dir, "idle", 0));
    EXPECT_GE(colsOf(frame(dir, "punch", 2), skin).second, stand.x + stand.w + (dir == std::string("side") ? 6 : 1));
  }
}

// Being hit and hitting must never be mistaken for each other at game
// scale: the recoil flashes the whole figure red and throws it back, the
// punch keeps the hero's colours and leans into the blow.
TEST(MotionFrames, TheHurtRecoilIsNeverAPunch) {
  using art::motion::frame;
  namespace pal = art::pal;
  const std::initializer_list<art::Ix> cloth = {pal::teal0, pal::teal1, pal::teal2, pal::blue0, pal::blue1, pal::blue2};
  const std::initializer_list<art::Ix> red = {pal::red0, pal::red1, pal::red2, pal::red3};
  for (const char* dir : {"front", "back", "side"}) {
    SCOPED_TRACE(dir);
    const art::Canvas hit = frame(dir, "hurt", 0);
    EXPECT_EQ(count(hit, cloth), 0) << "the recoil keeps the jacket's colours";
    EXPECT_GE(count(hit, red), 80);
    for (int i = 0; i < 4; ++i) {
      const art::Canvas blow = frame(dir, "punch", i);
      EXPECT_EQ(count(blow, red), 0) << "punch " << i;
      EXPECT_GE(count(blow, cloth), 80) << "punch " << i;
    }
    // After the flash the hero has his colours back.
    EXPECT_EQ(count(frame(dir, "hurt", 1), red), 0);
  }
  // From the side the recoil throws the head back, where the punch carries
  // it forward into the blow (the hair, in the figure's top rows).
  auto headX = [&](const art::Canvas& c) { return colsOf(c, {pal::wood0}, art::visibleBox(c).y + 10).first; };
  EXPECT_LE(headX(frame("side", "hurt", 0)), headX(frame("side", "idle", 0)) - 3);
  EXPECT_GE(headX(frame("side", "punch", 2)), headX(frame("side", "idle", 0)) + 3);
}

// The axe and the pick must not be the same grey blob: the axe is a
// broad wedge with a bright honed edge, the pick a narrow crescent with no
// edge, spanning wide across its haft.
TEST(MotionFrames, AxeAndPickHeadsAreTellApart) {
  using art::motion::frame;
  namespace pal = art::pal;
  const std::initializer_list<art::Ix> iron = {pal::iron0, pal::iron1, pal::iron2};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const art::Canvas axe = frame("side", "chop", i);
    EXPECT_GE(count(axe, {pal::white}), 4) << "the axe's edge";
    EXPECT_GE(count(axe, iron), 16) << "the axe's blade";
    if (i == 4) continue;  // the blow's spark is white too
    const art::Canvas pick = frame("side", "mine", i);
    EXPECT_EQ(count(pick, {pal::white}), 0);
    const auto across = colsOf(pick, iron), down = rowsOf(pick, iron);
    EXPECT_GE(std::hypot(across.second - across.first, down.second - down.first), 9.5) << "the pick's span";
    EXPECT_LE(count(pick, iron), count(axe, iron) + 4) << "the pick is slimmer than the blade";
  }
}

TEST(MotionAtlas, TwoRunsWriteIdenticalFiles) {
  fs::path again = fs::temp_directory_path() / ("conch-motion-" + std::to_string(::getpid()));
  fs::remove_all(again);
  std::string cmd = std::string(ASSETGEN_EXE) + " --only motion --out " + again.string() + " --review " +
                    (again / "review").string() + " > /dev/null";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  int files = 0;
  for (const auto& entry : fs::directory_iterator(kMotion)) {
    SCOPED_TRACE(entry.path().filename().string());
    EXPECT_TRUE(slurp(entry.path()) == slurp(again / "assets" / "motion" / entry.path().filename()));
    ++files;
  }
  EXPECT_EQ(files, 134);  // the atlas, the manifest and 132 frames
  EXPECT_TRUE(slurp(kGen / "motion.js") == slurp(again / "motion.js"));
  fs::remove_all(again);
}
