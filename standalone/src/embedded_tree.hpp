// The game tree packed into this executable at build time.
#pragma once
#include "result.hpp"
#include "tree.hpp"

namespace conch {

Result<Tree> open_embedded_tree();

}  // namespace conch
