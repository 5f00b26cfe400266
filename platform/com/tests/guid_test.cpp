// GUIDs as text and back, and malformed texts refused.
#include "platform/com/guid.h"

#include <gtest/gtest.h>

namespace platform::com {
namespace {

// guid parses at compile time, so the static_asserts below can read its fields.
constexpr GUID known = guid("{C30D1110-1549-48C5-84D0-F66DCAD0F16F}");

TEST(Guid, TextRoundTripsInUpperCaseWithBraces) {
  static_assert(known.Data1 == 0xC30D1110u && known.Data2 == 0x1549 && known.Data3 == 0x48C5);
  static_assert(known.Data4[0] == 0x84 && known.Data4[7] == 0x6F);
  EXPECT_EQ(to_string(known), "{C30D1110-1549-48C5-84D0-F66DCAD0F16F}");
  // Parsing also accepts lower case and a text without braces.
  EXPECT_EQ(parse_guid(L"c30d1110-1549-48c5-84d0-f66dcad0f16f"), known);
  EXPECT_EQ(parse_guid(to_wstring(known)), known);
}

TEST(Guid, MalformedTextIsRefused) {
  // Refused: empty, one digit short, a missing hyphen, a digit that is not hex, a closing brace
  // without an opening one, and a wrong separator.
  for (const char* text : {"", "{C30D1110-1549-48C5-84D0-F66DCAD0F16}", "{C30D1110-1549-48C5-84D0F66DCAD0F16F}",
                           "{C30D1110-1549-48C5-84D0-F66DCAD0F16G}", "C30D1110-1549-48C5-84D0-F66DCAD0F16F}",
                           "{C30D1110+1549-48C5-84D0-F66DCAD0F16F}"})
    EXPECT_FALSE(parse_guid(std::string_view(text))) << text;
  // A letter beyond ASCII where the last hex digit should be.
  EXPECT_FALSE(parse_guid(std::wstring_view(L"{C30D1110-1549-48C5-84D0-F66DCAD0F16\u00C4}")));
}

}  // namespace
}  // namespace platform::com
