// The tool-list writer is not part of this build yet: the command tells the host so.
#include "addin/toollist/export_tool_list.h"

#include "addin/services/run_time_errors.h"
#include "platform/system/error_codes.h"

namespace qmaddin {

void ExportToolList(module_state&) {
  raise_error(platform::E_NOTIMPL, L"The command \"ToolList -> Quillmark\" is not available in this build.");
}

}  // namespace qmaddin
