/*
 * Fills in the callbacks of a Beast request parser. It copies the request line, keeps the first
 * value of five fields and counts the size of the whole head, failing with header_limit once that
 * passes header_block_limit.
 */
#include "request_parser.hpp"

#include <boost/beast/core/string.hpp>

namespace conch {
namespace http = boost::beast::http;

// Beast's own header limit is set to the same block size.
RequestParser::RequestParser() { header_limit(header_block_limit); }

void RequestParser::on_request_impl(http::verb, string_view method, string_view target, int version,
                                    error_code&) {
  method_.assign(method.data(), method.size());
  target_.assign(target.data(), target.size());
  version_ = version;
  // 12 is two spaces, the eight characters of "HTTP/1.1" and the two-byte line end.
  head_size_ = method.size() + target.size() + 12;  // two spaces, the version, the line end
}

bool RequestParser::over_block(std::size_t line, error_code& ec) {
  head_size_ += line;
  if (head_size_ <= header_block_limit) return false;
  ec = http::error::header_limit;
  return true;
}

void RequestParser::on_field_impl(field name, string_view name_string, string_view value, error_code& ec) {
  // The line is counted before the Cookie check, so cookies still fill the block.
  if (over_block(name_string.size() + value.size() + 4, ec)) return;  // with ": " and the line end
  if (name == field::cookie) return;
  if (name_string.size() + value.size() > field_line_limit) {
    ec = http::error::header_limit;
    return;
  }
  std::string* slot = nullptr;
  switch (name) {
    case field::range: slot = &range_; break;
    case field::if_range: slot = &if_range_; break;
    case field::if_match: slot = &if_match_; break;
    case field::if_none_match: slot = &if_none_match_; break;
    case field::expect: slot = &expect_; break;
    default: return;
  }
  // An empty value stands for an absent field, as the handler reads it.
  if (slot->empty()) slot->assign(value.data(), value.size());
}

Request RequestParser::request() const {
  return {method_, target_, range_, if_range_, if_match_, if_none_match_};
}

// Compared without regard to case, so "100-Continue" counts too.
bool RequestParser::expects_continue() const { return boost::beast::iequals(expect_, "100-continue"); }

}  // namespace conch
