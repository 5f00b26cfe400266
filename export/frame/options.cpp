#include "export/frame/options.h"

#include <boost/program_options.hpp>

#include <filesystem>

#include "export/frame/frame_messages.h"
#include "export/frame/logs.h"
#include "export/frame/option_declarations.h"
#include "export/frame/setting_paths.h"
#include "foundation/errors/checked_retcode.h"
#include "foundation/errors/error_text.h"
#include "foundation/program/options.h"
#include "foundation/utils/file_version.h"

namespace qmesprit {
namespace {

namespace po = boost::program_options;
namespace fs = std::filesystem;

// The files beside the program; a folder named for one of them is taken as the file's path, which
// then yields nothing.
constexpr ucl::program::program_files files_beside_program{
    .configuration = {config_file_name}, .resources = {resource_file_name}, .log = {log_file_name}};

void log_application_version(const fs::path& program) {
  try {
    const std::string version = ucl::utils::get_file_version(program.string());
    if (auto line = app_log().line()) line << "Application version: " << version;
  } catch (const ucl::win32_retcode& failure) {
    if (auto line = app_log().line())
      line << "Cannot retrieve application version. Error: " << ucl::errors::last_error_text(failure.code());
  }
}

int chosen_mode(const po::variables_map& given) {
  int commands = 0;
  for (const char* name : details::command_option_names) commands += static_cast<int>(given.count(name));
  if (commands != 1) throw frame_error("err_use_command");
  if (given.count("Help") || given.count("help")) throw frame_error("commandhelp");
  if (given.count("Tool") || given.count("tool")) return mode_tool;
  if (given.count("List") || given.count("list")) return mode_tool_list;
  if (given.count("Machine") || given.count("machine")) return mode_machine;
  return mode_config;
}

}  // namespace

void parse_options(const std::vector<std::string>& arguments, app_settings& settings) {
  // The program's folder is that of its first argument, as it was started.
  const ucl::program::invocation started{
      arguments, complete_path(arguments.empty() ? fs::path() : path_from_setting(arguments.front()))};
  log_application_version(started.program_file);

  const details::option_declarations options(settings);
  const po::variables_map given =
      ucl::program::read_options(started, files_beside_program, options.all, options.configuration);

  settings.mode = chosen_mode(given);
  settings.complete_paths();
  if (given.count("h1CopyFileToOutputPath")) {
    const fs::path copy_file = path_from_setting(settings.copy_file);
    settings.copy_source = complete_beside(copy_file, started.program_file);
    // Into the output directory under the file's own name, wherever the setting's folders point.
    settings.copy_target = settings.export_file_path.parent_path() / copy_file.filename();
  }
}

}  // namespace qmesprit
