// The picker's options: the command line first, then QM-ToolExport.cfg for what the command line
// left open.
#include <boost/program_options.hpp>
#include <algorithm>
#include <fstream>
#include <sstream>

#include "foundation/i18n/resources.h"
#include "picker/core/log_channels.h"
#include "picker/core/msg_exception.h"
#include "picker/settings/program_settings.h"

namespace qmte {
namespace {

namespace po = boost::program_options;
namespace fs = std::filesystem;

constexpr const char* config_file_name = "QM-ToolExport.cfg";
constexpr const char* resource_file_name = "QM-ToolExport.res.xml";
constexpr const char* log_file_name = "QM-ToolExport.log";

// Long names with "--" or "-", short ones with "-" or "/", values adjacent or as the next word;
// names exactly as declared: no guessing, no merged short switches, no letter-case folding.
constexpr int option_style =
    po::command_line_style::allow_long | po::command_line_style::long_allow_adjacent |
    po::command_line_style::long_allow_next | po::command_line_style::allow_long_disguise |
    po::command_line_style::allow_short | po::command_line_style::allow_dash_for_short |
    po::command_line_style::allow_slash_for_short | po::command_line_style::short_allow_adjacent |
    po::command_line_style::short_allow_next;

constexpr unsigned help_line_length = 80;

po::options_description command_line_options() {
  po::options_description group("Command line options", help_line_length);
  group.add_options()("Help,?", "show usage help");
  return group;
}

po::options_description configuration_options() {
  po::options_description group("Configuration options (valid for both command line and config file)",
                                help_line_length);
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
  return group;
}

// A file option's path: relative to the program's folder; a folder means the file's usual name in it.
fs::path complete_file(const fs::path& given, const fs::path& program_folder, const char* usual_name) {
  fs::path file = given.is_absolute() ? given : program_folder / given;
  std::error_code ignored;
  if (fs::is_directory(file, ignored)) file /= usual_name;
  return file;
}

void parse_command_line(const invocation& started, const po::options_description& options,
                        po::variables_map& values) {
  // The program's own path is never read as an option; other words that are no options are ignored.
  const std::vector<std::string> words(started.arguments.begin() + (started.arguments.empty() ? 0 : 1),
                                       started.arguments.end());
  const po::parsed_options parsed =
      po::command_line_parser(words).options(options).style(option_style).allow_unregistered().run();
  const auto unknown = po::collect_unrecognized(parsed.options, po::exclude_positional);
  if (!unknown.empty()) throw po::unknown_option(unknown.front());
  po::store(parsed, values);
}

void parse_config_file(const fs::path& file, const po::options_description& options, po::variables_map& values) {
  std::ifstream in(file);
  if (!in) return;  // no configuration file is no failure
  po::store(po::parse_config_file(in, options), values);
}

template <class T>
void take(const po::variables_map& values, const char* name, T& target) {
  if (values.count(name)) target = values[name].as<T>();
}

void take_path(const po::variables_map& values, const char* name, fs::path& target) {
  if (values.count(name)) target = UnquotePath(values[name].as<std::string>());
}

}  // namespace

fs::path UnquotePath(std::string_view value) {
  constexpr std::string_view padding = "\"' \t";
  const auto first = value.find_first_not_of(padding);
  if (first == std::string_view::npos) return {};
  std::string text(value.substr(first, value.find_last_not_of(padding) - first + 1));
  std::replace(text.begin(), text.end(), '\\', '/');
  return fs::path(text);
}

void ParseOptions(ProgramSettings& settings, const invocation& started) {
  if (!started.arguments.empty()) settings.program_path = started.arguments.front();
  settings.program_folder = started.program_file.parent_path();
  const fs::path& folder = settings.program_folder;

  const fs::path default_resources = folder / resource_file_name;
  std::error_code ignored;
  if (!fs::exists(default_resources, ignored)) throw msg_exception(L"Resource file is missed.", "");
  // From here on every message, the option errors included, comes from the resource file.
  ucl::i18n::reset_resources();
  ucl::i18n::set_resource_file(default_resources.string());

  const po::options_description command_group = command_line_options();
  const po::options_description config_group = configuration_options();
  po::options_description all_options;
  all_options.add(command_group).add(config_group);

  po::variables_map values;
  parse_command_line(started, all_options, values);
  fs::path config_file = folder / config_file_name;
  take_path(values, "ConfigFile", config_file);
  parse_config_file(complete_file(config_file, folder, config_file_name), config_group, values);
  po::notify(values);

  take(values, "PortName", settings.PortName);
  take(values, "StartMode", settings.StartMode);
  take(values, "ShowButtons", settings.ShowButtons);
  take(values, "QuillmarkUserName", settings.QuillmarkUserName);
  take(values, "QuillmarkUserPass", settings.QuillmarkUserPass);
  take_path(values, "QuillmarkSystemdb", settings.QuillmarkSystemdb);
  take_path(values, "QuillmarkAppPath", settings.QuillmarkAppPath);

  if (values.count("ResourceFile") || values.count("ResourceCulture")) {
    fs::path resources = default_resources;
    take_path(values, "ResourceFile", resources);
    ucl::i18n::reset_resources();
    ucl::i18n::set_resource_file(complete_file(resources, folder, resource_file_name).string());
    std::string culture;
    take(values, "ResourceCulture", culture);
    if (!culture.empty()) ucl::i18n::set_resource_culture(culture);
  }

  const bool debug = values.count("debuglog") > 0;
  if (values.count("LogFile") || values.count("log") || debug) {
    fs::path log_file = folder / log_file_name;
    take_path(values, "LogFile", log_file);
    set_up_logs(complete_file(log_file, folder, log_file_name), debug);
  } else {
    set_up_logs(std::nullopt, false);
  }

  if (values.count("Help")) {
    std::ostringstream help;
    help << command_group << config_group << "\n";
    throw msg_exception("commandhelp", help.str());
  }

  // One request per run: mixing the mode of one option with the number of another would export
  // something nobody asked for.
  const std::pair<const char*, picker_mode> modes[] = {
      {"Tool", picker_mode::tool}, {"List", picker_mode::tool_list}, {"Machine", picker_mode::machine}};
  int given = 0;
  for (const auto& [name, mode] : modes) {
    if (!values.count(name)) continue;
    ++given;
    settings.mode = mode;
    settings.number = values[name].as<std::int32_t>();
  }
  if (given > 1) {
    settings.mode = picker_mode::none;
    throw msg_exception("err_mode_conflict", "Only one of the options Tool, List and Machine may be given.");
  }
}

}  // namespace qmte
