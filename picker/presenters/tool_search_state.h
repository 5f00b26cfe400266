#pragma once
// What the tool search remembers between runs, as DWORD values under
// HKEY_CURRENT_USER\Software\Harlund\Quillmark\QM-ToolExport.
#include <cstdint>
#include <string_view>

namespace qmte {

class registry;

struct tool_search_state {
  bool show_all_classes = false;
  bool show_all_machines = false;
  bool preferred_only = false;
  bool with_cut_data = false;  // only tools with cutting data
  std::int32_t machine = -1;
  std::int32_t sort_column = 0;
  bool descending = false;

  bool operator==(const tool_search_state&) const = default;
};

inline constexpr std::wstring_view tool_search_key = L"Software\\Harlund\\Quillmark\\QM-ToolExport";

// Each value that is missing or no DWORD reads as its default above.
tool_search_state read_tool_search_state(const registry& key);
void write_tool_search_state(const registry& key, const tool_search_state& state);

// The two values the dialog stores at once when they change.
inline constexpr std::wstring_view show_all_machines_value = L"ToolAssemblyShowAllMachines";
inline constexpr std::wstring_view last_machine_value = L"ToolAssemplyLastMachineId";  // spelt as stored since ever

}  // namespace qmte
