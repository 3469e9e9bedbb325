// assetgen --out DIR [--review DIR] [--only NAME]...
// Runs every registered generator (or the named ones) into DIR.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "common/registry.hpp"

int main(int argc, char** argv) {
  assetgen::Paths paths;
  std::vector<std::string> only;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Each option needs a following value; a missing value or any other argument prints usage and
    // exits with 2.
    if ((a == "--out" || a == "--review" || a == "--only") && i + 1 < argc) {
      std::string v = argv[++i];
      if (a == "--out") paths.out = v;
      else if (a == "--review") paths.review = v;
      else only.push_back(v);
    } else {
      std::fprintf(stderr, "usage: assetgen --out DIR [--review DIR] [--only NAME]...\n");
      return 2;
    }
  }
  if (paths.out.empty()) {
    std::fprintf(stderr, "assetgen: --out is required\n");
    return 2;
  }
  // The default sits beside the output folder: --out build/site gives build/review.
  if (paths.review.empty()) paths.review = paths.out.parent_path() / "review";

  auto& all = assetgen::generators();
  // Sorting by name fixes the run order whatever order static initialisation registered them in.
  std::sort(all.begin(), all.end(), [](auto& a, auto& b) { return a.name < b.name; });
  try {
    std::filesystem::create_directories(paths.out);
    std::filesystem::create_directories(paths.review);
    for (auto& g : all) {
      // Names given to --only that match no generator are ignored without a message.
      if (!only.empty() && std::find(only.begin(), only.end(), g.name) == only.end()) continue;
      auto t0 = std::chrono::steady_clock::now();
      g.run(paths);
      auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                    std::chrono::steady_clock::now() - t0).count();
      std::printf("assetgen: %s done in %lld ms\n", g.name.c_str(), static_cast<long long>(ms));
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "assetgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
