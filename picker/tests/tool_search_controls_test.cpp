// The tool search's own controls: which characters the dimension edits take, the list's columns.
#include <gtest/gtest.h>

#include "picker/presenters/column_widths.h"
#include "picker/presenters/tool_search_controls.h"

namespace qmte {
namespace {

TEST(DimensionEditTest, TakesTheCharactersOfANumber) {
  const std::wstring allowed = dimension_chars({L',', L'.', "\3"});
  EXPECT_EQ(allowed, L"0123456789.,");
  for (const wchar_t c : std::wstring(L"0123456789.,")) EXPECT_TRUE(edit_takes_char(allowed, c)) << static_cast<int>(c);
  for (const wchar_t c : std::wstring(L"a -+e")) EXPECT_FALSE(edit_takes_char(allowed, c)) << static_cast<int>(c);
  EXPECT_TRUE(edit_takes_char(allowed, L'\b'));       // backspace and other control characters
  EXPECT_TRUE(edit_takes_char(allowed, L'c', true));  // Ctrl+C
  EXPECT_TRUE(edit_takes_char(L"", L'x'));            // no set: an ordinary edit

  EXPECT_TRUE(edit_takes_text(allowed, L"10,5"));
  EXPECT_TRUE(edit_takes_text(allowed, L""));
  EXPECT_FALSE(edit_takes_text(allowed, L"10 mm"));
}

TEST(ToolListColumnsTest, DimensionsUnderTheirEditsTextsShareTheRest) {
  EXPECT_EQ(tool_list_column_widths({60, 60, 60, 60, 60}, 609), (std::vector<int>{60, 60, 60, 60, 60, 154, 154}));
  EXPECT_EQ(tool_list_column_widths({60, 60}, 300), (std::vector<int>{60, 60, 0, 0, 0, 90, 90}));
  // A long description takes what it needs, the design the rest; texts wider than the list scroll.
  EXPECT_EQ(tool_list_column_widths({60, 60, 60, 60, 60}, 609, {250, 40}),
            (std::vector<int>{60, 60, 60, 60, 60, 259, 49}));
  EXPECT_EQ(tool_list_column_widths({60, 60, 60, 60, 60}, 609, {200, 200}),
            (std::vector<int>{60, 60, 60, 60, 60, 200, 200}));
}

TEST(ColumnWidthsTest, EveryTextWholeAndTheRestShared) {
  struct test_case {
    std::vector<int> contents;
    int client_width;
    std::vector<int> widths;
  };
  // clang-format off
  const test_case cases[] = {
      {{0, 0, 0, 0}, 402, {100, 100, 100, 100}},   // nothing measured: equal widths
      {{100, 200, 50}, 500, {150, 250, 100}},       // each its text and a third of the rest
      {{300, 300}, 500, {300, 300}},                // too wide together: the list scrolls
      {{120, 80}, 200, {120, 80}},                  // exactly full
      {{-5, 10}, 5, {0, 10}},                       // no negative width
      {{}, 400, {}},
  };
  // clang-format on
  for (const test_case& c : cases)
    EXPECT_EQ(columns_fitting_content(c.contents, c.client_width), c.widths) << ::testing::PrintToString(c.contents);
}

TEST(ClassComboTest, RecentClassesFirstThenTheOthersByName) {
  std::vector<combo_entry> entries{{L"end mill", 2}, {L"Boring bar", 6}, {L"Drill", 1}};
  sort_entries(entries);
  EXPECT_EQ(entries, (std::vector<combo_entry>{{L"Boring bar", 6}, {L"Drill", 1}, {L"end mill", 2}}));
}

}  // namespace
}  // namespace qmte
