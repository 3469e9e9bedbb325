#include "server.hpp"

#include "request_parser.hpp"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <array>
#include <charconv>
#include <condition_variable>
#include <limits>
#include <map>
#include <mutex>

namespace conch {
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

// Bodies up to this size are read and dropped so the connection stays usable;
// larger ones are not read, and the connection closes after the answer.
constexpr std::uint64_t discarded_body_limit = 256 * 1024;
// After an answer that closes the connection, what the client still sends is
// read and dropped for this long, so that closing with unread bytes does not
// reset the connection before the client has read the answer.
constexpr std::chrono::seconds linger_limit{1};

std::string format_http_date(std::chrono::sys_seconds now) {
  using namespace std::chrono;
  static constexpr const char* day_names[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* month_names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  auto day = floor<days>(now);
  year_month_day ymd{day};
  hh_mm_ss<seconds> t{now - day};
  char buf[40];
  std::snprintf(buf, sizeof buf, "%s, %02u %s %04d %02d:%02d:%02d GMT",
                day_names[weekday{day}.c_encoding()], static_cast<unsigned>(ymd.day()),
                month_names[static_cast<unsigned>(ymd.month()) - 1], static_cast<int>(ymd.year()),
                static_cast<int>(t.hours().count()), static_cast<int>(t.minutes().count()),
                static_cast<int>(t.seconds().count()));
  return buf;
}

// The same text for a whole second; formatted once per second and thread.
const std::string& http_date() {
  thread_local std::chrono::sys_seconds last{};
  thread_local std::string text;
  auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  if (now != last || text.empty()) {
    last = now;
    text = format_http_date(now);
  }
  return text;
}

// Asio's own completion conditions hand the socket at most 64 KB per call;
// a large file would take dozens of calls where the socket takes it in one.
std::size_t whole_writes(const beast::error_code& ec, std::size_t) {
  return ec ? 0 : std::numeric_limits<std::size_t>::max();
}

bool transient_accept_error(const beast::error_code& ec) {
  return ec == asio::error::no_descriptors || ec == asio::error::no_buffer_space ||
         ec == asio::error::no_memory || ec == asio::error::connection_aborted;
}

}  // namespace

class Session;

struct Server::Shared {
  Shared(tcp::acceptor acc, std::vector<asio::io_context*> workers, const Handler& h)
      : acceptor(std::move(acc)), workers(std::move(workers)), handler(h) {}

  tcp::acceptor acceptor;
  std::vector<asio::io_context*> workers;
  std::size_t next_worker = 0;
  const Handler& handler;
  OnEnd on_end;
  std::atomic<bool> stopping{false};
  std::mutex mu;
  std::condition_variable cv;
  std::map<Session*, std::weak_ptr<Session>> sessions;

  void accept(const std::shared_ptr<Shared>& self);
  void end(std::optional<std::string> error) {
    if (auto f = std::exchange(on_end, nullptr)) f(std::move(error));
  }
};

// A connection's socket and timer use its context's own executor type: no
// type-erased executor to copy on every step.
using Executor = asio::io_context::executor_type;
using Socket = tcp::socket::rebind_executor<Executor>::other;
using Timer =
    asio::basic_waitable_timer<std::chrono::steady_clock, asio::wait_traits<std::chrono::steady_clock>, Executor>;

class Session : public std::enable_shared_from_this<Session> {
 public:
  Session(std::shared_ptr<Server::Shared> server, Socket socket)
      : server_(std::move(server)), socket_(std::move(socket)), timer_(socket_.get_executor()),
        header_deadline_(std::chrono::steady_clock::now() + header_read_limit) {}

  ~Session() {
    std::lock_guard lock(server_->mu);
    server_->sessions.erase(this);
    server_->cv.notify_all();
  }

  void start() {
    asio::dispatch(socket_.get_executor(), [self = shared_from_this()] {
      self->guard([&] {
        // The first request's header limit runs from the accept.
        self->arm(self->header_deadline_);
        self->wait_request();
      });
    });
  }

  // Called at shutdown: a connection with no request under way is closed now;
  // one with a request under way closes after its answer.
  void stop_if_idle() {
    asio::post(socket_.get_executor(), [self = shared_from_this()] {
      if (self->idle_) self->close();
    });
  }

