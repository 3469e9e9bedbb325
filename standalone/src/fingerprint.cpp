#include "fingerprint.hpp"

#include "sha256.hpp"

namespace conch {

Result<std::string> fingerprint(const Tree& tree) {
  Sha256 digest;
  // files() is already in byte order of the paths, whatever order they were found in.
  for (const auto& f : tree.files()) {
    std::string header = std::to_string(f.path.size()) + ":" + f.path + ":" +
                         std::to_string(f.data.size()) + ":";
    digest.update(header);
    digest.update(f.data);
  }
  static constexpr char hex[] = "0123456789abcdef";
  std::string out;
  for (unsigned char b : digest.finish()) {
    out += hex[b >> 4];
    out += hex[b & 0xF];
  }
  return out;
}

}  // namespace conch
