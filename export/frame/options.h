#pragma once
// The export program's options: its argument vector and the configuration file beside it, read
// with Boost.Program_options into the settings object. Long names are written "--Name", "-Name"
// or "/Name" with the value in the next argument or after "=", short letters "-T" or "/T" with the
// value in the next argument or right behind the letter ("/T12"). Names match exactly as
// declared. argv[0], the program's own path, is never read as an option, and other arguments that
// begin with neither "-" nor "/" are ignored. The configuration file holds "Name=value" lines of
// the configuration options only; the command line wins over it.
#include <string>
#include <string_view>
#include <vector>

#include "export/frame/app_settings.h"
#include "foundation/program/invocation.h"

namespace qmesprit {

// Default names of the files beside the program.
inline constexpr std::string_view config_file_name = "QM-Esprit-Interface.cfg";
inline constexpr std::string_view resource_file_name = "QM-Esprit-Interface.res.xml";
inline constexpr std::string_view log_file_name = "QM-Esprit-Interface.log";

// Reads the options into the settings: logs the program's version, chooses the resource file and
// culture, sets up the logs when asked (ucl::program::read_options), picks the one command (`mode`,
// `number`), completes the paths and the copy-file paths. Raises ucl::errors::i18n_msg_exception
// "err_use_command" unless exactly one command is given, "commandhelp" for help, and the path
// errors of complete_paths(); a malformed option raises the option library's error (a
// std::exception).
void parse_options(const std::vector<std::string>& arguments, app_settings& settings);

// The argument vector as one line for the log ("Started as: "): the arguments joined by blanks,
// with the value of QuillmarkUserPass masked.
using ucl::program::command_line_for_log;

}  // namespace qmesprit
