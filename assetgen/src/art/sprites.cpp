/*
 * Builds the base and expedition atlases by looking up each sprite definition's key in the
 * combined painter table, painting it into an AtlasBook and checking its size against the
 * definition. The expedition book also receives its aliases once every sprite is in. The
 * registered "sprites" generator writes both books and the brand pictures. It then writes two
 * review sheets: one with every picture from both books, one with a small scene that lays ground
 * tiles edge to edge and stands things on them.
 */
#include "art/sprites.hpp"

#include <stdexcept>

#include "art/atlases.hpp"
#include "art/painters.hpp"
#include "common/registry.hpp"

namespace art {

const Painters& allPainters() {
  // The table is built once, on first call, and shared afterwards. Families are added in a fixed
  // order, and map assignment replaces an existing key, so a later family that reuses a key wins
  // over an earlier one.
  static const Painters all = [] {
    Painters p;
    addWorldPainters(p);
    addActorPainters(p);
    addIconPainters(p);
    addTerrainPainters(p);
    addExpeditionPainters(p);
    addShelterPainters(p);
    return p;
  }();
  return all;
}

namespace {

AtlasBook build(AtlasBook::Plan plan, const std::vector<SpriteDef>& defs) {
  AtlasBook book(std::move(plan));
  const auto& painters = allPainters();
  for (const auto& d : defs) {
    auto it = painters.find(d.key);
    // A definition whose key no family registered stops the whole build rather than leaving a hole
    // in the atlas.
    if (it == painters.end()) throw std::runtime_error("no painter for " + d.key);
    book.add(d.key, it->second());
    const Canvas& pic = book.picture(d.key);
    // A definition with zero width skips the size check entirely, height included. Otherwise the
    // painted canvas must match exactly: a 32 x 24 definition for world-rock passes only because
    // rock() returns a 32 x 24 canvas.
    if (d.w && (pic.w() != d.w || pic.h() != d.h))
      throw std::runtime_error(d.key + " is " + std::to_string(pic.w()) + "x" +
                               std::to_string(pic.h()) + ", wanted " + std::to_string(d.w) +
                               "x" + std::to_string(d.h));
  }
  return book;
}

}  // namespace

AtlasBook buildBaseAtlas() { return build(baseAtlasPlan(), baseSprites()); }

AtlasBook buildExpeditionAtlas() {
  AtlasBook book = build(expeditionAtlasPlan(), expeditionSprites());
  // Aliases are added after the build loop, so only keys that were really painted can serve as
  // alias targets.
  for (const auto& [key, target] : expeditionAliases()) book.alias(key, target);
  return book;
}

namespace {

// A small made-up scene: ground textures laid edge to edge (seams would
// show here) with things standing on them at the game's scale.
Canvas scene(const AtlasBook& base, const AtlasBook& expedition) {
  // The base book is asked first, so a key present in both books shows the base picture.
  auto pic = [&](const std::string& key) -> const Canvas& {
    const Canvas* p = base.find(key);
    return p ? *p : expedition.picture(key);
  };
  Canvas c(512, 384);
  // Twelve 128-pixel tiles fill the 512 x 384 canvas exactly: the bottom row is sand on the left
  // two tiles and water on the right two, and the right column's upper two tiles are rock.
  for (int ty = 0; ty < 3; ++ty)
    for (int tx = 0; tx < 4; ++tx) {
      const char* ground = ty == 2 ? (tx < 2 ? "terrain-sand" : "terrain-water")
                                   : (tx == 3 ? "terrain-rock" : "terrain-grass");
      c.blit(pic(ground), tx * 128, ty * 128);
    }
  struct Thing { const char* key; int x, y; };
  const Thing things[] = {
      {"world-tree", 60, 120},   {"world-pine", 130, 100},    {"world-tree", 200, 150},
      {"world-bush", 70, 200},   {"world-rock", 420, 110},    {"world-ore", 460, 200},
      {"world-fire-lit", 250, 230}, {"actor-hero-front", 280, 240}, {"actor-wolf", 340, 200},
      {"world-chest", 200, 240}, {"shelter-tent", 130, 300},  {"world-fiber", 40, 250},
      {"actor-deer-0", 460, 300}, {"boat-left", 340, 370},     {"world-bench", 300, 290},
  };
  for (const auto& t : things) {
    const Canvas& p = pic(t.key);
    // Each thing stands with its bottom centre on (x, y). World-tree's 54 x 59 canvas at (60, 120)
    // lands at (33, 61). Later entries paint over earlier ones.
    c.blit(p, t.x - p.w() / 2, t.y - p.h());
  }
  return c;
}

void run(const assetgen::Paths& paths) {
  AtlasBook base = buildBaseAtlas();
  AtlasBook expedition = buildExpeditionAtlas();
  base.write(paths.out);
  expedition.write(paths.out);
  writeBrandPictures(paths.out);
  auto items = base.pictures();
  // The combined list keeps base pictures first, then expedition pictures, in the order each book
  // returns them.
  for (auto& it : expedition.pictures()) items.push_back(it);
  writeReviewSheet(paths.review / "sprites.png", items, 2, 2400);
  const Canvas view = scene(base, expedition);
  writeReviewSheet(paths.review / "sprites-scene.png", {{"scene", &view}}, 2, 1100);
}

const assetgen::Register reg("sprites", run);

}  // namespace
}  // namespace art
