/*
 * Converts between wide text and one configurable ANSI code page, read once from QM_ANSI_CODE_PAGE
 * and changeable at run time under a mutex. Windows-1252 goes by table without iconv; any other
 * page goes through iconv a piece at a time. Each character that cannot be converted becomes '?',
 * and wide_to_ansi reports which ones were lost.
 */
#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <iconv.h>
#include <mutex>
#include <stdexcept>

#include "platform/text/text.h"

namespace platform::text {
namespace {

// Windows-1252 bytes 0x80..0x9F; the five bytes the code page leaves undefined map to the control
// character of the same value, as the platform's own conversion does.
constexpr char16_t cp1252_high[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::mutex setting_mutex;
std::string& code_page_setting() {
  // Read from the environment on first use only; an unset or empty variable gives WINDOWS-1252,
  // and later changes come only through set_ansi_code_page.
  static std::string name = [] {
    const char* env = std::getenv("QM_ANSI_CODE_PAGE");
    return std::string(env && *env ? env : "WINDOWS-1252");
  }();
  return name;
}

bool is_cp1252(const std::string& name) {
  return iequals(name, std::string_view("WINDOWS-1252")) || iequals(name, std::string_view("CP1252"));
}

int cp1252_byte(wchar_t c) {
  // Below 0x80 and from 0xA0 to 0xFF the code page holds each character at its own number; only
  // 0x80..0x9F need the table.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (int i = 0; i < 32; ++i)
    if (cp1252_high[i] == static_cast<char16_t>(c) && static_cast<std::uint32_t>(c) <= 0xFFFF) return 0x80 + i;
  return -1;
}

// RAII holder of an iconv descriptor.
class iconv_descriptor {
 public:
  iconv_descriptor(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1))
      throw std::runtime_error(std::string("unknown code page conversion ") + from + " -> " + to);
  }
  ~iconv_descriptor() { iconv_close(cd_); }
  iconv_descriptor(const iconv_descriptor&) = delete;
  iconv_descriptor& operator=(const iconv_descriptor&) = delete;
  // Converts one unit; returns false when the input cannot be converted.
  bool convert(char* in, std::size_t in_size, std::string& out) {
    char buffer[16];
    char* out_ptr = buffer;
    std::size_t out_left = sizeof buffer;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    // Any failure, an incomplete sequence included, leaves out untouched, which lets the caller
    // try a longer piece.
    if (iconv(cd_, &in, &in_size, &out_ptr, &out_left) == static_cast<std::size_t>(-1)) return false;
    out.append(buffer, out_ptr);
    return true;
  }

 private:
  iconv_t cd_;
};

}  // namespace

std::string ansi_code_page() {
  std::lock_guard lock(setting_mutex);
  return code_page_setting();
}

void set_ansi_code_page(std::string name) {
  std::lock_guard lock(setting_mutex);
  code_page_setting() = std::move(name);
}

std::wstring ansi_to_wide(std::string_view bytes) { return code_page_to_wide(bytes, ansi_code_page()); }

std::wstring code_page_to_wide(std::string_view bytes, const std::string& page) {
  std::wstring out;
  out.reserve(bytes.size());
  if (is_cp1252(page)) {
    for (unsigned char b : bytes)
      out.push_back(b >= 0x80 && b < 0xA0 ? static_cast<wchar_t>(cp1252_high[b - 0x80]) : b);
    return out;
  }
  iconv_descriptor cd("WCHAR_T", page.c_str());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Multi-byte code pages: try growing sequences of up to four bytes.
    bool done = false;
    // Lengths grow from one byte, so the shortest piece that yields exactly one wide character
    // wins: a two-byte character fails at one byte, succeeds at two, and the index skips its
    // second byte. A byte that starts no character within four becomes '?' and only that byte is
    // passed over.
    for (std::size_t len = 1; len <= 4 && i + len <= bytes.size() && !done; ++len) {
      std::string piece(bytes.substr(i, len));
      std::string converted;
      if (cd.convert(piece.data(), piece.size(), converted) && converted.size() == sizeof(wchar_t)) {
        wchar_t c;
        std::memcpy(&c, converted.data(), sizeof c);
        out.push_back(c);
        i += len - 1;
        done = true;
      }
    }
    if (!done) out.push_back(L'?');
  }
  return out;
}

std::string wide_to_ansi(std::wstring_view text) {
  std::wstring ignored;
  return wide_to_ansi(text, ignored);
}

std::string wide_to_ansi(std::wstring_view text, std::wstring& lost) {
  lost.clear();
  const auto note_lost = [&lost](wchar_t c) {
    // Each lost character is listed once, in the order it first appears.
    if (lost.find(c) == std::wstring::npos) lost.push_back(c);
  };
  // The page is read once, so a concurrent set_ansi_code_page cannot switch pages halfway through
  // the text.
  const std::string page = ansi_code_page();
  std::string out;
  out.reserve(text.size());
  if (is_cp1252(page)) {
    for (wchar_t c : text) {
      const int b = cp1252_byte(c);
      if (b < 0) note_lost(c);
      out.push_back(b < 0 ? '?' : static_cast<char>(b));
    }
    return out;
  }
  iconv_descriptor cd(page.c_str(), "WCHAR_T");
  for (wchar_t c : text) {
    if (!cd.convert(reinterpret_cast<char*>(&c), sizeof c, out)) {
      note_lost(c);
      out.push_back('?');
    }
  }
  return out;
}

}  // namespace platform::text
