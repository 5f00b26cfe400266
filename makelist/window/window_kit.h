#pragma once
// The windows of the tool-list import as the program sees them: the main window over its presenter
// and the system's open-file dialog. The Qt kit shows them; the headless kit, for runs without a
// display, shows none; tests play the user through kits of their own.
#include <filesystem>
#include <optional>
#include <string>

#include "makelist/window/main_presenter.h"

namespace makelist {

// ShowOpenDialog's settings: the file must exist, no read-only box, one filter.
struct open_file_request {
  std::wstring title;
  std::wstring filter = L"*.tls";
  std::wstring file_name = L"*.tls";
  std::wstring initial_directory;
};

class window_kit {
 public:
  virtual ~window_kit() = default;

  // Shows the main window modally: binds a view to the presenter, activates it (which may end the
  // window at once, in quiet mode) and runs it until the presenter ends it. Returns how it ended.
  virtual window_end run_main_window(main_presenter& presenter) = 0;

  // The chosen file, or nothing when the dialog was cancelled.
  virtual std::optional<std::filesystem::path> ShowOpenDialog(const open_file_request& request) = 0;
};

// Where no window can be shown: the main window is activated in memory, so quiet mode "TRUE" still
// saves, and a window left waiting for a person counts as cancelled; so does the file dialog. Each
// says so on standard error.
class headless_window_kit final : public window_kit {
 public:
  window_end run_main_window(main_presenter& presenter) override;
  std::optional<std::filesystem::path> ShowOpenDialog(const open_file_request& request) override;
};

}  // namespace makelist
