// The Content-Type of a served file: the extension table (as written, then in
// lower case), a host's registered types where the host has a registry, and
// content sniffing of the first 512 bytes for everything else.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "tree.hpp"

namespace conch {

// The type the first bytes of a file suggest (the WHATWG MIME sniffing rules).
std::string_view sniff_content_type(std::string_view data);

// What the host registers for an extension such as ".png", if anything.
using RegisteredType = std::function<std::optional<std::string>(std::string_view ext)>;

class ContentTypes {
 public:
  // Consults `registered` once per extension found in the tree; nothing later.
  ContentTypes(const Tree& tree, const RegisteredType& registered);
  std::string for_file(std::string_view name, std::string_view data) const;

 private:
  std::map<std::string, std::string, std::less<>> by_extension_;
};

}  // namespace conch
