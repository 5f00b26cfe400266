// "ToolList -> Quillmark": the header and tool lines into the tool-list file in the folder that
// QMMakeListPath names, then QMMakeList started on the file and waited for.
#include "addin/toollist/export_tool_list.h"

#include <filesystem>

#include "addin/services/environment.h"
#include "addin/services/messages.h"
#include "addin/services/programs.h"
#include "addin/services/settings.h"
#include "addin/toollist/list_header.h"
#include "addin/toollist/list_writing.h"
#include "addin/toollist/tool_order.h"
#include "platform/com/com_error.h"
#include "platform/file/file_lock.h"
#include "platform/file/path_text.h"
#include "platform/system/system_message.h"

namespace addin {
namespace {

// The list did not become a whole file: it is not handed to the import, and the user hears why.
void report_not_written(module_state& state, const std::filesystem::path& file, const std::wstring& reason) {
  show_message(global::language_text(state, L"MSG", L"ListNotWritten", L"the tool-list file could not be written: ") +
               platform::file::path_to_text(file) + L"\n" + reason);
}

// The list is written, but with "?" for what the file's code page lacks: the user hears which
// values lost which characters before the import takes them.
void report_lost_characters(module_state& state, const std::vector<line_with_lost_characters>& lines) {
  std::wstring text = global::language_text(
      state, L"MSG", L"LostCharacters", L"the tool-list file cannot hold these characters and has ? in their place:");
  for (const auto& lost : lines) text += L"\n" + lost.line + L"  (" + lost.characters + L")";
  show_message(text);
}

// The import program in the folder QMEspritInstallPath names, started on the list with the folder's
// turn and waited for; a missing program is shown and nothing is started.
void start_tool_list_import(module_state& state, const std::wstring& install_folder, const std::filesystem::path& list,
                            const platform::file::file_lock& turn) {
  const std::wstring program = install_folder + L"QMMakeList";
  if (!global::FileExists(platform::file::text_to_path(program))) {
    show_message(global::language_text(state, L"MSG", L"FileExist", L"the following file/folder does not exist: ") +
                 program);
    return;
  }
  global::ShellAndWait({program, platform::file::path_to_text(list)}, turn);
}

}  // namespace

void ExportToolList(module_state& state) { ExportToolList(state, must(state.Application).ActiveDocument()); }

void ExportToolList(module_state& state, const com_ptr<host::IDocument>& document) {
  must(document);  // the host enables the command only with a document open
  const auto parameters = read_header_parameters(state);
  if (!parameters) return;
  // Both places are needed before anything is written: each unset one shows its message, and the
  // command stops instead of writing or starting at the root of the file system.
  const auto exchange_folder = global::require_environment_value(state, L"QMMakeListPath");
  const auto install_folder = global::require_environment_value(state, L"QMEspritInstallPath");
  if (!exchange_folder || !install_folder) return;

  const std::filesystem::path list = platform::file::text_to_path(*exchange_folder) / tool_list_file_name;
  // The exchange folder's turn, held from writing the list to the end of its import: stations that
  // share the folder write the same file, and each list must reach its own import whole and once.
  // The import holds the turn together with the command, so a host that dies while its import runs
  // leaves the turn to that import, which still reads and deletes the file. The lock file goes with
  // the turn, so the folder holds only lists between commands.
  const std::filesystem::path turn_path = platform::file::lock_file_of(list);
  const platform::file::file_lock turn(turn_path, global::folder_wait(state, L"ToolListWaitSeconds"),
                                       platform::file::lock_file_end::remove);
  if (turn.error() == platform::win32::sharing_violation) {
    show_message(global::language_text(state, L"MSG", L"ListBusy",
                                       L"another tool list was still being imported from this folder; this one was "
                                       L"not sent: ") +
                 *exchange_folder);
    return;
  }
  // The turn's own failure names its file: a link or a folder in its place is for a person to remove.
  if (turn.error()) return report_not_written(state, turn_path, platform::wide_system_reason(turn.error()));

  tool_list_file file(list);
  if (const platform::win32_error code = file.error())
    return report_not_written(state, file.path(), platform::wide_system_reason(code));
  try {
    list_writing writing(state, document, file);
    write_list_header(writing, *parameters);
    write_tool_lines(writing);
  } catch (const platform::_com_error& error) {
    return report_not_written(state, file.path(), platform::com::description_of(error));
  }
  if (const platform::win32_error code = file.commit())
    return report_not_written(state, file.path(), platform::wide_system_reason(code));
  if (!file.lost_characters().empty()) report_lost_characters(state, file.lost_characters());
  start_tool_list_import(state, *install_folder, file.path(), turn);
}

}  // namespace addin
