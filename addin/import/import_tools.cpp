#include "addin/import/import_tools.h"

#include <memory>
#include <system_error>
#include <vector>

#include "addin/import/tool_file.h"
#include "addin/import/tool_import.h"
#include "addin/services/environment.h"
#include "addin/services/messages.h"
#include "addin/services/programs.h"
#include "addin/services/run_time_errors.h"
#include "addin/services/settings.h"
#include "platform/com/com_error.h"
#include "platform/file/file_lock.h"
#include "platform/file/path_text.h"
#include "platform/system/system_message.h"

namespace addin {
namespace {

namespace fs = std::filesystem;

// ImportBusy for as long as the command runs, cleared on every way out of it: a tool-modify handler
// switched off for good would leave every later edit of a tool without its shifts.
class import_busy {
 public:
  explicit import_busy(module_state& state) : state_(state) { state_.ImportBusy = true; }
  ~import_busy() { state_.ImportBusy = false; }
  import_busy(const import_busy&) = delete;
  import_busy& operator=(const import_busy&) = delete;

 private:
  module_state& state_;
};

bool is_folder(const fs::path& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

// A tool file of an earlier run is never imported.
void remove_earlier_tool_file(const fs::path& path) {
  if (!global::FileExists(path)) return;
  std::error_code error;
  if (fs::is_directory(path, error) || !fs::remove(path, error))
    raise_error(platform::run_time_error::path_file_access_error);
}

// The export folder's turn, or nothing with the message that says why the command stops.
std::unique_ptr<platform::file::file_lock> take_export_turn(module_state& state, const std::wstring& export_folder,
                                                            const fs::path& tool_file) {
  const fs::path lock_file = platform::file::lock_file_of(tool_file);
  auto turn = std::make_unique<platform::file::file_lock>(
      lock_file, global::folder_wait(state, L"ToolImportWaitSeconds"), platform::file::lock_file_end::remove);
  if (turn->error() == platform::win32::sharing_violation) {
    show_message(global::language_text(state, L"MSG", L"ImportBusy",
                                       L"another import from Quillmark was still using this folder; nothing was "
                                       L"imported: ") +
                 export_folder);
    return nullptr;
  }
  // A link or a folder at the lock file's name is for a person to remove: the message names it.
  if (turn->error()) {
    show_message(global::language_text(state, L"MSG", L"ImportNotLocked",
                                       L"the export folder could not be locked for the import: ") +
                 platform::file::path_to_text(lock_file) + L"\n" + platform::wide_system_reason(turn->error()));
    return nullptr;
  }
  return turn;
}

}  // namespace

void ImportTools(module_state& state) {
  const import_busy busy(state);
  // Without the folders nothing is deleted, started or opened (no tool file at the root).
  const auto export_folder = global::require_environment_value(state, L"QMEspritExportPath");
  if (!export_folder) return;
  const auto install_folder = global::require_environment_value(state, L"QMEspritInstallPath");
  if (!install_folder) return;
  const fs::path path = platform::file::text_to_path(*export_folder) / tool_file::file_name;

  com_ptr<host::IDocument> document;
  std::unique_ptr<platform::file::file_lock> turn;
  std::unique_ptr<tool_file::open_file> file;
  try {
    document = must(state.Application).ActiveDocument();
    must(document);
    // Roads on one export folder take turns, from before the old tool file goes to the end of the
    // cutting data: each imports the pair its own export wrote. The export the picker starts holds
    // the turn with this command. A folder that is not there holds no pair to guard: the picker
    // starts as always, its export says that the folder does not exist, and no tool file comes.
    if (is_folder(path.parent_path())) {
      turn = take_export_turn(state, *export_folder, path);
      if (!turn) return;
    }
    remove_earlier_tool_file(path);
    // The picker, and the export it starts, have ended when it returns: the files are complete.
    const std::vector<std::wstring> picker{*install_folder + L"QM-ToolExport"};
    if (turn) global::ShellAndWait(picker, *turn);
    else global::ShellAndWait(picker);
    file = std::make_unique<tool_file::open_file>(path);
  } catch (const platform::_com_error& e) {
    show_message(platform::com::description_of(e) + L" " + platform::file::path_to_text(path));
    return;
  }

  tool_import run(state, document, path);
  const bool whole = run.read_rows(file->rows());
  file.reset();
  if (whole) run.finish();
}

}  // namespace addin
