// Asks the server on a loopback port whether it is this very build: its health
// record must name this application, backend and fingerprint.
#pragma once
#include <chrono>
#include <cstdint>
#include <string_view>

namespace conch {

inline constexpr std::chrono::seconds probe_time_limit{1};
inline constexpr std::size_t probe_body_limit = 4096;

// Every fault (refused, slow, redirected, not 200, bad or long body, other
// build) gives false.
bool same_server(std::uint16_t port, std::string_view fingerprint,
                 std::chrono::steady_clock::duration limit = probe_time_limit);

// The decision on a health body: true when its first JSON object names this build.
bool health_matches(std::string_view body, std::string_view fingerprint);

}  // namespace conch
