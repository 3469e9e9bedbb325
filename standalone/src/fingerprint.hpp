// The build fingerprint: SHA-256 over every file of the tree in byte order of
// the paths, each as "<path length>:<path>:<size>:" followed by its bytes.
#pragma once
#include <string>

#include "result.hpp"
#include "tree.hpp"

namespace conch {

Result<std::string> fingerprint(const Tree& tree);

}  // namespace conch
