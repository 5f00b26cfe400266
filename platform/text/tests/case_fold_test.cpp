// Comparing and upper-casing ASCII and Latin-1 text without regard to case.
#include <gtest/gtest.h>

#include "platform/text/text.h"

namespace platform::text {
namespace {

TEST(CaseFold, ComparesAsciiAndLatin1WithoutRegardToCase) {
  EXPECT_TRUE(iequals(L"QMESPRITExportPath", L"QMEspritExportPath"));
  EXPECT_TRUE(iequals(L"\u00C4RGER", L"\u00E4rger"));
  EXPECT_FALSE(iequals(L"\u00D7", L"\u00F7"));  // multiplication and division signs differ
  EXPECT_FALSE(iequals(L"Path", L"Paths"));
  EXPECT_TRUE(iequals(std::string_view("Software\\Harlund"), std::string_view("SOFTWARE\\harlund")));
  EXPECT_EQ(fold_case(std::wstring_view(L"Tool_C14")), L"tool_c14");
}

TEST(CaseFold, UpperCaseOfAsciiAndLatin1) {
  EXPECT_EQ(to_upper(L"QuietMode = true"), L"QUIETMODE = TRUE");
  EXPECT_EQ(to_upper(L"\u00E4rger \u00F7 \u00FF\u00DF"), L"\u00C4RGER \u00F7 \u00FF\u00DF");
  EXPECT_EQ(to_upper(L"tls1-_."), L"TLS1-_.");
}

}  // namespace
}  // namespace platform::text
