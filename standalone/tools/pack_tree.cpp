// pack_tree <tree folder> <output folder>
// Packs every file under the tree folder into tree.blob (all bytes, in byte
// order of the paths) and tree.index (paths and sizes). Each output is
// rewritten only when its bytes change, so an unchanged tree relinks nothing.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tree.hpp"

namespace fs = std::filesystem;

namespace {

// Reads exactly the size reported beforehand, so a file that shrinks between the two calls gives
// false.
bool read_file(const fs::path& p, std::string& out) {
  std::error_code ec;
  auto size = fs::file_size(p, ec);
  std::ifstream in(p, std::ios::binary);
  if (ec || !in) return false;
  out.resize(size);
  in.read(out.data(), static_cast<std::streamsize>(size));
  return static_cast<std::uintmax_t>(in.gcount()) == size;
}

bool write_if_changed(const fs::path& p, const std::string& bytes, bool& written) {
  std::string old;
  std::error_code ec;
  // Comparing sizes first avoids reading the old file when the lengths differ. Equal bytes leave
  // the file and its timestamp untouched.
  if (fs::file_size(p, ec) == bytes.size() && !ec && read_file(p, old) && old == bytes) {
    written = false;
    return true;
  }
  // Writes beside the target and renames over it, so the target is replaced in one step instead of
  // being truncated and rewritten in place.
  fs::path tmp = p;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) return false;
  }
  fs::rename(tmp, p, ec);
  written = !ec;
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: pack_tree <tree folder> <output folder>\n");
    return 2;
  }
  auto t0 = std::chrono::steady_clock::now();
  const fs::path root = argv[1], out_dir = argv[2];
  std::vector<std::string> paths;
  std::error_code ec;
  // Any iteration error ends the loop and is reported below.
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (it->is_directory()) continue;
    // Anything that is neither a directory nor a regular file aborts the run.
    if (!it->is_regular_file()) {
      std::fprintf(stderr, "pack_tree: not a regular file: %s\n", it->path().string().c_str());
      return 1;
    }
    // Paths are stored relative to the root, with forward slashes whatever the platform's
    // separator.
    paths.push_back(fs::relative(it->path(), root).generic_string());
  }
  if (ec) {
    std::fprintf(stderr, "pack_tree: %s: %s\n", root.string().c_str(), ec.message().c_str());
    return 1;
  }
  // Sorting by bytes makes blob order independent of directory listing order. Each file's offset
  // in the blob is the sum of the sizes before it in index.
  std::sort(paths.begin(), paths.end());
  std::string blob, bytes;
  std::vector<std::pair<std::string, std::uint64_t>> index;
  for (const auto& p : paths) {
    if (!read_file(root / p, bytes)) {
      std::fprintf(stderr, "pack_tree: cannot read %s\n", p.c_str());
      return 1;
    }
    blob += bytes;
    index.emplace_back(p, bytes.size());
  }
  // The error here is not checked; a missing folder shows up as a write failure below.
  fs::create_directories(out_dir, ec);
  bool blob_written = false, index_written = false;
  // The index is attempted only once the blob has been written.
  if (!write_if_changed(out_dir / "tree.blob", blob, blob_written) ||
      !write_if_changed(out_dir / "tree.index", conch::pack_index(index), index_written)) {
    std::fprintf(stderr, "pack_tree: cannot write into %s\n", out_dir.string().c_str());
    return 1;
  }
  auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  std::printf("pack_tree: %zu files, %zu bytes, %s in %.0f ms\n", paths.size(), blob.size(),
              blob_written || index_written ? "updated" : "unchanged", ms);
  return 0;
}
