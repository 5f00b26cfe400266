#pragma once
// The result dialog: the program's message at the end of a run or after a failure, as a
// scrollable, selectable, read-only text beside the program's icon, with one OK button. What it
// shows is decided here, without a window; the views only draw it.
#include <string>

namespace qmesprit {

// The program's icon, shown in the dialog.
inline constexpr int program_icon_id = 108;

struct result_dialog_request {
  std::wstring message;
  std::wstring caption;           // empty: the dialog takes the main window's title
  int icon_id = program_icon_id;  // 0 or less: no icon
};

struct result_dialog_layout {
  std::wstring title;
  std::wstring text;
  bool shows_icon = true;
};

result_dialog_layout lay_out_result_dialog(const result_dialog_request& request, const std::wstring& main_window_title);

}  // namespace qmesprit
