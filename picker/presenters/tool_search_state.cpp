/*
 * Reads and writes the tool search's remembered state as DWORD values under the key the caller
 * opens. Flags are stored as 1 or 0, and any nonzero value reads back as set.
 */
#include "picker/presenters/tool_search_state.h"

#include "picker/settings/registry_key.h"

namespace qmte {
namespace {

constexpr std::wstring_view show_all_classes_value = L"ToolAssemblyShowAllClasses";
constexpr std::wstring_view preferred_only_value = L"ToolAssemblyPreferredOnly";
constexpr std::wstring_view with_cut_data_value = L"ToolAssemblyNonEmpty";
constexpr std::wstring_view sort_column_value = L"ToolAssemblySortColumn";
constexpr std::wstring_view descending_value = L"ToolAssemblySortColumnOrder";

// A stored column the list does not have sorts by the first.
std::int32_t sort_column_in_range(std::int32_t column) { return column >= 0 && column < 7 ? column : 0; }

// A missing value reads as the default 0, so every flag, descending included, comes back false
// when nothing is stored yet.
bool read_flag(const registry& key, std::wstring_view name) { return key.ReadDWORD(name, 0) != 0; }

}  // namespace

tool_search_state read_tool_search_state(const registry& key) {
  // The machine defaults to -1 when no value exists. The sort column passes through
  // sort_column_in_range, so a stored 9 or -2 reads as column 0, while 6 stays 6.
  return {.show_all_classes = read_flag(key, show_all_classes_value),
          .show_all_machines = read_flag(key, show_all_machines_value),
          .preferred_only = read_flag(key, preferred_only_value),
          .with_cut_data = read_flag(key, with_cut_data_value),
          .machine = key.ReadDWORD(last_machine_value, -1),
          .sort_column = sort_column_in_range(key.ReadDWORD(sort_column_value, 0)),
          .descending = read_flag(key, descending_value)};
}

// Writes all seven values on each call. The machine and sort column go in unchecked, so a column
// outside 0..6 is stored as given but reads back as 0.
void write_tool_search_state(const registry& key, const tool_search_state& state) {
  key.WriteDWORD(show_all_classes_value, state.show_all_classes ? 1 : 0);
  key.WriteDWORD(show_all_machines_value, state.show_all_machines ? 1 : 0);
  key.WriteDWORD(preferred_only_value, state.preferred_only ? 1 : 0);
  key.WriteDWORD(with_cut_data_value, state.with_cut_data ? 1 : 0);
  key.WriteDWORD(last_machine_value, state.machine);
  key.WriteDWORD(sort_column_value, state.sort_column);
  key.WriteDWORD(descending_value, state.descending ? 1 : 0);
}

}  // namespace qmte
