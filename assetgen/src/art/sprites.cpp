#include "art/sprites.hpp"

#include <stdexcept>

#include "art/atlases.hpp"
#include "art/painters.hpp"
#include "common/registry.hpp"

namespace art {

const Painters& allPainters() {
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

AtlasBook build(AtlasBook::Spec spec, const std::vector<SpriteDef>& defs) {
  AtlasBook book(std::move(spec));
  const auto& painters = allPainters();
  for (const auto& d : defs) {
    auto it = painters.find(d.key);
    if (it == painters.end()) throw std::runtime_error("no painter for " + d.key);
    book.add(d.key, it->second());
    const Canvas& pic = book.picture(d.key);
    if (d.w && (pic.w() != d.w || pic.h() != d.h))
      throw std::runtime_error(d.key + " is " + std::to_string(pic.w()) + "x" +
                               std::to_string(pic.h()) + ", wanted " + std::to_string(d.w) +
                               "x" + std::to_string(d.h));
  }
  return book;
}

}  // namespace

AtlasBook buildBaseAtlas() { return build(baseAtlasSpec(), baseSprites()); }

AtlasBook buildExpeditionAtlas() {
  AtlasBook book = build(expeditionAtlasSpec(), expeditionSprites());
  for (const auto& [key, target] : expeditionAliases()) book.alias(key, target);
  return book;
}

namespace {

void run(const assetgen::Paths& paths) {
  AtlasBook base = buildBaseAtlas();
  AtlasBook expedition = buildExpeditionAtlas();
  base.write(paths.out);
  expedition.write(paths.out);
  writeBrandPictures(paths.out);
  auto items = base.pictures();
  for (auto& it : expedition.pictures()) items.push_back(it);
  writeReviewSheet(paths.review / "sprites.png", items, 2, 2400);
}

const assetgen::Register reg("sprites", run);

}  // namespace
}  // namespace art
