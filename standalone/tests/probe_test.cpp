/*
 * Runs same_server against a loopback server that replies with canned bytes, and health_matches
 * against canned bodies. same_server is expected to report true for a 200 response whose body
 * holds the health record for the given fingerprint within the first 4096 bytes and within a time
 * limit. FakeServer accepts connections on a background thread and keeps each one open until it is
 * destroyed, so a silent server never closes.
 */
#include <gtest/gtest.h>

#include <boost/asio.hpp>
#include <thread>

#include "handler.hpp"
#include "probe.hpp"

namespace conch {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

// Fingerprint used in every case; record is the body a matching server sends.
const std::string fp(64, 'c');
const std::string record = health_record(fp);

// A loopback server that answers every connection with fixed bytes, after an
// optional pause; with no answer it holds the connection until it stops.
class FakeServer {
 public:
  // Port 0 lets the system choose a free port. thread_ is initialised last because it is declared
  // after acceptor_ and held_, which it uses.
  FakeServer(std::string answer, std::chrono::milliseconds pause = {})
      : acceptor_(ioc_, tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), 0)),
        thread_([this, answer, pause] {
          boost::system::error_code ec;
          while (true) {
            tcp::socket s(ioc_);
            acceptor_.accept(s, ec);
            if (ec) return;
            asio::streambuf buf;
            // Waits for the blank line that ends the request head before answering. Errors are
            // ignored, so a client that closes early does not stop the loop.
            asio::read_until(s, buf, "\r\n\r\n", ec);
            std::this_thread::sleep_for(pause);
            if (!answer.empty()) {
              asio::write(s, asio::buffer(answer), ec);
              s.shutdown(tcp::socket::shutdown_send, ec);
            }
            // Keeping the socket keeps the connection open, so with no answer the client gets
            // neither data nor a close.
            held_.push_back(std::move(s));
          }
        }) {}
  ~FakeServer() {
    boost::system::error_code ec;
    ::shutdown(acceptor_.native_handle(), SHUT_RDWR);
    acceptor_.close(ec);
    thread_.join();
  }
  std::uint16_t port() const { return acceptor_.local_endpoint().port(); }

 private:
  asio::io_context ioc_;
  tcp::acceptor acceptor_;
  std::vector<tcp::socket> held_;
  std::thread thread_;
};

std::string ok(const std::string& body, std::string extra = "") {
  return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n" + extra +
         "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

TEST(Probe, TellsThisBuildFromEverythingElse) {
  const std::string other = health_record(std::string(64, 'd'));
  // Status, framing and fingerprint all count. Chunked and close-delimited bodies match, while
  // redirects, 404s and truncated bodies do not.
  const std::pair<std::string, bool> cases[] = {
      {ok(record), true},
      {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + [] {
         char size[16];
         std::snprintf(size, sizeof size, "%zx", record.size());
         return std::string(size) + "\r\n" + record + "\r\n0\r\n\r\n";
       }(), true},
      {"HTTP/1.0 200 OK\r\n\r\n" + record, true},  // body ends with the connection
      {ok(other), false},
      {"HTTP/1.1 301 Moved Permanently\r\nLocation: /x\r\nContent-Length: " + std::to_string(record.size()) +
           "\r\n\r\n" + record, false},
      {"HTTP/1.1 404 Not Found\r\nContent-Length: " + std::to_string(record.size()) + "\r\n\r\n" + record, false},
      {ok(record.substr(0, record.size() - 5)), false},
      {ok(std::string(4096, ' ') + record), false},  // the object does not fit the first 4096 bytes
      {ok(record + std::string(8000, 'x')), true},   // what follows the object is never read
      {"garbage\r\n\r\n", false},
  };
  for (const auto& [answer, expected] : cases) {
    FakeServer server(answer);
    EXPECT_EQ(same_server(server.port(), fp), expected) << answer.substr(0, 120);
  }
}

TEST(Probe, GivesUpAfterTheTimeLimit) {
  FakeServer silent("");
  auto t0 = std::chrono::steady_clock::now();
  EXPECT_FALSE(same_server(silent.port(), fp));
  auto took = std::chrono::steady_clock::now() - t0;
  // The silent server never answers, so the call must wait out its limit, bounded here between 0.9
  // and 2.5 seconds.
  EXPECT_GE(took, std::chrono::milliseconds(900));
  EXPECT_LT(took, std::chrono::milliseconds(2500));

  // The limit covers the whole exchange: a body that arrives late is too late.
  FakeServer slow(ok(record), std::chrono::milliseconds(1500));
  EXPECT_FALSE(same_server(slow.port(), fp));
}

TEST(Probe, RefusedConnectionIsFalse) {
  std::uint16_t port;
  {
    // Destroying the server inside this scope leaves a port with no listener.
    FakeServer gone("");
    port = gone.port();
  }
  EXPECT_FALSE(same_server(port, fp));
}

TEST(Probe, HealthRecordDecoding) {
  // Leading whitespace, trailing text and extra keys are tolerated, and key names match regardless
  // of case. A differing duplicate key, a missing or non-string field, or a body that is not an
  // object is rejected.
  const std::pair<std::string, bool> cases[] = {
      {record, true},
      {"  {\"backend\":\"standalone\",\"build\":\"" + fp + "\",\"app\":\"conch-cove\",\"x\":[1,{}]} trailing", true},
      {"{\"APP\":\"conch-cove\",\"Build\":\"" + fp + "\",\"backend\":\"standalone\"}", true},
      {"{\"app\":\"conch-cove\",\"build\":\"" + fp + "\",\"backend\":\"standalone\",\"app\":\"other\"}", false},
      {"{\"app\":\"conch-cove\",\"build\":\"" + fp + "\"}", false},
      {"{\"app\":\"conch-cove\",\"build\":\"" + fp + "\",\"backend\":null}", false},
      {"{\"app\":\"conch-cove\",\"build\":\"" + fp + "\",\"backend\":\"standalone\",\"app\":1}", false},
      {"[" + record + "]", false},
      {"null", false},
      {"", false},
      {"{\"app\":\"conch-cove\"", false},
  };
  for (const auto& [body, expected] : cases) EXPECT_EQ(health_matches(body, fp), expected) << body;
}

}  // namespace
}  // namespace conch
