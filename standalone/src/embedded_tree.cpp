#include "embedded_tree.hpp"

// Both come from the assembler file that includes the packed blob and index.
extern "C" const char conch_tree_blob[];
extern "C" const char conch_tree_blob_end[];
extern "C" const char conch_tree_index[];
extern "C" const char conch_tree_index_end[];

namespace conch {

Result<Tree> open_embedded_tree() {
  return open_packed({conch_tree_blob, static_cast<std::size_t>(conch_tree_blob_end - conch_tree_blob)},
                     {conch_tree_index, static_cast<std::size_t>(conch_tree_index_end - conch_tree_index)});
}

}  // namespace conch
