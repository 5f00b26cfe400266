#pragma once
// The whole run of QMMakeList (Form_Load and what follows it): the configuration and language
// files beside the program, the database, then the import of the file named on the command line
// or of one chosen in the file dialog, and the main window.
//
// The command line is an argument vector, each argument taken whole: the add-in starts the program
// as {program, path}, so a path keeps its blanks, its "/" and its letter case. Without an argument
// the file dialog asks for the file; with two or more the program says that it takes one path only
// and ends without opening the database.
#include <filesystem>
#include <functional>
#include <span>
#include <string>

#include "makelist/window/main_presenter.h"
#include "platform/window/modal_kit.h"

namespace makelist {

// What the run takes from where it runs.
struct run_setup {
  std::filesystem::path program_folder;  // where QM-MakeList.cfg and QM-MakeList.res lie
  std::wstring version_label;            // major "." minor of the program's own version
  main_presenter::clock now = main_presenter::default_clock();
};

// The running program's folder and the version in its version block.
run_setup installed_setup();

// `arguments` are the command line's arguments after the program's name. Every message is a box
// through the window kit's current sink. Returns the exit status, the number of the run's outcome:
// 0 the list was written, 1 it could not be, 2 the file was refused, 3 cancelled (run_outcome).
int run_make_list(std::span<const std::string> arguments, platform::window::modal_kit& windows, const run_setup& setup);

}  // namespace makelist
