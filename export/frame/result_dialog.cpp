/*
 * Decides the dialog's content: an empty caption falls back to the main window's title, and only a
 * positive icon id shows the icon.
 */
#include "export/frame/result_dialog.h"

namespace qmesprit {

result_dialog_layout lay_out_result_dialog(const result_dialog_request& request,
                                           const std::wstring& main_window_title) {
  return {request.caption.empty() ? main_window_title : request.caption, request.message, request.icon_id > 0};
}

}  // namespace qmesprit
