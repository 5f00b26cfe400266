#include "export/frame/frame_messages.h"

#include <algorithm>
#include <stdexcept>

namespace qmesprit {
namespace {

constexpr frame_message catalogue[] = {
    {"title", 0, L"QM-Esprit-Interface"},
    {"warn_shapeapp_empty", 0, L"ShapeAppPath parameter empty. Skipping shapes generation."},
    {"warn_shapeapp_invalid", 1, L"ShapeAppPath '%1%' is invalid. Skipping shapes generation."},
    {"warn_shapeapp_error", 3,
     L"Error executing '%1%' with command line '%2%' %3%. Skipping further shapes generation."},
    {"warn_shape_missing", 1, L"No shape was made for tool %1%"},
    {"err_tool_export_error", 2, L"Tool %1% was not exported: %2%"},
    {"err_marks_locked", 1,
     L"The transfer marks could not be written: another user kept the database locked for more than %1% "
     L"seconds."},
    {"err_postprocess_create", 1, L"ERROR: cannot execute post-process:\n %s \n\n"},
    {"err_postprocess_throw", 0, L"ERROR: Running post-process command failed!\n\n"},
    {"err_copy_file", 3, L"ERROR: cannot copy '%1%' to '%2%': %3%\n\n"},
    {"res_tools_exported", 1, L"%i tool(s) exported\n\n"},
    {"res_export_ok", 0, L"Export completed successfully"},
    {"res_export_warn", 0, L"Export completed with warnings:\n\n"},
    {"res_export_errmsg", 0, L"Export failed with error:\n\n"},
    {"err_unknown_failure", 0, L"The program ended with a failure of unknown kind."},
    {"error", 0, L"Error"},
    {"warning", 0, L"Warning"},
};

const frame_message& find_frame_message(std::string_view key) {
  const auto found = std::find_if(std::begin(catalogue), std::end(catalogue),
                                  [key](const frame_message& message) { return message.key == key; });
  if (found == std::end(catalogue)) throw std::invalid_argument("no frame message " + std::string(key));
  return *found;
}

}  // namespace

std::span<const frame_message> frame_messages() { return catalogue; }

std::wstring frame_text(std::string_view key, std::initializer_list<std::wstring> arguments) {
  return format_message(find_frame_message(key), arguments);
}

}  // namespace qmesprit
