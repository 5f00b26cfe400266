// The picker's options: the command line first, then QM-ToolExport.cfg for what the command line
// left open, read through the program frame.
#include <boost/program_options.hpp>
#include <algorithm>
#include <sstream>

#include "foundation/program/options.h"
#include "platform/file/setting_path.h"
#include "picker/core/msg_exception.h"
#include "picker/core/option_text.h"
#include "picker/settings/program_settings.h"

namespace qmte {
namespace {

namespace po = boost::program_options;
namespace fs = std::filesystem;

// The files beside the program; a folder named for one of them holds the file of the usual name.
// Only the application log's lines carry the time prefix.
constexpr ucl::program::program_files files_beside_program{.configuration = {"QM-ToolExport.cfg", true},
                                                           .resources = {"QM-ToolExport.res.xml", true},
                                                           .log = {"QM-ToolExport.log", true},
                                                           .timed = ucl::logs::timed_logs::application_log,
                                                           .path_of = UnquotePath};

// Width in characters to which boost::program_options wraps each group's text when Help prints the
// two groups.
constexpr unsigned help_line_length = 80;

// Kept apart from configuration_options so that ParseOptions can hand read_options the
// configuration group on its own while the Help text still prints both groups.
po::options_description command_line_options() {
  po::options_description group("Command line options", help_line_length);
  // "Help,?" registers the long name Help and the short switch -?; it takes no value, so only its
  // presence is ever tested.
  group.add_options()("Help,?", "show usage help");
  return group;
}

// Each option here is typed: the type given to po::value is the one take and the mode loop later
// read it back as, and a value that does not convert (e.g. Tool=abc) is rejected by the option
// library rather than reaching the settings.
po::options_description configuration_options() {
  po::options_description group("Configuration options (valid for both command line and config file)",
                                help_line_length);
  // clang-format off
  group.add_options()
      ("PortName,P", po::value<std::string>(), "Name of the application to be launched after collecting tools")
      ("StartMode,S", po::value<std::string>(), "Defines which buttons to be shown after startup (T,L,M)")
      ("ShowButtons", po::value<bool>(), "Show action buttons (on by default)")
      ("QuillmarkUserName", po::value<std::string>(), "user name for connecting to Quillmark.mde")
      ("QuillmarkUserPass", po::value<std::string>(), "user password for connecting to Quillmark.mde")
      ("QuillmarkSystemdb", po::value<std::string>(), "workgroup information file to be used to validate user name")
      ("QuillmarkAppPath", po::value<std::string>(), "directory or path to Quillmark.mde")
      ("Tool,T", po::value<std::int32_t>(), "defines the requested tool assembly")
      ("List,L", po::value<std::int32_t>(), "Defines the requested tool list")
      ("Machine,M", po::value<std::int32_t>(), "defines all tools for the requested machine")
      ("ResourceFile", po::value<std::string>(), "resource file directory or path")
      ("ResourceCulture", po::value<std::string>(), "desired resource culture (language-country)")
      ("ConfigFile", po::value<std::string>(), "config file directory or path")
      ("LogFile", po::value<std::string>(), "log to specific file")
      ("log", "log to default log file (QM-ToolExport.log)")
      ("debuglog,d", "extended debug information logging (could be used instead of log)");
  // clang-format on
  return group;
}

// Copies an option into a settings field only when it was given, so a field keeps its earlier
// value (e.g. ShowButtons stays true) when neither the command line nor the file set it. t_type
// must match the po::value type declared above or as<> throws boost::bad_any_cast.
template <class t_type>
void take(const po::variables_map& values, const char* name, t_type& target) {
  if (values.count(name)) target = values[name].as<t_type>();
}

// Same as take for path options: the text goes through UnquotePath, so quotes and padding around a
// path never reach the field.
void take_path(const po::variables_map& values, const char* name, fs::path& target) {
  if (values.count(name)) target = UnquotePath(values[name].as<std::string>());
}

}  // namespace

fs::path UnquotePath(std::string_view value) {
  constexpr std::string_view padding = "\"' \t";
  const auto first = value.find_first_not_of(padding);
  // An empty value or one of padding only yields an empty path; without this check npos would
  // reach substr as its start and it would throw std::out_of_range.
  if (first == std::string_view::npos) return {};
  // Length runs from the first to the last character that is not padding, e.g. `"C:\db" ` (quote,
  // C, colon, backslash, d, b, quote, blank) gives first 1 and last 5, so substr(1, 5) keeps
  // C:\db.
  return platform::file::path_from_setting(value.substr(first, value.find_last_not_of(padding) - first + 1));
}

void ParseOptions(ProgramSettings& settings, const invocation& started) {
  // program_path is the first argument as typed and program_folder comes from the running
  // program's file, so the two can differ; with no arguments program_path keeps its earlier value.
  if (!started.arguments.empty()) settings.program_path = started.arguments.front();
  settings.program_folder = started.program_file.parent_path();

  // With an error code, exists reports a failure such as an unreadable folder as false instead of
  // throwing filesystem_error, so that case ends in the same missing-resource message.
  std::error_code ignored;
  if (!fs::exists(ucl::program::locate(started, files_beside_program.resources), ignored))
    throw msg_exception(L"Resource file is missed.", "");

  // Both groups are built once and serve three uses: their union for reading, config_group as what
  // the file may set, and both again for the Help text.
  const po::options_description command_group = command_line_options();
  const po::options_description config_group = configuration_options();
  po::options_description all_options;
  all_options.add(command_group).add(config_group);
  const po::variables_map values = ucl::program::read_options(started, files_beside_program, all_options, config_group);

  // The three mode options are not copied here; the loop below reads them together so it can count
  // them.
  take(values, "PortName", settings.PortName);
  take(values, "StartMode", settings.StartMode);
  take(values, "ShowButtons", settings.ShowButtons);
  take(values, "QuillmarkUserName", settings.QuillmarkUserName);
  take(values, "QuillmarkUserPass", settings.QuillmarkUserPass);
  take_path(values, "QuillmarkSystemdb", settings.QuillmarkSystemdb);
  take_path(values, "QuillmarkAppPath", settings.QuillmarkAppPath);

  // Help wins over any mode option given with it: the exception leaves before the modes are
  // examined, carrying the wrapped text of both groups.
  if (values.count("Help")) {
    std::ostringstream help;
    help << command_group << config_group << "\n";
    throw msg_exception("commandhelp", {option_text(help.str())});
  }

  // One request per run: mixing the mode of one option with the number of another would export
  // something nobody asked for.
  const std::pair<const char*, picker_mode> modes[] = {
      {"Tool", picker_mode::tool}, {"List", picker_mode::tool_list}, {"Machine", picker_mode::machine}};
  // Counts the mode options present. Each one found overwrites mode and number, so with exactly
  // one given they describe it, e.g. -L 7 gives tool_list and 7.
  int given = 0;
  for (const auto& [name, mode] : modes) {
    if (!values.count(name)) continue;
    ++given;
    settings.mode = mode;
    // as<std::int32_t> matches the value type declared for Tool, List and Machine.
    settings.number = values[name].as<std::int32_t>();
  }
  // With two or more, e.g. -T 3 -M 2, the fields hold the last one in the table (machine, 2); mode
  // goes back to none before the throw, while number keeps that last value.
  if (given > 1) {
    settings.mode = picker_mode::none;
    throw msg_exception("err_mode_conflict");
  }
}

}  // namespace qmte
