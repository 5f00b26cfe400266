// After the options: the database files, the port application and the Quillmark data check.
#include <algorithm>
#include <array>

#include "foundation/errors/checked_retcode.h"
#include "foundation/program/paths.h"
#include "foundation/utils/registry.h"
#include "picker/core/log_channels.h"
#include "picker/core/msg_exception.h"
#include "picker/core/option_text.h"
#include "picker/settings/program_settings.h"
#include "platform/process/process.h"

namespace qmte {
namespace {

namespace fs = std::filesystem;

// The port application by its name: a bare name in the program's folder, then on the PATH, never in
// the current folder (a program planted there must not run in the user's name); a relative path
// from the program's folder.
std::optional<fs::path> find_port_application(const std::string& name, const fs::path& program_folder) {
  const fs::path given = UnquotePath(name);
  if (given.is_absolute()) return platform::process::find_program(given.string());
  if (given.has_parent_path()) return platform::process::find_program((program_folder / given).string());
  const std::array<fs::path, 1> folders{program_folder};
  return platform::process::find_program(given.string(), folders);
}

}  // namespace

void ResolvePaths(ProgramSettings& settings) {
  using ucl::program::complete_against;
  using ucl::program::with_file_if_folder;
  settings.QuillmarkAppPath =
      with_file_if_folder(complete_against(fs::current_path(), settings.QuillmarkAppPath), "Quillmark.mde");

  const fs::path front_end_folder = settings.QuillmarkAppPath.parent_path();
  if (settings.QuillmarkSystemdb.empty()) {
    settings.QuillmarkSystemdb = front_end_folder / "system.mdw";
  } else {
    settings.QuillmarkSystemdb = with_file_if_folder(
        complete_against(fs::current_path(), complete_against(front_end_folder, settings.QuillmarkSystemdb)),
        "system.mdw");
  }

  if (settings.PortName.empty()) {
    if (auto line = AppLog().line()) line << "Error: Port name application was not defined.";
    throw msg_exception("no_portname_defined");
  }
  const auto port = find_port_application(settings.PortName, settings.program_folder);
  if (!port) {
    if (auto line = AppLog().line())
      line << settings.PortName << " application was not found. Error: " << platform::win32::file_not_found;
    throw msg_exception("portname_not_found", {option_text(settings.PortName)});
  }
  settings.PortName = port->string();
  if (auto line = AppLog().line()) line << "Use PortName: " << settings.PortName;

  std::string data_path;
  try {
    ucl::utils::read_registry_string(data_path_value, data_path, quillmark_key);
  } catch (const ucl::win32_retcode&) {
    if (auto line = AppLog().line()) line << "Error: Can't find QM Data: ";
    throw msg_exception("err_no_qm");
  }

  if (settings.StartMode.empty()) {
    settings.StartMode = "TLM";
  } else {
    std::transform(
        settings.StartMode.begin(), settings.StartMode.end(), settings.StartMode.begin(),
        [](unsigned char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : static_cast<char>(c); });
  }
}

}  // namespace qmte
