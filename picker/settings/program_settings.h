#pragma once
// Everything the picker was told at start: the port application, the requested mode and number,
// the action groups to show, the database location and the credentials. ParseOptions fills it from
// the command line and QM-ToolExport.cfg; ResolvePaths completes the paths and finds the port
// application.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/program/invocation.h"
#include "picker/settings/recent_classes.h"

namespace qmte {

enum class picker_mode : std::int32_t { none = 0, tool = 1, tool_list = 2, machine = 3 };

// How the picker was started: its arguments and the running program, whose folder holds the .cfg,
// .res.xml and .log.
using ucl::program::invocation;

struct ProgramSettings {
  // Takes QuillmarkAppPath from the registry value QMAppPath (user's, else machine's); an unreadable
  // value is logged and leaves it empty.
  ProgramSettings();

  picker_mode mode = picker_mode::none;
  std::string PortName{};                // after ResolvePaths the program's full path
  std::int32_t number = 0;               // the number given with Tool, List or Machine
  std::string program_path{};            // the first argument
  std::filesystem::path program_folder;  // the folder of the running program
  std::string StartMode{};               // letters of the action groups to show (T, L, M)
  std::filesystem::path QuillmarkAppPath;
  std::filesystem::path QuillmarkSystemdb;
  std::string QuillmarkUserName{};
  std::string QuillmarkUserPass{};
  bool ShowButtons = true;
  RecentClasses recent_classes{5};
};

// The program's one instance, made on first use.
ProgramSettings& GetSettings();

// Reads the command line and the configuration file into the settings, chooses the resource file
// and sets up the log channels (ucl::program::read_options). Throws msg_exception (missing resource
// file, Help, conflicting modes) and the option library's errors.
void ParseOptions(ProgramSettings& settings, const invocation& started);

// Completes the database paths, finds the port application and checks QMDataPath. Throws
// msg_exception.
void ResolvePaths(ProgramSettings& settings);

// A path option's value without quotes, apostrophes, blanks and tabs at its ends; "\" counts as a
// folder separator.
std::filesystem::path UnquotePath(std::string_view value);

// The registry key and values the picker reads at start.
inline constexpr std::string_view quillmark_key = "Software\\Harlund\\Quillmark";
inline constexpr std::string_view app_path_value = "QMAppPath";
inline constexpr std::string_view data_path_value = "QMDataPath";

}  // namespace qmte
