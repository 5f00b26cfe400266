#include "platform/db/password_hash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <limits>
#include <stdexcept>
#include <string>

namespace platform::db {
namespace {

const unsigned char* bytes_of(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

int length_of(std::string_view text) {
  if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
    throw std::length_error("a text too long to hash");
  return static_cast<int>(text.size());
}

void check(bool succeeded, const char* what) {
  if (!succeeded) throw std::runtime_error(std::string("libcrypto could not compute ") + what);
}

}  // namespace

sha256_digest sha256(std::string_view data) {
  sha256_digest digest{};
  check(EVP_Digest(data.data(), data.size(), digest.data(), nullptr, EVP_sha256(), nullptr) == 1, "SHA-256");
  return digest;
}

sha256_digest hmac_sha256(std::string_view key, std::string_view message) {
  sha256_digest digest{};
  unsigned int length = 0;
  check(HMAC(EVP_sha256(), key.data(), length_of(key), bytes_of(message), message.size(), digest.data(), &length) &&
            length == digest.size(),
        "HMAC-SHA256");
  return digest;
}

sha256_digest pbkdf2_sha256(std::string_view password, std::string_view salt, int iterations) {
  sha256_digest key{};
  check(PKCS5_PBKDF2_HMAC(password.data(), length_of(password), bytes_of(salt), length_of(salt), iterations,
                          EVP_sha256(), static_cast<int>(key.size()), key.data()) == 1,
        "PBKDF2-HMAC-SHA256");
  return key;
}

bool same_digest(const sha256_digest& digest, std::string_view stored) {
  return stored.size() == digest.size() && CRYPTO_memcmp(digest.data(), stored.data(), digest.size()) == 0;
}

bytes random_bytes(std::size_t count) {
  bytes result(count);
  if (count > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
      RAND_bytes(result.data(), static_cast<int>(count)) != 1)
    throw std::runtime_error("no random bytes for a password salt");
  return result;
}

}  // namespace platform::db
