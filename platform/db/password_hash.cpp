/*
 * Wraps Nettle's SHA-256, HMAC-SHA256 and PBKDF2 so they take string views and return the
 * workgroup's 32-byte digest type, and adds a digest comparison and a source of salt bytes.
 */
#include "platform/db/password_hash.h"

#include <nettle/hmac.h>
#include <nettle/memops.h>
#include <nettle/pbkdf2.h>
#include <nettle/sha2.h>
#include <sys/random.h>

#include <cerrno>
#include <limits>
#include <stdexcept>

// Nettle names its SHA-256 finishing call by a macro that would take the place of this file's
// digest type; the call is written under its own name instead.
#undef sha256_digest

namespace platform::db {
namespace {

// Views text as bytes without copying; each call passes the view's size, so no terminator is
// needed.
const std::uint8_t* bytes_of(std::string_view text) { return reinterpret_cast<const std::uint8_t*>(text.data()); }

}  // namespace

sha256_digest sha256(std::string_view data) {
  sha256_ctx context;
  sha256_init(&context);
  sha256_update(&context, data.size(), bytes_of(data));
  sha256_digest digest{};
  nettle_sha256_digest(&context, digest.size(), digest.data());
  return digest;
}

sha256_digest hmac_sha256(std::string_view key, std::string_view message) {
  hmac_sha256_ctx context;
  hmac_sha256_set_key(&context, key.size(), bytes_of(key));
  hmac_sha256_update(&context, message.size(), bytes_of(message));
  sha256_digest digest{};
  hmac_sha256_digest(&context, digest.size(), digest.data());
  return digest;
}

sha256_digest pbkdf2_sha256(std::string_view password, std::string_view salt, int iterations) {
  // Zero and negative counts are refused before the cast to unsigned, which would turn -1 into a
  // huge count.
  if (iterations <= 0) throw std::invalid_argument("PBKDF2 needs at least one iteration");
  sha256_digest key{};
  pbkdf2_hmac_sha256(password.size(), bytes_of(password), static_cast<unsigned>(iterations), salt.size(),
                     bytes_of(salt), key.size(), key.data());
  return key;
}

bool same_digest(const sha256_digest& digest, std::string_view stored) {
  // A length mismatch returns false at once, before memeql_sec reads a full digest's length from
  // stored.
  return stored.size() == digest.size() && memeql_sec(digest.data(), stored.data(), digest.size()) != 0;
}

bytes random_bytes(std::size_t count) {
  bytes result(count);
  std::size_t filled = 0;
  while (filled < count) {
    // getrandom can return fewer bytes than asked, so the loop keeps filling from where it
    // stopped; a count of 0 makes no call.
    const ssize_t got = getrandom(result.data() + filled, count - filled, 0);
    // A call interrupted by a signal is retried; any other error, or a return of 0, throws.
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) throw std::runtime_error("no random bytes for a password salt");
    filled += static_cast<std::size_t>(got);
  }
  return result;
}

}  // namespace platform::db
