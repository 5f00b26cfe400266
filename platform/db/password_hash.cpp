#include "platform/db/password_hash.h"

#include <sys/random.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace platform::db {
namespace {

constexpr std::uint32_t round_constants[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

std::uint32_t rotate_right(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

class sha256_state {
 public:
  void add(std::string_view data) {
    for (const char c : data) {
      block_[filled_++] = static_cast<std::uint8_t>(c);
      if (filled_ == 64) compress();
    }
    length_ += data.size();
  }

  sha256_digest finish() {
    const std::uint64_t bits = length_ * 8;
    block_[filled_++] = 0x80;
    if (filled_ > 56) {
      while (filled_ < 64) block_[filled_++] = 0;
      compress();
    }
    while (filled_ < 56) block_[filled_++] = 0;
    for (int i = 7; i >= 0; --i) block_[filled_++] = static_cast<std::uint8_t>(bits >> (8 * i));
    compress();
    sha256_digest digest{};
    for (int i = 0; i < 8; ++i)
      for (int j = 0; j < 4; ++j) digest[4 * i + j] = static_cast<std::uint8_t>(h_[i] >> (24 - 8 * j));
    return digest;
  }

 private:
  void compress() {
    std::uint32_t w[64];
    for (int i = 0; i < 16; ++i)
      w[i] = std::uint32_t{block_[4 * i]} << 24 | std::uint32_t{block_[4 * i + 1]} << 16 |
             std::uint32_t{block_[4 * i + 2]} << 8 | block_[4 * i + 3];
    for (int i = 16; i < 64; ++i) {
      const std::uint32_t s0 = rotate_right(w[i - 15], 7) ^ rotate_right(w[i - 15], 18) ^ (w[i - 15] >> 3);
      const std::uint32_t s1 = rotate_right(w[i - 2], 17) ^ rotate_right(w[i - 2], 19) ^ (w[i - 2] >> 10);
      w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    std::uint32_t a = h_[0], b = h_[1], c = h_[2], d = h_[3], e = h_[4], f = h_[5], g = h_[6], h = h_[7];
    for (int i = 0; i < 64; ++i) {
      const std::uint32_t t1 = h + (rotate_right(e, 6) ^ rotate_right(e, 11) ^ rotate_right(e, 25)) +
                               ((e & f) ^ (~e & g)) + round_constants[i] + w[i];
      const std::uint32_t t2 = (rotate_right(a, 2) ^ rotate_right(a, 13) ^ rotate_right(a, 22)) +
                               ((a & b) ^ (a & c) ^ (b & c));
      h = g; g = f; f = e; e = d + t1; d = c; c = b; b = a; a = t1 + t2;
    }
    h_[0] += a; h_[1] += b; h_[2] += c; h_[3] += d; h_[4] += e; h_[5] += f; h_[6] += g; h_[7] += h;
    filled_ = 0;
  }

  std::uint32_t h_[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                         0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
  std::uint8_t block_[64] = {};
  std::size_t filled_ = 0;
  std::uint64_t length_ = 0;
};

std::string_view as_text(const sha256_digest& digest) {
  return {reinterpret_cast<const char*>(digest.data()), digest.size()};
}

}  // namespace

sha256_digest sha256(std::string_view data) {
  sha256_state state;
  state.add(data);
  return state.finish();
}

namespace {

// HMAC with one key: the hash states after the inner and outer key blocks are computed once, so
// each message costs two compressions less (PBKDF2 signs thousands of messages with one key).
class keyed_hmac {
 public:
  explicit keyed_hmac(std::string_view key) {
    std::string padded(64, '\0');
    if (key.size() > 64) {
      const sha256_digest hashed = sha256(key);
      std::memcpy(padded.data(), hashed.data(), hashed.size());
    } else {
      std::memcpy(padded.data(), key.data(), key.size());
    }
    std::string inner_key = padded, outer_key = padded;
    for (auto& c : inner_key) c = static_cast<char>(c ^ 0x36);
    for (auto& c : outer_key) c = static_cast<char>(c ^ 0x5c);
    inner_.add(inner_key);
    outer_.add(outer_key);
  }

  sha256_digest sign(std::string_view message) const {
    sha256_state inner = inner_;
    inner.add(message);
    const sha256_digest inner_digest = inner.finish();
    sha256_state outer = outer_;
    outer.add(as_text(inner_digest));
    return outer.finish();
  }

 private:
  sha256_state inner_;
  sha256_state outer_;
};

}  // namespace

sha256_digest hmac_sha256(std::string_view key, std::string_view message) { return keyed_hmac(key).sign(message); }

sha256_digest pbkdf2_sha256(std::string_view password, std::string_view salt, int iterations) {
  const keyed_hmac mac(password);
  std::string first_message(salt);
  first_message.append("\0\0\0\1", 4);  // block index 1, big endian
  sha256_digest block = mac.sign(first_message);
  sha256_digest key = block;
  for (int i = 1; i < iterations; ++i) {
    block = mac.sign(as_text(block));
    for (std::size_t j = 0; j < key.size(); ++j) key[j] ^= block[j];
  }
  return key;
}

bytes random_bytes(std::size_t count) {
  bytes result(count);
  std::size_t filled = 0;
  while (filled < count) {
    const ssize_t got = getrandom(result.data() + filled, count - filled, 0);
    if (got < 0) throw std::runtime_error("no random bytes for a password salt");
    filled += static_cast<std::size_t>(got);
  }
  return result;
}

}  // namespace platform::db
