/*
 * Turns the configuration file's lines into a configuration and hands its workgroup settings to
 * the database engine. ReadConfig reads the file beside the program and passes its lines to
 * parse_configuration, turning a failed read into a message and no result. set_workgroup then
 * gives the engine what parsing produced.
 */
#include "makelist/core/configuration.h"

#include "makelist/core/line_value.h"
#include "makelist/core/messages.h"
#include "makelist/core/quillmark_path.h"
#include "makelist/core/text_file.h"
#include "platform/db/dao.h"
#include "platform/file/path_text.h"
#include "platform/system/run_time_errors.h"
#include "platform/text/text.h"

namespace makelist {
namespace {

struct configuration_key {
  std::wstring_view key;
  // A pointer to the configuration member that the key's value is stored in, so one loop serves
  // every key.
  std::wstring configuration::*item;
};

// Each key is tested on every line, one after the other, not as alternatives.
constexpr configuration_key configuration_keys[] = {
    {L"QuillmarkSystemdb", &configuration::workgroup_file},
    {L"QuillmarkUserName", &configuration::user},
    {L"QuillmarkUserPass", &configuration::password},
    {L"T-Prefix", &configuration::tool_prefix},
    {L"QuietMode", &configuration::quiet_mode},
};

}  // namespace

configuration parse_configuration(const std::vector<std::wstring>& lines, const std::wstring& app_path) {
  configuration config;
  // The default workgroup file sits in the database folder; app_path already ends in its
  // separator, so nothing is put between them.
  config.workgroup_file = app_path + L"system.mdw";
  for (const std::wstring& line : lines) {
    // Only the first character decides: a line like "  # QuietMode=TRUE" still counts, because it
    // begins with a space.
    if (line.starts_with(L'*') || line.starts_with(L'#')) continue;
    // A line that holds two keys sets both members from the same value, and the match is on the
    // exact letters of the key.
    for (const configuration_key& entry : configuration_keys)
      if (line.find(entry.key) != std::wstring::npos)
        config.*entry.item = platform::text::trim_spaces(GetLineValue(line, line_part::raw));
  }
  // Upper-casing after the loop leaves the default "FALSE" as it is and turns a written "append"
  // into "APPEND".
  config.quiet_mode = platform::text::to_upper(config.quiet_mode);
  std::wstring& workgroup = config.workgroup_file;
  // A quoted path loses its first and last character, so "\"C:\\db\\system.mdw\"" becomes
  // C:\db\system.mdw; a lone quote mark leaves the empty text.
  if (workgroup.starts_with(L'"'))
    workgroup = workgroup.size() < 2 ? std::wstring() : workgroup.substr(1, workgroup.size() - 2);
  return config;
}

std::optional<configuration> ReadConfig(const std::filesystem::path& program_folder, const std::wstring& title) {
  const std::filesystem::path file = program_folder / configuration_file_name;
  try {
    // Only run_time_exception is caught here; any other exception passes to the caller.
    return parse_configuration(read_ansi_lines(file), quillmark_app_path());
  } catch (const platform::run_time_exception& error) {
    // A missing file names its path in the message; any other read failure shows its number and
    // description instead.
    if (error.is(platform::run_time_error::file_not_found))
      ShowIfMessages(platform::file::path_to_text(file) + cr + L"not found.", title);
    else show_error({error.number(), error.description()});
  }
  return std::nullopt;
}

void set_workgroup(platform::dao::DBEngine& engine, const configuration& config) {
  engine.PutSystemDB(platform::file::text_to_path(config.workgroup_file));
  engine.PutDefaultUser(config.user);
  engine.PutDefaultPassword(config.password);
}

}  // namespace makelist
