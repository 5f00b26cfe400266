// Parsing a version block: its string tables with their entries in order, and blocks that are
// incomplete.
#include "platform/version/version_block_parser.h"

#include <gtest/gtest.h>

namespace platform::version {
namespace {

using namespace std::string_literals;

TEST(VersionBlockParser, ReadsEveryTableWithItsEntriesInOrder) {
  // clang-format off
  const auto data = "StringFileInfo\0"
                    "040904b0\0" "CompanyName\0Harlund\0" "FileVersion\0" "1.0.0.0\0" "\0"
                    "040704b0\0" "Comments\0\0" "\0"
                    "\0"
                    "whatever follows\0"s;
  // clang-format on
  const auto block = parse_version_block(data);
  ASSERT_TRUE(block.has_value());
  ASSERT_EQ(block->size(), 2u);
  EXPECT_EQ((*block)[0].language, "040904b0");
  EXPECT_EQ((*block)[0].entries,
            (std::vector<std::pair<std::string, std::string>>{{"CompanyName", "Harlund"}, {"FileVersion", "1.0.0.0"}}));
  EXPECT_EQ((*block)[1].language, "040704b0");
  EXPECT_EQ((*block)[1].entries, (std::vector<std::pair<std::string, std::string>>{{"Comments", ""}}));
}

TEST(VersionBlockParser, AnythingButACompleteBlockIsNone) {
  // clang-format off
  const std::string incomplete[] = {
      ""s,
      "StringFileInfo"s,
      "VarFileInfo\0\0"s,
      "StringFileInfo\0" "040904b0\0" "CompanyName\0Harl"s,
      "StringFileInfo\0" "040904b0\0" "CompanyName\0Harlund\0"s,
      "StringFileInfo\0" "040904b0\0" "CompanyName\0Harlund\0\0"s,
  };
  // clang-format on
  for (const auto& data : incomplete) EXPECT_FALSE(parse_version_block(data)) << data;
  EXPECT_TRUE(parse_version_block("StringFileInfo\0\0"s));  // no tables, but complete
}

}  // namespace
}  // namespace platform::version
