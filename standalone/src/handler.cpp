/*
 * Turns one parsed request into a Response without touching sockets. operator() decodes the
 * target, rejects broken targets and methods other than GET and HEAD, answers the health path with
 * a prebuilt JSON record, and maps every other path onto a file of the tree, the root standing for
 * index.html. serve_file then redirects index.html and trailing-slash addresses, applies If-Match,
 * If-None-Match and If-Range, parses a single byte range and answers with the whole file or a
 * slice of it. Content types are worked out once in the constructor and looked up by the file's
 * position in the tree.
 */
#include "handler.hpp"

#include <boost/json.hpp>
#include <optional>

#include "options.hpp"

namespace conch {
namespace {

// path is percent-decoded; raw_path and raw_query are views into the request's own text and live
// only as long as it does.
struct Target {
  std::string path;        // decoded, always beginning with "/"
  std::string_view raw_path;
  std::string_view raw_query;
};

// Value of one hexadecimal digit in either case, or -1 for any other byte.
int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<Target> parse_target(std::string_view target) {
  // An absolute-form target names this server; only its path matters.
  for (std::string_view scheme : {"http://", "https://"}) {
    if (target.size() >= scheme.size()) {
      bool same = true;
      for (std::size_t i = 0; i < scheme.size(); ++i)
        if ((target[i] | 0x20) != scheme[i] && target[i] != scheme[i]) same = false;
      if (same) {
        target.remove_prefix(scheme.size());
        auto slash = target.find_first_of("/?");
        target = slash == std::string_view::npos ? std::string_view{} : target.substr(slash);
        break;
      }
    }
  }
  Target t;
  auto q = target.find('?');
  t.raw_path = target.substr(0, q);
  if (q != std::string_view::npos) t.raw_query = target.substr(q + 1);
  t.path.reserve(t.raw_path.size() + 1);
  // A target without a leading slash, including an empty one, still yields a path starting with
  // '/'.
  if (t.raw_path.empty() || t.raw_path[0] != '/') t.path += '/';
  // Runs without escapes are copied whole.
  for (std::size_t i = 0; i < t.raw_path.size();) {
    auto pct = t.raw_path.find('%', i);
    t.path.append(t.raw_path.substr(i, pct - i));
    if (pct == std::string_view::npos) break;
    // An escape needs two more bytes: in "/a%4" the '%' is last but one, so the target is rejected
    // and the caller answers 400.
    if (pct + 2 >= t.raw_path.size()) return std::nullopt;
    int hi = hex_value(t.raw_path[pct + 1]), lo = hex_value(t.raw_path[pct + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // Decoding runs before the dot check in operator(), so "/%2e%2e/x" is caught there as "/../x".
    t.path += static_cast<char>(hi * 16 + lo);
    i = pct + 3;
  }
  return t;
}

// True when any slash-separated piece starts with '.', covering "." and ".." and any hidden name:
// "/a/.b" qualifies, "/a.b" does not.
bool has_dot_piece(std::string_view path) {
  std::size_t start = 0;
  // The <= lets the piece after the last slash be checked; empty pieces between doubled slashes
  // are skipped by end > start.
  while (start <= path.size()) {
    auto end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    if (end > start && path[start] == '.') return true;
    start = end + 1;
  }
  return false;
}

// Lexical cleaning of a path without dot pieces: slashes merged, no trailing slash.
std::string clean(std::string_view path) {
  std::string out;
  out.reserve(path.size() + 1);
  // Starting with '/' merges the path's own leading slash into it: "//a//b/" becomes "/a/b".
  out += '/';
  for (char c : path) {
    if (c == '/' && out.back() == '/') continue;
    out += c;
  }
  // The root stays "/" because only a longer result loses its final slash.
  if (out.size() > 1 && out.back() == '/') out.pop_back();
  return out;
}

// Last piece ignoring trailing slashes: "/dir/a.png/" gives "a.png"; "/" and "///" give "/".
std::string_view base_name(std::string_view path) {
  while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
  if (path == "/") return path;
  auto slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool ends_with(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Length of an entity tag at the start of s (W/"x" or "x"), or 0 when there is none.
std::size_t entity_tag_length(std::string_view s) {
  // W/"v1" gives 6, "v1" gives 4, and a missing closing quote gives 0.
  std::size_t start = s.substr(0, 2) == "W/" ? 2 : 0;
  if (s.size() < start + 2 || s[start] != '"') return 0;
  for (std::size_t i = start + 1; i < s.size(); ++i) {
    auto c = static_cast<unsigned char>(s[i]);
    if (c == '"') return i + 1;
    // Only 0x21, 0x23 to 0x7E and bytes from 0x80 may sit inside the quotes.
    if (!(c == 0x21 || (c >= 0x23 && c <= 0x7E) || c >= 0x80)) return 0;
  }
  return 0;
}

// Files carry no entity tag, so a tag list matches exactly when it reaches a "*".
bool tag_list_has_star(std::string_view list) {
  // Commas and surrounding spaces or tabs are skipped; a malformed tag ends the scan without a
  // match.
  while (true) {
    list = trim(list);
    if (list.empty()) return false;
    if (list[0] == ',') { list.remove_prefix(1); continue; }
    if (list[0] == '*') return true;
    auto n = entity_tag_length(list);
    if (n == 0) return false;
    list.remove_prefix(n);
  }
}

struct ByteRange {
  std::int64_t start, length;
};

enum class RangeFault { none, invalid, no_overlap };

// One "bytes=" range (the caller drops headers with several). nullopt with
// RangeFault::none means: no range, send everything.
std::optional<ByteRange> parse_range(std::string_view s, std::int64_t size, RangeFault& fault) {
  // Every return sets fault: none with a range, none with nullopt for no header or an empty spec,
  // invalid for a malformed one, no_overlap when nothing lies in the file.
  fault = RangeFault::none;
  if (s.empty()) return std::nullopt;
  constexpr std::string_view prefix = "bytes=";
  if (s.substr(0, prefix.size()) != prefix) { fault = RangeFault::invalid; return std::nullopt; }
  auto ra = trim(s.substr(prefix.size()));
  if (ra.empty()) return std::nullopt;
  auto dash = ra.find('-');
  if (dash == std::string_view::npos) { fault = RangeFault::invalid; return std::nullopt; }
  auto first = trim(ra.substr(0, dash)), last = trim(ra.substr(dash + 1));
  ByteRange r{};
  if (first.empty()) {
    if (last.empty() || last[0] == '-') { fault = RangeFault::invalid; return std::nullopt; }
    auto n = parse_int(last, 10);
    if (n.error != NumError::none || n.value < 0) { fault = RangeFault::invalid; return std::nullopt; }
    // A suffix is capped at the size: on 1000 bytes "-500" gives start 500 and length 500, "-2000"
    // the whole file.
    auto len = std::min(n.value, size);
    r = {size - len, len};
  } else {
    auto a = parse_int(first, 10);
    if (a.error != NumError::none || a.value < 0) { fault = RangeFault::invalid; return std::nullopt; }
    // A start at or past the end cannot overlap: "bytes=1000-" on 1000 bytes.
    if (a.value >= size) { fault = RangeFault::no_overlap; return std::nullopt; }
    r.start = a.value;
    if (last.empty()) {
      r.length = size - r.start;
    } else {
      auto b = parse_int(last, 10);
      // An end before the start, negative ends included, is malformed.
      if (b.error != NumError::none || r.start > b.value) {
        fault = RangeFault::invalid;
        return std::nullopt;
      }
      // The end is capped at the last byte: "100-199" gives length 100, "100-5000" on 1000 bytes
      // gives 999 - 100 + 1 = 900.
      r.length = std::min(b.value, size - 1) - r.start + 1;
    }
  }
  // A range of no bytes (a zero suffix, or any range of an empty file) cannot be satisfied.
  if (r.length == 0) { fault = RangeFault::no_overlap; return std::nullopt; }
  return r;
}

// Headers set earlier, such as Cache-Control or Allow, survive; clearing file makes body() fall
// back to text, whose length includes the added line feed.
Response& error(Response& res, unsigned status, std::string_view message) {
  res.status = status;
  res.erase("Content-Length");
  res.set("Content-Type", "text/plain; charset=utf-8");
  res.set("X-Content-Type-Options", "nosniff");
  res.file = {};
  res.text = std::string(message) + "\n";
  res.set("Content-Length", std::to_string(res.text.size()));
  return res;
}

Response& not_found(Response& res) { return error(res, 404, "404 page not found"); }

// The raw query is appended undecoded, as the client sent it.
Response& redirect(Response& res, std::string location, std::string_view raw_query) {
  if (!raw_query.empty()) {
    location += '?';
    location += raw_query;
  }
  res.status = 301;
  res.set("Location", std::move(location));
  res.set("Content-Length", "0");
  return res;
}

}  // namespace

// Replaces the first header of that name in place, keeping its position, or appends a new one.
void Response::set(std::string_view name, std::string value) {
  for (auto& [n, v] : headers)
    if (n == name) {
      v = std::move(value);
      return;
    }
  headers.emplace_back(name, std::move(value));
}

void Response::erase(std::string_view name) {
  std::erase_if(headers, [&](const auto& h) { return h.first == name; });
}

// The pointer stays valid only until headers next changes; nullptr when absent.
const std::string* Response::get(std::string_view name) const {
  for (const auto& [n, v] : headers)
    if (n == name) return &v;
  return nullptr;
}

std::string health_record(std::string_view fingerprint) {
  boost::json::object o;
  o["app"] = "conch-cove";
  o["build"] = fingerprint;
  o["backend"] = "standalone";
  return boost::json::serialize(o) + "\n";
}

// Every file's type is resolved up front, in files() order, so a request only indexes file_types_.
Handler::Handler(std::string fingerprint, const Tree& tree, ContentTypes types)
    : health_(health_record(fingerprint)), tree_(&tree) {
  file_types_.reserve(tree.files().size());
  for (const auto& f : tree.files()) file_types_.push_back(types.for_file(f.path, f.data));
}

Response Handler::operator()(const Request& req) const {
  Response res;
  res.set("Cache-Control", "no-cache");
  res.set("X-Content-Type-Options", "nosniff");
  const bool head = req.method == "HEAD";
  // HEAD takes the same path as GET; only send_body differs.
  res.send_body = !head;
  auto target = parse_target(req.target);
  // A broken escape gets 400 and marks the connection not to be reused.
  if (!target) {
    res.close = true;
    error(res, 400, "400 Bad Request");
    return res;
  }
  if (req.method != "GET" && !head) {
    res.set("Allow", "GET, HEAD");
    return error(res, 405, "Method not allowed");
  }
  // Compared with the decoded path, so an escaped spelling also reaches it; a HEAD gets the JSON
  // type but no body or length.
  if (target->path == health_path) {
    res.set("Content-Type", "application/json");
    if (head) return res;
    res.text = health_;
    res.set("Content-Length", std::to_string(res.text.size()));
    return res;
  }
  // Checked on the decoded path before cleaning, so "/a/%2e%2e/b" gets 404.
  if (has_dot_piece(target->path)) return not_found(res);
  const auto name = clean(target->path);
  const bool root = name == "/";
  // Any path but the root loses its leading slash to form the tree name: "//img//a.png/" cleans to
  // "/img/a.png" and looks up "img/a.png".
  const TreeFile* file = tree_->find_file(root ? std::string_view("index.html") : std::string_view(name).substr(1));
  if (!file) return not_found(res);
  return serve_file(req, *file, root, target->path, target->raw_path, target->raw_query, std::move(res));
}

Response Handler::serve_file(const Request& req, const TreeFile& file, bool root, std::string_view upath,
                             std::string_view raw_path, std::string_view raw_query, Response res) const {
  // "/guide/index.html" is sent to "./", which the browser resolves to "/guide/"; "/index.html"
  // goes to "/".
  if (ends_with(upath, "/index.html")) {
    // An encoded slash would make the relative redirect land somewhere else.
    if (raw_path.find("%2f") != std::string_view::npos || raw_path.find("%2F") != std::string_view::npos)
      return not_found(res);
    return redirect(res, "./", raw_query);
  }
  // "/dir/a.png/" is sent to "../a.png", which from that address resolves to "/dir/a.png".
  if (!root && upath.back() == '/') return redirect(res, "../" + std::string(base_name(upath)), raw_query);

  // If-Match succeeds only through "*", since the file exists; any other list gives 412.
  if (!req.if_match.empty() && !tag_list_has_star(req.if_match)) {
    res.status = 412;
    res.set("Content-Length", "0");
    return res;
  }
  // "*" matches every existing file, so 304 without a body; listed tags never match.
  if (!req.if_none_match.empty() && tag_list_has_star(req.if_none_match)) {
    res.status = 304;
    return res;
  }
  // Files have no entity tag or time, so any If-Range fails and drops the range;
  // several ranges are not offered at all.
  std::string_view range = req.range;
  if (!req.if_range.empty() || range.find(',') != std::string_view::npos) range = {};

  // file must be an element of tree_->files(): its offset from data() is its index into
  // file_types_.
  res.set("Content-Type", file_types_[static_cast<std::size_t>(&file - tree_->files().data())]);
  const auto size = static_cast<std::int64_t>(file.data.size());
  RangeFault fault;
  auto r = parse_range(range, size, fault);
  if (fault == RangeFault::invalid) return error(res, 416, "invalid range");
  // An unsatisfiable range on an empty file is no error: the empty file goes out whole with 200.
  if (fault == RangeFault::no_overlap && size > 0) {
    res.set("Content-Range", "bytes */" + std::to_string(size));
    return error(res, 416, "invalid range: failed to overlap");
  }
  res.file = file.data;
  if (r) {
    res.status = 206;
    // Start 100, length 100 of 1000 bytes gives "bytes 100-199/1000".
    res.set("Content-Range", "bytes " + std::to_string(r->start) + "-" +
                                 std::to_string(r->start + r->length - 1) + "/" + std::to_string(size));
    res.file = file.data.substr(static_cast<std::size_t>(r->start), static_cast<std::size_t>(r->length));
  }
  res.set("Accept-Ranges", "bytes");
  // Set for HEAD too, where send_body keeps the body back.
  res.set("Content-Length", std::to_string(res.file.size()));
  return res;
}

}  // namespace conch
