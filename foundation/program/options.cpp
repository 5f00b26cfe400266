/*
 * Reads options in an order that lets earlier results steer later steps. The command line is
 * stored before the configuration file, so its values win in the shared map, and the file's
 * location comes from those stored values. After notify, the resource and log options act on the
 * process-wide resource store and logging kit.
 */
#include "foundation/program/options.h"

#include <sstream>

#include "foundation/i18n/resources.h"
#include "platform/file/file.h"

namespace ucl::program {
namespace {

namespace po = boost::program_options;
namespace style = po::command_line_style;

// allow_guessing, allow_sticky and case_insensitive are left out, so names match exactly and short
// switches never merge.
constexpr int option_style = style::allow_long | style::allow_long_disguise | style::long_allow_adjacent |
                             style::long_allow_next | style::allow_short | style::allow_dash_for_short |
                             style::allow_slash_for_short | style::short_allow_adjacent | style::short_allow_next;

void store_command_line(const std::vector<std::string>& arguments, const po::options_description& options,
                        po::variables_map& values) {
  // The program's own path is never read as an option.
  const std::vector<std::string> words(arguments.empty() ? arguments.end() : arguments.begin() + 1, arguments.end());
  po::store(po::command_line_parser(words).options(options).style(option_style).run(), values);
}

void store_configuration_file(const std::filesystem::path& file, const po::options_description& options,
                              po::variables_map& values) {
  std::string text;
  // A true result is a read failure, and the file then adds no options.
  if (platform::file::read_file(file, text)) return;
  std::istringstream lines(std::move(text));
  po::store(po::parse_config_file(lines, options), values);
}

std::optional<std::filesystem::path> given_path(const po::variables_map& values, const program_files& files,
                                                std::initializer_list<std::string_view> names) {
  const std::optional<std::string> text = given_text(values, names);
  if (!text) return std::nullopt;
  return files.path_of(*text);
}

}  // namespace

po::variables_map read_options(const invocation& started, const program_files& files,
                               const po::options_description& command_line,
                               const po::options_description& configuration) {
  use_resources(locate(started, files.resources));

  po::variables_map values;
  store_command_line(started.arguments, command_line, values);
  store_configuration_file(
      locate(started, files.configuration, given_path(values, files, {"ConfigFile", "configfile"})), configuration,
      values);
  // notify follows both stores, so declared targets receive the merged values.
  po::notify(values);

  if (was_given(values, "ResourceFile") || was_given(values, "ResourceCulture"))
    use_resources(locate(started, files.resources, given_path(values, files, {"ResourceFile"})),
                  given_text(values, {"ResourceCulture"}).value_or(""));

  if (was_given(values, "LogFile") || was_given(values, "log") || was_given(values, "debuglog")) {
    ucl::logs::log_to_file(locate(started, files.log, given_path(values, files, {"LogFile"})),
                           was_given(values, "debuglog"), files.timed);
  } else {
    ucl::logs::discard_logs();  // nothing will ever be written, so nothing is kept or composed
  }
  return values;
}

bool was_given(const po::variables_map& values, std::string_view name) {
  const auto found = values.find(std::string(name));
  if (found == values.end() || found->second.defaulted()) return false;
  // A value that is not a bool counts as given; a bool counts only when true, so log=false is not
  // given.
  const bool* on = boost::any_cast<bool>(&found->second.value());
  return !on || *on;
}

std::optional<std::string> given_text(const po::variables_map& values, std::initializer_list<std::string_view> names) {
  for (std::string_view name : names) {
    const auto found = values.find(std::string(name));
    if (found != values.end() && !found->second.defaulted()) return found->second.as<std::string>();
  }
  return std::nullopt;
}

void use_resources(const std::filesystem::path& file, std::string_view culture) {
  // The reset comes first so that texts and cultures from an earlier choice are not kept.
  i18n::reset_resources();
  i18n::set_resource_file(file.string());
  if (!culture.empty()) i18n::set_resource_culture(std::string(culture));
}

}  // namespace ucl::program
