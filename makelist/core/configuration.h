#pragma once
// QM-MakeList.cfg beside the program: the Jet workgroup settings, the tool prefix and the quiet
// mode. The password it holds goes to the database engine and nowhere else: no message shows it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::dao {
class DBEngine;
}

namespace makelist {

inline constexpr std::string_view configuration_file_name = "QM-MakeList.cfg";

struct configuration {
  std::wstring workgroup_file{};  // the workgroup (system database) file itself
  std::wstring user = L"admin";
  std::wstring password{};
  std::wstring tool_prefix{};          // removed from the front of tool idents
  std::wstring quiet_mode = L"FALSE";  // upper-cased: "FALSE", "TRUE", "OVERWRITE", "APPEND" or other
};

// The configuration that the file's lines give over the defaults. `app_path` is the registry value
// QMAppPath, the database folder with its closing separator. A line that begins with "*" or "#" is
// a comment; in any other line each key found anywhere (with regard to case) sets its value, so a
// later line overwrites an earlier one.
configuration parse_configuration(const std::vector<std::wstring>& lines, const std::wstring& app_path);

// ReadConfig: reads the file in the program's folder. When it is missing or unreadable the user is
// told (with the title) and there is no configuration: the program ends.
std::optional<configuration> ReadConfig(const std::filesystem::path& program_folder, const std::wstring& title);

// The engine's system database, default user and default password, before any database is opened.
void set_workgroup(platform::dao::DBEngine& engine, const configuration& config);

}  // namespace makelist
