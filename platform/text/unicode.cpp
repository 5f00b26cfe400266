/*
 * Converts between UTF-8, the system's raw bytes, UTF-16 little endian and wide text, with each
 * wchar_t holding a whole code point. decode_at reads one UTF-8 sequence and gives its character,
 * or reports it malformed with the number of bytes it spans. utf8_to_wide turns a malformed
 * sequence into one U+FFFD and skips all its bytes. system_to_wide instead keeps each byte of it
 * as a lone surrogate U+DC80..U+DCFF and moves on by one byte. append_utf8 writes any code point,
 * and wide_to_system turns those surrogates back into their bytes before calling it.
 */
#include <optional>

#include "platform/text/text.h"

namespace platform::text {
namespace {

constexpr char32_t replacement = 0xFFFD;

bool is_continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

void append_utf8(std::string& out, char32_t c) {
  // Surrogates and values past U+10FFFF have no UTF-8 form, so they are written as U+FFFD. For
  // example, U+20AC falls in the three-byte branch: 0xE0|0x2 = 0xE2, 0x80|0x02 = 0x82, 0x80|0x2C =
  // 0xAC.
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = replacement;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// The character of the UTF-8 sequence at `at`, and the bytes it takes; no character when the
// sequence is malformed, with the bytes that belong to it (its lead byte and the continuation
// bytes that follow it).
struct decoded {
  std::optional<char32_t> character;
  std::size_t length;
};

decoded decode_at(std::string_view utf8, std::size_t at) {
  const auto b = static_cast<unsigned char>(utf8[at]);
  int extra;
  char32_t c;
  char32_t min;
  // A byte below 0x80 is always a complete character, so ASCII is never malformed.
  if (b < 0x80) return {b, 1};
  if ((b & 0xE0) == 0xC0) {
    extra = 1;
    c = b & 0x1F;
    min = 0x80;
  } else if ((b & 0xF0) == 0xE0) {
    extra = 2;
    c = b & 0x0F;
    min = 0x800;
  } else if ((b & 0xF8) == 0xF0) {
    extra = 3;
    c = b & 0x07;
    min = 0x10000;
  } else return {std::nullopt, 1};
  std::size_t j = 1;
  // Stops at the end of the data or at the first byte that is not a continuation. That byte is not
  // taken, so it starts the next sequence. For "\xC3z", j stops at 1 with one extra byte still
  // due, and 'z' is decoded next.
  for (; j <= static_cast<std::size_t>(extra); ++j) {
    if (at + j >= utf8.size() || !is_continuation(static_cast<unsigned char>(utf8[at + j]))) break;
    c = (c << 6) | (static_cast<unsigned char>(utf8[at + j]) & 0x3F);
  }
  // min rejects overlong forms: C0 80 builds c = 0, which is below 0x80. An encoded surrogate such
  // as ED A0 80 builds 0xD800 and is rejected here too, so decode_at never yields a surrogate.
  if (j <= static_cast<std::size_t>(extra) || c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
    return {std::nullopt, j};
  return {c, j};
}

// The lone surrogates that stand for the bytes 0x80..0xFF of a name that is no valid UTF-8.
constexpr char32_t escaped_byte_base = 0xDC00;
// Only bytes 0x80..0xFF are escaped, because a byte below 0x80 always decodes as itself.
bool is_escaped_byte(char32_t c) { return c >= escaped_byte_base + 0x80 && c <= escaped_byte_base + 0xFF; }

}  // namespace

std::wstring utf8_to_wide(std::string_view utf8) {
  std::wstring out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const decoded next = decode_at(utf8, i);
    // A malformed sequence gives a single U+FFFD whatever its length, so "\xC0\x80" becomes one
    // U+FFFD.
    out.push_back(static_cast<wchar_t>(next.character.value_or(replacement)));
    i += next.length;
  }
  return out;
}

std::wstring system_to_wide(std::string_view bytes) {
  std::wstring out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    const decoded next = decode_at(bytes, i);
    if (next.character) {
      out.push_back(static_cast<wchar_t>(*next.character));
      i += next.length;
    } else {
      // Only the lead byte is escaped here. The bytes after it are decoded afresh, so
      // "\xFF\xC3\xA4" gives U+DCFF followed by the two-byte character.
      out.push_back(static_cast<wchar_t>(escaped_byte_base + static_cast<unsigned char>(bytes[i])));
      ++i;  // the bytes after it may start a valid sequence
    }
  }
  return out;
}

std::string wide_to_system(std::wstring_view text) {
  std::string out;
  out.reserve(text.size());
  for (wchar_t w : text) {
    const auto c = static_cast<char32_t>(w);
    // decode_at never yields a surrogate, so U+DC80..U+DCFF in text from system_to_wide always
    // stands for a byte. Any other surrogate, or a value past U+10FFFF, goes through append_utf8
    // and becomes U+FFFD.
    if (is_escaped_byte(c)) out.push_back(static_cast<char>(c - escaped_byte_base));
    else append_utf8(out, c);
  }
  return out;
}

std::string wide_to_utf8(std::wstring_view text) {
  std::string out;
  out.reserve(text.size());
  for (wchar_t c : text) append_utf8(out, static_cast<char32_t>(c));
  return out;
}

std::vector<std::uint8_t> wide_to_utf16le(std::wstring_view text) {
  std::vector<std::uint8_t> out;
  out.reserve(text.size() * 2);
  auto unit = [&out](char32_t u) {
    out.push_back(static_cast<std::uint8_t>(u & 0xFF));
    out.push_back(static_cast<std::uint8_t>((u >> 8) & 0xFF));
  };
  for (wchar_t w : text) {
    auto c = static_cast<char32_t>(w);
    // Surrogates below 0x10000 are written as single units, unchanged. For example, U+1F527 minus
    // 0x10000 is 0xF527, which gives the units 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x127 = 0xDD27,
    // the bytes 3D D8 27 DD.
    if (c > 0x10FFFF) c = replacement;
    if (c >= 0x10000) {
      c -= 0x10000;
      unit(0xD800 + (c >> 10));
      unit(0xDC00 + (c & 0x3FF));
    } else {
      unit(c);
    }
  }
  return out;
}

std::wstring utf16le_to_wide(const std::uint8_t* data, std::size_t size) {
  std::wstring out;
  out.reserve(size / 2);
  // i + 1 < size reads whole units only, so a trailing odd byte is dropped.
  for (std::size_t i = 0; i + 1 < size; i += 2) {
    char32_t u = data[i] | (data[i + 1] << 8);
    // A high surrogate is joined only when a full next unit exists and is a low surrogate;
    // otherwise it is pushed alone, and the next unit is read on its own. For example, 0xD83D and
    // 0xDD27 give 0x10000 + (0x3D << 10) + 0x127 = 0x1F527.
    if (u >= 0xD800 && u <= 0xDBFF && i + 3 < size) {
      const char32_t low = data[i + 2] | (data[i + 3] << 8);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        out.push_back(static_cast<wchar_t>(0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00)));
        i += 2;
        continue;
      }
    }
    out.push_back(static_cast<wchar_t>(u));  // a lone surrogate stays, as a name's stray byte comes back
  }
  return out;
}

}  // namespace platform::text
