#include "export/frame/options.h"

#include <boost/program_options.hpp>

#include <filesystem>
#include <fstream>
#include <system_error>

#include "export/frame/logs.h"
#include "export/frame/option_declarations.h"
#include "export/frame/setting_paths.h"
#include "foundation/errors/checked_retcode.h"
#include "foundation/errors/error_text.h"
#include "foundation/errors/exceptions.h"
#include "foundation/i18n/resources.h"
#include "foundation/utils/file_version.h"
#include "platform/process/process.h"
#include "platform/text/text.h"

namespace qmesprit {
namespace {

namespace po = boost::program_options;
namespace fs = std::filesystem;
namespace style = po::command_line_style;

constexpr int option_style = style::allow_long | style::allow_long_disguise | style::long_allow_adjacent |
                             style::long_allow_next | style::allow_short | style::allow_dash_for_short |
                             style::allow_slash_for_short | style::short_allow_adjacent | style::short_allow_next;

constexpr std::string_view password_option = "QuillmarkUserPass";

void log_application_version(const fs::path& program) {
  try {
    const std::string version = ucl::utils::get_file_version(program.string());
    if (auto line = app_log().line()) line << "Application version: " << version;
  } catch (const ucl::win32_retcode& failure) {
    if (auto line = app_log().line())
      line << "Cannot retrieve application version. Error: " << ucl::errors::last_error_text(failure.code());
  }
}

void choose_resource_file(const fs::path& file) {
  ucl::i18n::reset_resources();
  ucl::i18n::set_resource_file(file.string());
}

// The value of an option given under either of two spellings, else `fallback`.
std::string given_text(const po::variables_map& given, const char* name, const char* other_name,
                       std::string_view fallback) {
  for (const char* key : {name, other_name})
    if (key && given.count(key)) return given[key].as<std::string>();
  return std::string(fallback);
}

// A configuration file that is missing, a directory or unreadable gives no options.
void read_configuration_file(const fs::path& file, const po::options_description& options, po::variables_map& given) {
  std::error_code not_there;
  if (fs::is_directory(file, not_there)) return;
  std::ifstream in(file);
  if (!in) return;
  po::store(po::parse_config_file(in, options), given);
}

void set_up_logs(const po::variables_map& given, const details::option_requests& requests, const fs::path& program) {
  if (!given.count("LogFile") && !requests.log && !requests.debug_log) {
    discard_logs();  // nothing will ever be written, so nothing is kept or composed
    return;
  }
  const fs::path file = path_from_setting(given_text(given, "LogFile", nullptr, log_file_name));
  init_logs(complete_beside(file, program), requests.debug_log);
}

int chosen_mode(const po::variables_map& given) {
  int commands = 0;
  for (const char* name : details::command_option_names) commands += static_cast<int>(given.count(name));
  if (commands != 1) throw ucl::errors::i18n_msg_exception("err_use_command");
  if (given.count("Help") || given.count("help")) throw ucl::errors::i18n_msg_exception("commandhelp");
  if (given.count("Tool") || given.count("tool")) return mode_tool;
  if (given.count("List") || given.count("list")) return mode_tool_list;
  if (given.count("Machine") || given.count("machine")) return mode_machine;
  return mode_config;
}

}  // namespace

void parse_options(const std::vector<std::string>& arguments, app_settings& settings) {
  const fs::path program = complete_path(arguments.empty() ? fs::path() : path_from_setting(arguments.front()));
  log_application_version(program);
  // Texts can be looked up even when the options turn out to be wrong.
  choose_resource_file(complete_beside(resource_file_name, program));

  details::option_requests requests;
  const details::option_declarations options(settings, requests);
  po::variables_map given;
  const std::vector<std::string> tokens(arguments.empty() ? arguments.end() : arguments.begin() + 1, arguments.end());
  po::store(po::command_line_parser(tokens).options(options.all).style(option_style).run(), given);
  const fs::path config_file = path_from_setting(given_text(given, "ConfigFile", "configfile", config_file_name));
  read_configuration_file(complete_beside(config_file, program), options.configuration, given);
  po::notify(given);

  if (given.count("ResourceFile") || given.count("ResourceCulture")) {
    const fs::path file = path_from_setting(given_text(given, "ResourceFile", nullptr, resource_file_name));
    choose_resource_file(complete_beside(file, program));
    const std::string culture = given_text(given, "ResourceCulture", nullptr, "");
    if (!culture.empty()) ucl::i18n::set_resource_culture(culture);
  }
  set_up_logs(given, requests, program);

  settings.mode = chosen_mode(given);
  settings.complete_paths();
  if (given.count("h1CopyFileToOutputPath")) {
    const fs::path copy_file = path_from_setting(settings.copy_file);
    settings.copy_source = complete_beside(copy_file, program);
    // Into the output directory under the file's own name, wherever the setting's folders point.
    settings.copy_target = settings.export_file_path.parent_path() / copy_file.filename();
  }
}

void parse_options(const std::vector<std::string>& arguments) { parse_options(arguments, app_settings::instance()); }

std::string command_line_for_log(const std::vector<std::string>& arguments) {
  // Spelled in any letter case: even a mistyped password option keeps its value out of the log.
  return platform::process::display_command_line_masked(arguments, password_option);
}

}  // namespace qmesprit
