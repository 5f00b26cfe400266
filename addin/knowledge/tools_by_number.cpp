/*
 * The constructor files each tool once under the text after its ToolID's only "#", keeping
 * collection order within each number. find answers from that map and returns a static empty
 * vector for an unknown number, so the returned reference stays valid.
 */
#include "addin/knowledge/tools_by_number.h"

namespace addin {

tools_by_number::tools_by_number(const std::vector<host::com_ptr<host::ITool>>& tools) {
  for (const auto& tool : tools) {
    const std::wstring tool_id = tool->ToolID();
    const auto hash = tool_id.find(L'#');
    if (hash == std::wstring::npos || tool_id.find(L'#', hash + 1) != std::wstring::npos) continue;
    tools_[tool_id.substr(hash + 1)].push_back(tool);
  }
}

const std::vector<host::com_ptr<host::ITool>>& tools_by_number::find(const std::wstring& number) const {
  static const std::vector<host::com_ptr<host::ITool>> none;
  const auto found = tools_.find(number);
  return found == tools_.end() ? none : found->second;
}

}  // namespace addin