 private:
  // Every step of a connection runs through here: whatever a step throws
  // (a request no client should send, memory running out) ends this
  // connection only and never reaches the thread that serves the others.
  template <class Step>
  void guard(Step&& step) noexcept {
    try {
      step();
    } catch (...) {
      close();
    }
  }

  void wait_request() {
    if (server_->stopping) return close();
    idle_ = true;
    if (buffer_.size() > 0) return begin_request();
    // Later requests' header limit runs from their first byte, so a kept-alive
    // connection may rest without limit.
    socket_.async_read_some(buffer_.prepare(8192), [self = shared_from_this()](beast::error_code ec, std::size_t n) {
      self->guard([&] {
        if (ec) return self->close();
        self->buffer_.commit(n);
        self->begin_request();
      });
    });
  }

  void begin_request() {
    idle_ = false;
    if (!first_) header_deadline_ = std::chrono::steady_clock::now() + header_read_limit;
    parser_.emplace();
    parser_->body_limit(discarded_body_limit);
    // A header block that is already here whole is parsed at once, with no
    // further read and no timer.
    beast::error_code ec;
    buffer_.consume(parser_->put(buffer_.data(), ec));
    if (ec != http::error::need_more) return on_header(ec);
    arm(header_deadline_);
    http::async_read_header(socket_, buffer_, *parser_,
                            [self = shared_from_this()](beast::error_code ec, std::size_t) {
                              self->guard([&] { self->on_header(ec); });
                            });
  }

  void on_header(beast::error_code ec) {
    if (ec == http::error::header_limit) return reply_and_close(431, "431 Request Header Fields Too Large");
    if (ec) {
      // A malformed request gets an answer; a silent or vanished client does not.
      bool malformed = ec.category() == make_error_code(http::error::bad_target).category() &&
                       ec != http::error::end_of_stream && ec != http::error::partial_message;
      if (malformed) return reply_and_close(400, "400 Bad Request");
      return close();
    }
    disarm();
    if (!parser_->is_done()) {
      auto length = parser_->content_length();
      if (!parser_->expects_continue() && (!length || *length <= discarded_body_limit)) {
        http::async_read(socket_, buffer_, *parser_,
                         [self = shared_from_this()](beast::error_code ec, std::size_t) {
                           self->guard([&] {
                             if (ec) return self->close();
                             self->respond();
                           });
                         });
        return;
      }
      must_close_ = true;
    }
    respond();
  }

  void respond() {
    response_.emplace(server_->handler(parser_->request()));
    bool keep = parser_->keep_alive() && !response_->close && !must_close_ && !server_->stopping;
    write(keep, parser_->version() == 10);
  }

  void reply_and_close(unsigned status, std::string_view text) {
    response_.emplace();
    response_->status = status;
    response_->set("Cache-Control", "no-cache");
    response_->set("X-Content-Type-Options", "nosniff");
    response_->set("Content-Type", "text/plain; charset=utf-8");
    response_->text = text;
    response_->set("Content-Length", std::to_string(response_->text.size()));
    write(false, false);
  }

  // The header block is built in a buffer the session keeps, and goes out with
  // the body in one gathered write, straight from the tree's bytes.
  void write(bool keep, bool http10) {
    head_.clear();
    head_ += "HTTP/1.1 ";
    char code[8];
    auto end = std::to_chars(code, code + sizeof code, response_->status).ptr;
    head_.append(code, end);
    head_ += ' ';
    head_ += http::obsolete_reason(http::int_to_status(response_->status));
    head_ += "\r\n";
    for (const auto& [name, value] : response_->headers) add_header(name, value);
    add_header("Date", http_date());
    if (!keep) add_header("Connection", "close");
    else if (http10) add_header("Connection", "keep-alive");
    head_ += "\r\n";
    auto body = response_->send_body ? response_->body() : std::string_view{};
    std::array<asio::const_buffer, 2> buffers{asio::buffer(head_), asio::buffer(body.data(), body.size())};
    asio::async_write(socket_, buffers, whole_writes,
                      [self = shared_from_this(), keep](beast::error_code ec, std::size_t) {
                        self->guard([&] {
                          if (ec) return self->close();
                          if (!keep) return self->linger();
                          self->first_ = false;
                          self->response_.reset();
                          self->parser_.reset();
                          self->wait_request();
                        });
                      });
  }

  void add_header(std::string_view name, std::string_view value) {
    head_ += name;
    head_ += ": ";
    head_ += value;
    head_ += "\r\n";
  }

