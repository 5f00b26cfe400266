#pragma once
// Password hashing of the workgroup file: PBKDF2 with HMAC-SHA256, so a stored password cannot be
// read back. The hashing is Nettle's, a library that costs a program nothing to load (every program
// that opens the database checks a login); these functions only give it the workgroup's types.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform::db {

using bytes = std::vector<std::uint8_t>;
using sha256_digest = std::array<std::uint8_t, 32>;

sha256_digest sha256(std::string_view data);
sha256_digest hmac_sha256(std::string_view key, std::string_view message);
// The first 32-byte block of PBKDF2-HMAC-SHA256, which is the whole key the workgroup keeps.
sha256_digest pbkdf2_sha256(std::string_view password, std::string_view salt, int iterations);
// Whether a stored hash is this digest, in a time that does not tell how much of it matched.
bool same_digest(const sha256_digest& digest, std::string_view stored);
// Bytes from the system's random source, for salts.
bytes random_bytes(std::size_t count);

}  // namespace platform::db
