/*
 * Helpers without a window for the tool search's controls: ordering combo entries like a sorted
 * combo box, building the class list with recent classes first, filtering characters typed or
 * pasted into the dimension edits, and splitting the result list's width among its seven columns.
 */
#include "picker/presenters/tool_search_controls.h"

#include <algorithm>
#include <numeric>

#include "picker/presenters/column_widths.h"
#include "platform/text/text.h"

namespace qmte {

void sort_entries(std::vector<combo_entry>& entries) {
  std::stable_sort(entries.begin(), entries.end(), [](const combo_entry& a, const combo_entry& b) {
    return platform::text::fold_case(a.name) < platform::text::fold_case(b.name);
  });
}

std::vector<combo_entry> class_combo_entries(const std::vector<qmdb::class_row>& classes, const RecentClasses& recent) {
  std::vector<combo_entry> others;
  for (const qmdb::class_row& row : classes)
    if (!recent.Find(row.nr)) others.push_back({row.name, row.nr});
  sort_entries(others);
  std::vector<combo_entry> entries;
  for (const recent_class& entry : recent) entries.push_back({entry.name, entry.id});
  entries.insert(entries.end(), others.begin(), others.end());
  return entries;
}

std::wstring dimension_chars(const qmdb::number_format& format) {
  std::wstring allowed = L"0123456789.";
  if (format.decimal_point != 0) allowed += format.decimal_point;
  // The cap holds the set to 63 characters; the default set plus one separator is far shorter.
  return allowed.substr(0, 63);
}

bool edit_takes_char(std::wstring_view allowed, wchar_t c, bool ctrl_or_alt) {
  // Example: with "0123456789." the letter a is refused, but Ctrl+A and the backspace character
  // (below 32) pass.
  return ctrl_or_alt || c < 32 || allowed.empty() || allowed.find(c) != std::wstring_view::npos;
}

bool edit_takes_text(std::wstring_view allowed, std::wstring_view text) {
  // An empty text passes, since all_of holds on an empty range.
  return allowed.empty() ||
         std::all_of(text.begin(), text.end(), [&](wchar_t c) { return allowed.find(c) != std::wstring_view::npos; });
}

std::vector<int> tool_list_column_widths(const std::vector<int>& filter_edit_widths, int client_width,
                                         const std::vector<int>& text_widths) {
  std::vector<int> widths(7, 0);
  // Missing filter widths stay 0 and widths beyond the fifth are ignored.
  for (std::size_t i = 0; i < filter_edit_widths.size() && i < 5; ++i) widths[i] = filter_edit_widths[i];
  const int rest = client_width - std::accumulate(widths.begin(), widths.begin() + 5, 0);
  std::vector<int> texts = text_widths;
  // Exactly two text widths are used: a shorter vector is padded with 0 and a longer one is cut.
  texts.resize(2, 0);
  // Example: client width 700 and edit widths summing to 400 leave 300; texts 100 and 60 leave
  // 140, giving 170 and 130.
  const std::vector<int> fitted = columns_fitting_content(texts, rest);
  std::copy(fitted.begin(), fitted.end(), widths.begin() + 5);
  return widths;
}

}  // namespace qmte
