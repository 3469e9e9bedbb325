// Reads one request's head and drops its body. It keeps the request line and
// only the few fields the handler and the server read, so no field, however
// long, is ever stored; a field line other than Cookie longer than
// field_line_limit is refused like a header block over header_block_limit
// (error::header_limit). Cookie lines count only towards the block: the game
// sets no cookies, and a crowded cookie jar of another local page must not
// keep the player from the game.
#pragma once
#include <boost/beast/http/basic_parser.hpp>
#include <cstdint>
#include <string>

#include "handler.hpp"

namespace conch {

inline constexpr std::uint32_t header_block_limit = 1 << 20;
inline constexpr std::size_t field_line_limit = 32 * 1024;

class RequestParser : public boost::beast::http::basic_parser<true> {
 public:
  RequestParser();

  // Views of this parser's own copies, valid while it lives.
  Request request() const;
  int version() const { return version_; }
  bool expects_continue() const;

 private:
  using error_code = boost::beast::error_code;
  using string_view = boost::beast::string_view;
  using field = boost::beast::http::field;

  void on_request_impl(boost::beast::http::verb, string_view method, string_view target, int version,
                       error_code&) override;
  void on_response_impl(int, string_view, int, error_code&) override {}
  void on_field_impl(field name, string_view name_string, string_view value, error_code& ec) override;
  void on_header_impl(error_code&) override {}
  void on_body_init_impl(const boost::optional<std::uint64_t>&, error_code&) override {}
  std::size_t on_body_impl(string_view body, error_code&) override { return body.size(); }
  void on_chunk_header_impl(std::uint64_t, string_view, error_code&) override {}
  std::size_t on_chunk_body_impl(std::uint64_t, string_view body, error_code&) override { return body.size(); }
  void on_finish_impl(error_code&) override {}

  // Beast's own limit holds only for the part of the head not yet parsed,
  // and fields are parsed as they come; the whole head is counted here.
  bool over_block(std::size_t line, error_code& ec);

  std::string method_, target_;
  int version_ = 11;
  std::size_t head_size_ = 0;
  // The first of each, as a client that repeats one means the first.
  std::string range_, if_range_, if_match_, if_none_match_, expect_;
};

}  // namespace conch
