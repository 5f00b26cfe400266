#pragma once
// How a program was started, and the files that lie beside it: the configuration file, the
// resource file and the log file are found in the program's folder unless an option names others.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ucl::program {

struct invocation {
  std::vector<std::string> arguments{};  // as the program received them, its own path first
  std::filesystem::path program_file;    // where the program lies; its folder holds the files beside it
};

// The running program's arguments and file.
invocation current_invocation(int argc, char** argv);

// A file that lies beside the program unless an option names another one.
struct beside_file {
  std::string_view default_name;
  // What a folder named for the file means: the file of the default name in it, or (false) the
  // folder itself, which then yields nothing.
  bool folder_holds_default_name = false;
};

// The file's path: the given path, else the default name, completed against the program's folder.
std::filesystem::path locate(const invocation& started, const beside_file& file,
                             const std::optional<std::filesystem::path>& given = std::nullopt);

// The argument vector as one line for the start-up log ("Started as: "): the arguments joined by
// blanks, the value of QuillmarkUserPass (in any letter case) masked.
std::string command_line_for_log(const std::vector<std::string>& arguments);

}  // namespace ucl::program
