// The read-only game tree: files by path ("index.html", "assets/atlas.png"),
// and the folders implied by those paths. Built once before serving; shared
// by every request without locks.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "result.hpp"

namespace conch {

struct TreeFile {
  std::string path;
  std::string_view data;
};

class Tree {
 public:
  Tree() = default;
  // Files whose bytes live elsewhere (the executable's embedded blob).
  static Result<Tree> from_files(std::vector<TreeFile> files);
  // Files that the tree keeps itself; for tests and tools.
  static Result<Tree> from_contents(std::vector<std::pair<std::string, std::string>> files);

  const TreeFile* find_file(std::string_view path) const;
  bool is_folder(std::string_view path) const;  // "" is the root
  // Sorted by the bytes of their paths.
  const std::vector<TreeFile>& files() const { return files_; }

 private:
  std::vector<TreeFile> files_;
  std::vector<std::string> folders_;
  std::shared_ptr<const std::vector<std::string>> storage_;
};

// The packed form inside the executable: all file bytes in one blob, and an
// index of (path, offset, size) records.
std::string pack_index(const std::vector<std::pair<std::string, std::uint64_t>>& paths_and_sizes);
Result<Tree> open_packed(std::string_view blob, std::string_view index);

}  // namespace conch
