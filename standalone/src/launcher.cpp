#include "launcher.hpp"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>

#include "fingerprint.hpp"
#include "platform.hpp"
#include "probe.hpp"
#include "server.hpp"
#include "texts.hpp"

namespace conch {
namespace asio = boost::asio;
using tcp = asio::ip::tcp;

namespace {

// One console line, sent at once so that a reader of a pipe sees it.
void say(std::string_view a, std::string_view b = {}) {
  std::string line;
  line.reserve(a.size() + b.size() + 1);
  line.append(a).append(b).push_back('\n');
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fflush(stdout);
}

void open_browser(const std::string& url) {
  if (!platform::start_browser(url)) say(text::manual_open_prefix, url);
}

// What the main task waits for: the interrupt, or the serve task's final
// result in its one-place slot (the put never waits, also when nobody reads).
class Mailbox {
 public:
  void interrupt() {
    std::lock_guard lock(mu_);
    interrupted_ = true;
    cv_.notify_all();
  }
  void put_serve_result(std::optional<std::string> end) {
    std::lock_guard lock(mu_);
    if (!serve_result_) serve_result_ = std::move(end);
    cv_.notify_all();
  }
  // True for the interrupt; otherwise the serve result is in `end`.
  bool wait(std::optional<std::string>& end) {
    std::unique_lock lock(mu_);
    cv_.wait(lock, [&] { return interrupted_ || serve_result_.has_value(); });
    if (interrupted_) return true;
    end = *serve_result_;
    return false;
  }

 private:
  std::mutex mu_;
  std::condition_variable cv_;
  bool interrupted_ = false;
  std::optional<std::optional<std::string>> serve_result_;
};

// One context per serving thread, as the server wants; the first also holds
// the listener and the signal wait. None runs out of work while it has no
// connections. They end in reverse order: a connection left on a later one
// may still hold the server, whose listener lives on the first.
class Contexts {
 public:
  explicit Contexts(unsigned count) {
    for (unsigned i = 0; i < count; ++i) {
      owned_.push_back(std::make_unique<asio::io_context>(1));
      guards_.push_back(asio::make_work_guard(*owned_.back()));
      all_.push_back(owned_.back().get());
    }
  }
  ~Contexts() {
    guards_.clear();
    while (!owned_.empty()) owned_.pop_back();
  }
  asio::io_context& first() { return *all_.front(); }
  const std::vector<asio::io_context*>& all() const { return all_; }

 private:
  std::vector<std::unique_ptr<asio::io_context>> owned_;
  std::vector<asio::executor_work_guard<asio::io_context::executor_type>> guards_;
  std::vector<asio::io_context*> all_;
};

// A fault that escapes a step of serving ends that step, not the thread and
// with it the process; the context goes on with its other work.
void serve_until_stopped(asio::io_context& context) {
  for (;;) {
    try {
      context.run();
      return;
    } catch (...) {
    }
  }
}

std::optional<std::string> listen(tcp::acceptor& acceptor, std::uint16_t port) {
  boost::system::error_code ec;
  std::string op = "socket";
  tcp::endpoint ep(asio::ip::make_address_v4(text::listen_host.data()), port);
  acceptor.open(ep.protocol(), ec);
#ifndef _WIN32
  // Lets a restart bind while old connections linger in TIME_WAIT; on Windows
  // the same option would let two servers share the port.
  if (!ec) acceptor.set_option(tcp::acceptor::reuse_address(true), ec);
#endif
  if (!ec) {
    op = "bind";
    acceptor.bind(ep, ec);
  }
  if (!ec) {
    op = "listen";
    acceptor.listen(asio::socket_base::max_listen_connections, ec);
  }
  if (!ec) return std::nullopt;
  return "listen tcp " + std::string(text::listen_host) + ":" + std::to_string(port) + ": " + op + ": " +
         ec.message();
}

std::string port_busy(std::int64_t port, const std::string& bind_error) {
  return std::string(text::port_busy_head) + std::to_string(port) + std::string(text::port_busy_tail) + "\n" +
         bind_error;
}

}  // namespace

std::string game_url(unsigned port) { return std::string(text::url_head) + std::to_string(port) + "/"; }

Outcome run(std::string_view program, std::span<const std::string> args,
            const std::function<Result<Tree>()>& open_tree) {
  Outcome out;
  auto parsed = parse_options(program, args);
  if (auto* exit = std::get_if<OptionExit>(&parsed)) {
    out.option_exit = *exit;
    return out;
  }
  const auto opts = std::get<Options>(parsed);
  out.no_browser = opts.no_browser;
  if (opts.version) {
    say(text::version_line);
    return out;
  }
  if (static_cast<std::uint64_t>(opts.port) > 65535) {
    out.failure = Error{std::string(text::port_range)};
    return out;
  }
  const auto port = static_cast<std::uint16_t>(opts.port);

  auto tree = open_tree();
  if (!tree) {
    out.failure = tree.error();
    return out;
  }
  auto fp = fingerprint(tree.value());
  if (!fp) {
    out.failure = fp.error();
    return out;
  }

  Contexts contexts(std::max(2u, std::thread::hardware_concurrency()));
  asio::io_context& ioc = contexts.first();
  tcp::acceptor acceptor(ioc);
  if (auto bind_error = listen(acceptor, port)) {
    if (port != 0 && same_server(port, fp.value())) {
      auto url = game_url(port);
      say(text::reuse_prefix, url);
      if (!opts.no_browser) open_browser(url);
      return out;
    }
    out.failure = Error{port_busy(port, *bind_error)};
    return out;
  }
  const auto url = game_url(acceptor.local_endpoint().port());

  ContentTypes types(tree.value(), platform::has_type_registry() ? RegisteredType(platform::registered_content_type)
                                                                 : RegisteredType());
  Handler handler(fp.value(), tree.value(), std::move(types));
  Server server(std::move(acceptor), contexts.all(), handler);
  Mailbox mailbox;

  asio::signal_set signals(ioc);
  for (int s : platform::interrupt_signals()) {
    boost::system::error_code ec;
    signals.add(s, ec);  // a signal the host cannot deliver is simply not waited for
  }
  signals.async_wait([&mailbox](const boost::system::error_code& ec, int) {
    if (!ec) mailbox.interrupt();
  });
  server.start([&mailbox](std::optional<std::string> end) { mailbox.put_serve_result(std::move(end)); });

  std::vector<std::thread> threads;
  for (auto* c : contexts.all()) threads.emplace_back([c] { serve_until_stopped(*c); });

  say(text::banner);
  say(text::address_prefix, url);
  say(text::keep_open);
  say(text::local_only);
  if (!opts.no_browser) open_browser(url);

  std::optional<std::string> end;
  if (mailbox.wait(end)) {
    if (!server.shutdown(shutdown_limit)) out.failure = Error{std::string(text::deadline_exceeded)};
  } else if (end) {
    out.failure = Error{*end};
  }
  boost::system::error_code ignored;
  signals.cancel(ignored);
  for (auto* c : contexts.all()) c->stop();
  for (auto& t : threads) t.join();
  return out;
}

int report(const Outcome& outcome) {
  if (outcome.option_exit) {
    std::fwrite(outcome.option_exit->text.data(), 1, outcome.option_exit->text.size(), stderr);
    std::fflush(stderr);
    return outcome.option_exit->status;
  }
  if (!outcome.failure) return 0;
  std::string line = std::string(text::failure_prefix) + " " + outcome.failure->text + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
  if (!outcome.no_browser) platform::show_startup_error(outcome.failure->text);
  return 1;
}

}  // namespace conch
