// The password hash of workgroups: SHA-256, HMAC and PBKDF2 against their published vectors, and
// stored hashes with their salts.
#include "platform/db/password_hash.h"

#include <gtest/gtest.h>

#include <string>

namespace platform::db {
namespace {

// Writes each byte as two lowercase hex digits, high nibble first, so a 32-byte digest becomes 64
// characters. For example, byte 0xe3 gives digits[14] then digits[3], which is "e3".
std::string hex(const sha256_digest& digest) {
  static const char digits[] = "0123456789abcdef";
  std::string text;
  for (const auto byte : digest) {
    text += digits[byte >> 4];
    text += digits[byte & 15];
  }
  return text;
}

// Published test vectors: FIPS 180-2 for SHA-256, RFC 4231 for HMAC, RFC 7914 for PBKDF2.
TEST(PasswordHash, MatchesThePublishedVectors) {
  EXPECT_EQ(hex(sha256("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(hex(sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(hex(sha256("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  // A million bytes fill exactly 15,625 blocks of 64 bytes, so the padding needs a block of its
  // own. The hash must carry its state across all of those blocks.
  EXPECT_EQ(hex(sha256(std::string(1000000, 'a'))), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
  EXPECT_EQ(hex(hmac_sha256("Jefe", "what do ya want for nothing?")),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
  // A 131-byte key is longer than HMAC's 64-byte block, so the key has to be hashed before use.
  EXPECT_EQ(hex(hmac_sha256(std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First")),
            "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
  EXPECT_EQ(hex(pbkdf2_sha256("passwd", "salt", 1)),
            "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc");
  // 80,000 iterations run the repeated-HMAC loop far beyond the single round of the case above.
  EXPECT_EQ(hex(pbkdf2_sha256("Password", "NaCl", 80000)),
            "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56");
}

// same_digest must compare the length as well as the content. A shorter, longer or empty stored
// hash, and one differing in a single bit, all fail.
TEST(PasswordHash, AStoredHashMatchesOnlyWhenEveryByteIsTheSame) {
  const sha256_digest digest = pbkdf2_sha256("passwd", "salt", 1);
  std::string stored(digest.begin(), digest.end());
  EXPECT_TRUE(same_digest(digest, stored));
  EXPECT_FALSE(same_digest(digest, stored.substr(0, 31))) << "a shorter hash";
  EXPECT_FALSE(same_digest(digest, stored + '\0')) << "a longer hash";
  EXPECT_FALSE(same_digest(digest, "")) << "no hash";
  // Flipping the lowest bit of the final byte shows that the comparison reaches the very last
  // byte.
  stored.back() ^= 1;
  EXPECT_FALSE(same_digest(digest, stored)) << "the last bit differs";
}

// Two 16-byte draws hold 128 random bits each, so equal salts would point to a source that repeats
// rather than to chance.
TEST(PasswordHash, SaltsDiffer) {
  const bytes a = random_bytes(16), b = random_bytes(16);
  EXPECT_EQ(a.size(), 16u);
  EXPECT_NE(a, b);
}

}  // namespace
}  // namespace platform::db
