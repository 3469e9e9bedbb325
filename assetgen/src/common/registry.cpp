/*
 * A function-local static, so registrations during static initialisation find the list already
 * built.
 */
#include "common/registry.hpp"

namespace assetgen {

std::vector<Generator>& generators() {
  static std::vector<Generator> all;
  return all;
}

}  // namespace assetgen
