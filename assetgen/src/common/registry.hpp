// The generators of each asset family register themselves here, so the tool
// runs whatever families are compiled in without naming them.
#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

struct Paths {
  std::filesystem::path out;     // becomes part of the served tree
  std::filesystem::path review;  // review sheets and listening pages, not served
};

struct Generator {
  std::string name;
  std::function<void(const Paths&)> run;  // throws std::runtime_error on failure
};

std::vector<Generator>& generators();

struct Register {
  Register(std::string name, std::function<void(const Paths&)> run) {
    generators().push_back({std::move(name), std::move(run)});
  }
};

}  // namespace assetgen
