// The request handler: a plain function of the request, the game tree and the
// fingerprint. No sockets in here; the server turns its answer into bytes.
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content_type.hpp"
#include "tree.hpp"

namespace conch {

inline constexpr std::string_view health_path = "/__conch_cove_health__";

// What the handler reads of a request. An empty header value means absent.
struct Request {
  std::string_view method;
  std::string_view target;  // as on the request line: encoded path, "?", query
  std::string_view range;
  std::string_view if_range;
  std::string_view if_match;
  std::string_view if_none_match;
};

struct Response {
  Response() { headers.reserve(8); }  // room for every header an answer has, in one allocation

  unsigned status = 200;
  // Names are fixed words of this program, held as views of static text.
  std::vector<std::pair<std::string_view, std::string>> headers;
  std::string text;        // a body the handler made (health record, error message)
  std::string_view file;   // or a slice of a file in the tree
  bool send_body = true;   // false for HEAD
  bool close = false;      // the connection must not be reused

  void set(std::string_view name, std::string value);
  void erase(std::string_view name);
  const std::string* get(std::string_view name) const;
  std::string_view body() const { return file.data() ? file : std::string_view(text); }
};

// The health record: {"app":"conch-cove","build":<fingerprint>,"backend":"standalone"} and a line feed.
std::string health_record(std::string_view fingerprint);

class Handler {
 public:
  // The tree must outlive the handler.
  Handler(std::string fingerprint, const Tree& tree, ContentTypes types);
  Response operator()(const Request& req) const;

 private:
  Response serve_file(const Request& req, const TreeFile& file, bool root, std::string_view upath,
                      std::string_view raw_path, std::string_view raw_query, Response res) const;

  std::string health_;
  const Tree* tree_;
  // The Content-Type of each file, in the order of tree_->files(); worked out
  // once, since neither the table nor the bytes change while serving.
  std::vector<std::string> file_types_;
};

}  // namespace conch
