#pragma once
// The whole run of the shape generator QMxTShape: read the command line, open the Quillmark
// database, write the shape file of a tool or of every tool of a tool list, end. Every message is
// a message box through the window kit's current sink; the run reports nothing else.
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace shapegen {

struct run_options {
  // Where the program search looks for vec.bat before the PATH; the program's own folder unless a
  // caller names others.
  std::vector<std::filesystem::path> helper_folders;
};

// The program's own folder, where vec.bat is looked for first.
run_options default_run_options();

// `arguments` are the command line's arguments without the program's name, in UTF-8.
void run_shape_generator(std::span<const std::string> arguments, const run_options& options = default_run_options());

}  // namespace shapegen
