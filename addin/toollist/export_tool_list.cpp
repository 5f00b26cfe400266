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
#include "platform/system/system_message.h"
#include "platform/text/text.h"

namespace qmaddin {
namespace {

// The list did not become a whole file: it is not handed to the import, and the user hears why.
void report_not_written(module_state& state, const std::filesystem::path& file, const std::wstring& reason) {
  show_message(global::LanguageText(state, L"MSG", L"ListNotWritten", L"the tool-list file could not be written: ") +
               file.wstring() + L"\n" + reason);
}

std::wstring reason_of(platform::win32_error code) {
  return platform::text::utf8_to_wide(platform::system_reason(code));
}

// The import program in the folder QMEspritInstallPath names, started on the list and waited for;
// a missing program is shown and nothing is started.
void StartToolListImport(module_state& state, const std::wstring& install_folder, const std::filesystem::path& list) {
  const std::wstring program = install_folder + L"QMMakeList";
  if (!global::FileExists(program)) {
    show_message(global::LanguageText(state, L"MSG", L"FileExist", L"the following file/folder does not exist: ") +
                 program);
    return;
  }
  global::ShellAndWait({program, list.wstring()});
}

}  // namespace

void ExportToolList(module_state& state) { ExportToolList(state, must(state.Application).ActiveDocument()); }

void ExportToolList(module_state& state, const com_ptr<host::IDocument>& document) {
  must(document);  // the host enables the command only with a document open
  const auto parameters = ReadHeaderParameters(state);
  if (!parameters) return;
  // Both places are needed before anything is written: each unset one shows its message, and the
  // command stops instead of writing or starting at the root of the file system.
  const auto exchange_folder = global::RequireEnvironmentValue(state, L"QMMakeListPath");
  const auto install_folder = global::RequireEnvironmentValue(state, L"QMEspritInstallPath");
  if (!exchange_folder || !install_folder) return;

  tool_list_file file(std::filesystem::path(*exchange_folder) / tool_list_file_name);
  if (const platform::win32_error code = file.error()) return report_not_written(state, file.path(), reason_of(code));
  try {
    list_writing writing(state, document, file);
    WriteListHeader(writing, *parameters);
    WriteToolLines(writing);
  } catch (const platform::_com_error& error) {
    return report_not_written(state, file.path(), platform::com::description_of(error));
  }
  if (const platform::win32_error code = file.commit()) return report_not_written(state, file.path(), reason_of(code));
  StartToolListImport(state, *install_folder, file.path());
}

}  // namespace qmaddin
