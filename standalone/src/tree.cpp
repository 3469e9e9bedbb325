/*
 * Builds the read-only tree from a list of files. Files are sorted by path and checked: no bad
 * path, no duplicate, and no path that is both a file and a folder. The folder set is taken from
 * every slash prefix plus the root "". Both vectors stay sorted, so lookups are binary searches.
 * The packed index stores the magic, a count, then a path length, a size and the path for each
 * file; the files' bytes lie end to end in the blob in index order.
 */
#include "tree.hpp"

#include <algorithm>
#include <cstdint>

namespace conch {
namespace {

constexpr std::string_view index_magic = "CONCHTREE1";

// Little-endian, 8 bytes: 258 goes out as 02 01 00 00 00 00 00 00.
void put_u64(std::string& out, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

bool get_u64(std::string_view& in, std::uint64_t& v) {
  // On a short input this fails and leaves both in and v untouched.
  if (in.size() < 8) return false;
  v = 0;
  for (int i = 0; i < 8; ++i) v |= std::uint64_t{static_cast<unsigned char>(in[i])} << (8 * i);
  in.remove_prefix(8);
  return true;
}

// A path the server could reach: relative, "/"-separated, no empty or dot pieces.
bool valid_path(std::string_view p) {
  // Leading, trailing or doubled slashes give an empty piece: "/a", "a/" and "a//b" are all
  // rejected.
  if (p.empty()) return false;
  std::size_t start = 0;
  while (true) {
    auto end = p.find('/', start);
    auto piece = p.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (piece.empty() || piece == "." || piece == "..") return false;
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

}  // namespace

Result<Tree> Tree::from_files(std::vector<TreeFile> files) {
  // Sorting first puts duplicates next to each other and gives find_file its binary search order.
  std::sort(files.begin(), files.end(),
            [](const TreeFile& a, const TreeFile& b) { return a.path < b.path; });
  Tree t;
  // The root exists even when there are no files.
  t.folders_.push_back("");
  for (std::size_t i = 0; i < files.size(); ++i) {
    const auto& p = files[i].path;
    if (!valid_path(p)) return Error{"game tree: bad path \"" + p + "\""};
    if (i > 0 && files[i - 1].path == p) return Error{"game tree: duplicate path " + p};
    // "a/b/c.png" adds "a" and "a/b"; the sort and unique below merge the repeats from sibling
    // files.
    for (auto slash = p.find('/'); slash != std::string::npos; slash = p.find('/', slash + 1))
      t.folders_.push_back(p.substr(0, slash));
  }
  std::sort(t.folders_.begin(), t.folders_.end());
  t.folders_.erase(std::unique(t.folders_.begin(), t.folders_.end()), t.folders_.end());
  // Files "a" and "a/b" fail here, because "a" is also a folder.
  for (const auto& f : files)
    if (std::binary_search(t.folders_.begin(), t.folders_.end(), f.path))
      return Error{"game tree: " + f.path + " is both a file and a folder"};
  t.files_ = std::move(files);
  return t;
}

Result<Tree> Tree::from_contents(std::vector<std::pair<std::string, std::string>> files) {
  auto storage = std::make_shared<std::vector<std::string>>();
  // The reserve stops push_back from reallocating; moving short strings would leave the views in
  // list pointing at freed bytes.
  storage->reserve(files.size());
  std::vector<TreeFile> list;
  for (auto& [path, bytes] : files) {
    storage->push_back(std::move(bytes));
    list.push_back({std::move(path), storage->back()});
  }
  auto r = from_files(std::move(list));
  // The shared storage goes only to a tree that was built, and it keeps the bytes alive in every
  // copy of that tree.
  if (r) r.value().storage_ = std::move(storage);
  return r;
}

const TreeFile* Tree::find_file(std::string_view path) const {
  auto it = std::lower_bound(files_.begin(), files_.end(), path,
                             [](const TreeFile& f, std::string_view p) { return f.path < p; });
  return it != files_.end() && it->path == path ? &*it : nullptr;
}

bool Tree::is_folder(std::string_view path) const {
  // The string_view comparator compares the query with the stored strings without building a
  // std::string.
  return std::binary_search(folders_.begin(), folders_.end(), path,
                            [](std::string_view a, std::string_view b) { return a < b; });
}

// The order given here is the blob's layout: open_packed assigns each file the running sum of the
// sizes before it.
std::string pack_index(const std::vector<std::pair<std::string, std::uint64_t>>& paths_and_sizes) {
  std::string out(index_magic);
  put_u64(out, paths_and_sizes.size());
  for (const auto& [path, size] : paths_and_sizes) {
    put_u64(out, path.size());
    put_u64(out, size);
    out += path;
  }
  return out;
}

Result<Tree> open_packed(std::string_view blob, std::string_view index) {
  const Error damaged{"game tree: the embedded index is damaged"};
  if (index.substr(0, index_magic.size()) != index_magic) return damaged;
  index.remove_prefix(index_magic.size());
  std::uint64_t count;
  if (!get_u64(index, count)) return damaged;
  std::vector<TreeFile> files;
  std::uint64_t offset = 0;
  for (std::uint64_t i = 0; i < count; ++i) {
    std::uint64_t path_len, size;
    if (!get_u64(index, path_len) || !get_u64(index, size) || index.size() < path_len)
      return damaged;
    // offset never exceeds blob.size(), so this subtraction cannot wrap, while offset + size could
    // overflow.
    if (size > blob.size() - offset) return damaged;
    files.push_back({std::string(index.substr(0, path_len)), blob.substr(offset, size)});
    index.remove_prefix(path_len);
    offset += size;
  }
  // Leftover index bytes or blob bytes not claimed by any file count as damage too.
  if (!index.empty() || offset != blob.size()) return damaged;
  return Tree::from_files(std::move(files));
}

}  // namespace conch
