#pragma once
// The behaviour of the tool search's own controls, apart from drawing them: the class combo with the
// recently used classes on top, the dimension edits that take only the characters of a number, and
// the widths of the result list's columns.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "picker/db/number_format.h"
#include "picker/db/rows.h"
#include "picker/settings/recent_classes.h"

namespace qmte {

struct combo_entry {
  std::wstring name{};
  std::int32_t id = -1;
  bool operator==(const combo_entry&) const = default;
};

// Entries sorted by name as a sorted combo box sorts them (letter case ignored; equal names keep
// their order).
void sort_entries(std::vector<combo_entry>& entries);

// The class combo's entries: the recent classes first, in their order, then every other class of
// the rows, sorted. The view draws a separator line below the last recent entry.
std::vector<combo_entry> class_combo_entries(const std::vector<qmdb::class_row>& classes, const RecentClasses& recent);

// The characters a dimension edit takes: digits, "." and the user's decimal separator. At most 63.
std::wstring dimension_chars(const qmdb::number_format& format);
// Whether the edit takes a typed character: control characters and any character typed with Ctrl
// or Alt always pass; an empty set takes everything.
bool edit_takes_char(std::wstring_view allowed, wchar_t c, bool ctrl_or_alt = false);
// Whether the edit takes a whole text (set or pasted); otherwise it keeps its text and beeps.
bool edit_takes_text(std::wstring_view allowed, std::wstring_view text);

// The result list's seven column widths: columns 0 to 4 as wide as the filter edits above them,
// columns 5 and 6 (description and design) at least as wide as their widest texts on screen
// (`text_widths`), sharing what is left of the list's client width.
std::vector<int> tool_list_column_widths(const std::vector<int>& filter_edit_widths, int client_width,
                                         const std::vector<int>& text_widths = {0, 0});

}  // namespace qmte
