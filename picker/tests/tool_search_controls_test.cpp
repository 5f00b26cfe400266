// The tool search's own controls: which characters the dimension edits take, the list's columns.
#include <gtest/gtest.h>

#include "picker/presenters/tool_search_controls.h"

namespace qmte {
namespace {

TEST(DimensionEditTest, TakesTheCharactersOfANumber) {
  const std::wstring allowed = dimension_chars({L',', L'.', "\3"});
  EXPECT_EQ(allowed, L"0123456789.,");
  for (const wchar_t c : std::wstring(L"0123456789.,")) EXPECT_TRUE(edit_takes_char(allowed, c)) << static_cast<int>(c);
  for (const wchar_t c : std::wstring(L"a -+e")) EXPECT_FALSE(edit_takes_char(allowed, c)) << static_cast<int>(c);
  EXPECT_TRUE(edit_takes_char(allowed, L'\b'));         // backspace and other control characters
  EXPECT_TRUE(edit_takes_char(allowed, L'c', true));    // Ctrl+C
  EXPECT_TRUE(edit_takes_char(L"", L'x'));              // no set: an ordinary edit

  EXPECT_TRUE(edit_takes_text(allowed, L"10,5"));
  EXPECT_TRUE(edit_takes_text(allowed, L""));
  EXPECT_FALSE(edit_takes_text(allowed, L"10 mm"));
}

TEST(ToolListColumnsTest, DimensionsUnderTheirEditsTextsShareTheRest) {
  EXPECT_EQ(tool_list_column_widths({60, 60, 60, 60, 60}, 609), (std::vector<int>{60, 60, 60, 60, 60, 154, 154}));
  EXPECT_EQ(tool_list_column_widths({60, 60}, 300), (std::vector<int>{60, 60, 0, 0, 0, 90, 90}));
}

TEST(ClassComboTest, RecentClassesFirstThenTheOthersByName) {
  std::vector<combo_entry> entries{{L"end mill", 2}, {L"Boring bar", 6}, {L"Drill", 1}};
  sort_entries(entries);
  EXPECT_EQ(entries, (std::vector<combo_entry>{{L"Boring bar", 6}, {L"Drill", 1}, {L"end mill", 2}}));
}

}  // namespace
}  // namespace qmte
