// SHA-256 from the platform's crypto library (libcrypto or BCrypt).
#pragma once
#include <array>
#include <memory>
#include <string_view>

namespace conch {

class Sha256 {
 public:
  Sha256();
  ~Sha256();
  Sha256(const Sha256&) = delete;
  Sha256& operator=(const Sha256&) = delete;
  void update(std::string_view bytes);
  std::array<unsigned char, 32> finish();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace conch
