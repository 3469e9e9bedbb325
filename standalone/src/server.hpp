// The HTTP/1.1 server around the handler: accepts on the listener, one task
// per connection, a 5-second limit for reading a request's header block, a
// second at most for dropping what a client still sends after an answer that
// closes its connection, no other time limits, and a graceful shutdown. Each
// connection lives on one of the worker contexts; every context (the
// listener's too) must be run by one thread only, which is what keeps a
// connection's steps in order without a strand.
#pragma once
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "handler.hpp"

namespace conch {

inline constexpr std::chrono::seconds header_read_limit{5};

class Server {
 public:
  // nullopt: serving ended because the server was shut down.
  using OnEnd = std::function<void(std::optional<std::string> error)>;

  Server(boost::asio::ip::tcp::acceptor acceptor, std::vector<boost::asio::io_context*> workers,
         const Handler& handler);
  ~Server();

  // Starts accepting; on_end is called once, when accepting stops.
  void start(OnEnd on_end);

  // Stops accepting, closes idle connections and lets requests in progress
  // finish. True when every connection closed before the deadline.
  bool shutdown(std::chrono::steady_clock::duration deadline);

  struct Shared;

 private:
  std::shared_ptr<Shared> shared_;
};

}  // namespace conch
