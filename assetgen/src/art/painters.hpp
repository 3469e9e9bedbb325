// Painting functions by family. Each family adds a painter per sprite key;
// the sprites generator looks painters up in table order.
#pragma once
#include <functional>
#include <map>
#include <string>

#include "art/kit.hpp"

namespace art {

using Painter = std::function<Canvas()>;
using Painters = std::map<std::string, Painter>;

void addWorldPainters(Painters& p);       // resources, camp objects, landmarks
void addActorPainters(Painters& p);       // hero stills, creatures, bed
void addIconPainters(Painters& p);        // item icons
void addTerrainPainters(Painters& p);     // tiling ground textures
void addExpeditionPainters(Painters& p);  // boats, nodes, workshops, expedition plants
void addShelterPainters(Painters& p);     // shelters and garden beds

const Painters& allPainters();

// Pictures outside the atlases: logos, app icons, favicon, food cellar.
void writeBrandPictures(const std::filesystem::path& out);

}  // namespace art
