/*
 * Captures the argument vector and program path, places files beside the program, and masks one
 * option's value for the start-up log.
 */
#include "foundation/program/invocation.h"

#include "foundation/program/paths.h"
#include "platform/process/process.h"

namespace ucl::program {

invocation current_invocation(int argc, char** argv) {
  return {std::vector<std::string>(argv, argv + argc), platform::process::program_path()};
}

std::filesystem::path locate(const invocation& started, const beside_file& file,
                             const std::optional<std::filesystem::path>& given) {
  // The default name is used only when no path is given, so with no option and a default of
  // "x.ini" the result is the program folder's x.ini.
  const std::filesystem::path path =
      complete_against(started.program_file.parent_path(), given.value_or(std::filesystem::path(file.default_name)));
  return file.folder_holds_default_name ? with_file_if_folder(path, file.default_name) : path;
}

std::string command_line_for_log(const std::vector<std::string>& arguments) {
  return platform::process::display_command_line_masked(arguments, "QuillmarkUserPass");
}

}  // namespace ucl::program
