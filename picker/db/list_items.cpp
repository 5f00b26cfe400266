/*
 * Shows a tool assembly row as seven text columns and orders two rows by their first four columns,
 * read as numbers.
 */
#include "picker/db/list_items.h"

#include <stdexcept>
#include <string>

#include "picker/core/log_channels.h"
#include "platform/text/text.h"

namespace {

// The strict conversion: the whole text must be a number.
float dimension(const std::wstring& text) {
  // Parsing must succeed and the text may be neither empty nor start or end with a blank; so ""
  // and " 5" throw.
  const auto value = platform::text::parse_double(platform::text::wide_to_utf8(text));
  if (!value || text.empty() || text.front() == L' ' || text.back() == L' ')
    throw std::invalid_argument("not a number: " + qmte::log_text(text));
  return static_cast<float>(*value);
}

}  // namespace

// Columns 0 to 6 map to the row's fields; any other column is logged and shows as empty.
std::wstring ToolAssemblyItem::getItemString(int column) const {
  switch (column) {
    case 0: return row_->DMC;
    case 1: return row_->CLength;
    case 2: return row_->CRadius;
    case 3: return row_->CArc;
    case 4: return std::to_wstring(row_->Nr);
    case 5: return row_->Descript;
    case 6: return row_->Design;
    default:
      if (auto line = qmte::DebugLog().line())
        line << "ToolAssemblyItem::getItemString(): Invalid subitem requested: " << column;
      return {};
  }
}

int ToolAssemblyItem::compare(const ToolListItem* other, int column) const {
  // Columns outside 0 to 3 and a null item compare as equal, so sorting by them keeps rows in no
  // particular order.
  if (column < 0 || column > 3) return 0;
  if (other == nullptr) {
    if (auto line = qmte::DebugLog().line()) line << "Trying to compare null item!";
    return 0;
  }
  // The given column first, then the other dimension columns in ascending order.
  int order[4] = {column, 0, 0, 0};
  // Example: column 2 gives the order {2, 0, 1, 3}.
  for (int c = 0, next = 1; c < 4; ++c)
    if (c != column) order[next++] = c;
  for (const int c : order) {
    // A text that is not a number throws std::invalid_argument out of compare.
    const float mine = dimension(getItemString(c));
    const float theirs = dimension(other->getItemString(c));
    if (mine > theirs) return 1;
    if (mine < theirs) return -1;
  }
  // All four columns are equal.
  return 0;
}
