// The tool-file import is not part of this build yet: the command tells the host so.
#include "addin/import/import_tools.h"

#include "addin/services/run_time_errors.h"
#include "platform/system/error_codes.h"

namespace qmaddin {

void ImportTools(module_state&) {
  raise_error(platform::E_NOTIMPL, L"The command \"Tool from Quillmark\" is not available in this build.");
}

}  // namespace qmaddin