  // The header limit: when it passes, the connection closes and the read under
  // way ends with an error. A wait that fires after a disarm finds the expiry
  // moved to the far future and does nothing.
  void arm(std::chrono::steady_clock::time_point deadline) {
    if (armed_ && timer_.expiry() == deadline) return;
    armed_ = true;
    timer_.expires_at(deadline);
    timer_.async_wait([self = shared_from_this()](beast::error_code ec) {
      self->guard([&] {
        if (!ec && self->armed_ && self->timer_.expiry() <= std::chrono::steady_clock::now()) self->close();
      });
    });
  }

  void disarm() {
    if (!armed_) return;
    armed_ = false;
    timer_.expires_at(std::chrono::steady_clock::time_point::max());
  }

  // The answer has gone out and the connection is not kept: the client sees
  // the end at once, while its unread bytes are dropped until it closes too.
  void linger() {
    if (server_->stopping) return close();
    idle_ = true;  // a shutdown need not wait for this
    beast::error_code ignored;
    socket_.shutdown(tcp::socket::shutdown_send, ignored);
    buffer_.clear();
    arm(std::chrono::steady_clock::now() + linger_limit);
    drop_input();
  }

  void drop_input() {
    socket_.async_read_some(buffer_.prepare(16384), [self = shared_from_this()](beast::error_code ec, std::size_t) {
      self->guard([&] {
        if (ec) return self->close();
        self->drop_input();
      });
    });
  }

  void close() noexcept {
    if (closed_) return;
    closed_ = true;
    beast::error_code ec;
    socket_.shutdown(tcp::socket::shutdown_send, ec);
    socket_.close(ec);
    try {
      disarm();
    } catch (...) {
      // The socket is closed; a timer that cannot be moved only wakes to find that.
    }
  }

  std::shared_ptr<Server::Shared> server_;
  Socket socket_;
  Timer timer_;
  beast::flat_buffer buffer_;
  std::optional<RequestParser> parser_;
  std::optional<Response> response_;
  std::string head_;
  std::chrono::steady_clock::time_point header_deadline_;
  bool idle_ = true;
  bool first_ = true;
  bool must_close_ = false;
  bool closed_ = false;
  bool armed_ = false;
};

void Server::Shared::accept(const std::shared_ptr<Shared>& self) {
  // Connections go to the workers in turn and stay there.
  auto& worker = *workers[next_worker++ % workers.size()];
  acceptor.async_accept(worker, [self](beast::error_code ec, Socket socket) {
    if (self->stopping) return self->end(std::nullopt);
    if (ec) {
      if (!transient_accept_error(ec)) return self->end("accept: " + ec.message());
      auto timer = std::make_shared<asio::steady_timer>(self->acceptor.get_executor(), std::chrono::milliseconds(50));
      timer->async_wait([self, timer](beast::error_code) { self->accept(self); });
      return;
    }
    try {
      auto session = std::make_shared<Session>(self, std::move(socket));
      {
        std::lock_guard lock(self->mu);
        self->sessions.emplace(session.get(), session);
      }
      session->start();
    } catch (...) {
      // The new connection is dropped (its socket closes); the listener goes on.
    }
    self->accept(self);
  });
}

Server::Server(tcp::acceptor acceptor, std::vector<asio::io_context*> workers, const Handler& handler)
    : shared_(std::make_shared<Shared>(std::move(acceptor), std::move(workers), handler)) {}

Server::~Server() = default;

void Server::start(OnEnd on_end) {
  shared_->on_end = std::move(on_end);
  asio::dispatch(shared_->acceptor.get_executor(), [s = shared_] { s->accept(s); });
}

bool Server::shutdown(std::chrono::steady_clock::duration deadline) {
  auto until = std::chrono::steady_clock::now() + deadline;
  shared_->stopping = true;
  asio::post(shared_->acceptor.get_executor(), [s = shared_] {
    beast::error_code ec;
    s->acceptor.close(ec);
  });
  std::vector<std::shared_ptr<Session>> live;
  {
    std::lock_guard lock(shared_->mu);
    for (auto& [_, weak] : shared_->sessions)
      if (auto s = weak.lock()) live.push_back(std::move(s));
  }
  for (auto& s : live) s->stop_if_idle();
  live.clear();
  std::unique_lock lock(shared_->mu);
  return shared_->cv.wait_until(lock, until, [&] { return shared_->sessions.empty(); });
}

}  // namespace conch
