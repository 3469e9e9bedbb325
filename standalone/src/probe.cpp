#include "probe.hpp"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/json.hpp>
#include <optional>
#include <string>

#include "handler.hpp"

namespace conch {
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

// Folds case for ASCII letters only; other bytes must match exactly.
bool same_key(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
    if (x != y) return false;
  }
  return true;
}

class Probe {
 public:
  Probe(asio::io_context& ioc, std::uint16_t port, std::chrono::steady_clock::time_point deadline)
      : stream_(ioc), port_(port), deadline_(deadline) {}

  // The first part of the body, or nullopt on any fault before it.
  std::optional<std::string> run(asio::io_context& ioc) {
    // The one expiry set before connecting bounds the connect and every later write and read.
    stream_.expires_at(deadline_);
    stream_.async_connect(tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), port_),
                          [this](beast::error_code ec) { on_connect(ec); });
    ioc.run();
    return result_;
  }

 private:
  void on_connect(beast::error_code ec) {
    if (ec) return;
    request_.version(11);
    request_.method(http::verb::get);
    request_.target(health_path);
    request_.set(http::field::host, "127.0.0.1:" + std::to_string(port_));
    request_.set(http::field::user_agent, "conch-cove");
    http::async_write(stream_, request_, [this](beast::error_code ec, std::size_t) {
      if (ec) return;
      // No parser limit is set on the body; read_body stops by size instead, so a long body is cut
      // rather than refused.
      parser_.body_limit(boost::none);
      http::async_read_header(stream_, buffer_, parser_, [this](beast::error_code ec, std::size_t) {
        // Redirects are answers too: only 200 counts.
        if (ec || parser_.get().result_int() != 200) return;
        read_body();
      });
    });
  }

  void read_body() {
    // Stops once the body reaches the limit even if more is coming. With a 4096-byte limit and a
    // 10000-byte body, reading ends after the piece that reaches 4096, and finish keeps the first
    // 4096.
    if (parser_.is_done() || parser_.get().body().size() >= probe_body_limit) return finish();
    http::async_read_some(stream_, buffer_, parser_, [this](beast::error_code ec, std::size_t) {
      // A server that closes before the message ends still has its partial body checked.
      if (ec == http::error::end_of_stream) return finish();
      if (ec) return;
      read_body();
    });
  }

  void finish() {
    auto& body = parser_.get().body();
    result_ = body.substr(0, probe_body_limit);
    beast::error_code ec;
    stream_.socket().shutdown(tcp::socket::shutdown_both, ec);
    stream_.socket().close(ec);
  }

  beast::tcp_stream stream_;
  std::uint16_t port_;
  std::chrono::steady_clock::time_point deadline_;
  http::request<http::empty_body> request_;
  beast::flat_buffer buffer_;
  http::response_parser<http::string_body> parser_;
  std::optional<std::string> result_;
};

}  // namespace

bool health_matches(std::string_view body, std::string_view fingerprint) {
  boost::json::parse_options opt;
  opt.allow_invalid_utf8 = true;
  // write_some stops after the first complete value, so text after it is ignored; an incomplete
  // value leaves done false.
  boost::json::stream_parser p({}, opt);
  boost::system::error_code ec;
  p.write_some(body.data(), body.size(), ec);
  if (ec || !p.done()) return false;
  auto value = p.release();
  if (!value.is_object()) return false;
  std::string app, build, backend;
  // Keys match without regard to case, the last one wins; null leaves a field
  // as it was, and a value of another kind spoils the record.
  for (const auto& [key, v] : value.as_object()) {
    std::string* field = same_key(key, "app") ? &app
                         : same_key(key, "build") ? &build
                         : same_key(key, "backend") ? &backend
                                                     : nullptr;
    if (!field || v.is_null()) continue;
    if (!v.is_string()) return false;
    *field = std::string(v.as_string());
  }
  // A field never given stays empty and fails its comparison.
  return app == "conch-cove" && build == fingerprint && backend == "standalone";
}

bool same_server(std::uint16_t port, std::string_view fingerprint, std::chrono::steady_clock::duration limit) {
  // Each call blocks on its own io_context until the probe finishes or the deadline passes.
  asio::io_context ioc;
  Probe probe(ioc, port, std::chrono::steady_clock::now() + limit);
  auto body = probe.run(ioc);
  return body && health_matches(*body, fingerprint);
}

}  // namespace conch
