#pragma once
// ImportToolListFile: reads one tool-list file, lets the main window save the list's header, adds
// one ToolList row per tool line, reports the tools that were already in the list or are unknown,
// and deletes the file once it was read to its end. The header and the rows commit together: a
// failure half way leaves the database as it was, and the file stays for another try. A file that
// ends before its "Tools:" line is incomplete: it is reported, stays, and the program ends
// (program_end) without a window that could save its header. A list the database cannot take as
// the file gives it (more tools than a list can number, a value that its column cannot hold) is
// refused with a message that names the limit, or the line and the field; nothing of it is written
// and the file stays.
#include <filesystem>

#include "makelist/core/program_state.h"

namespace makelist {

// What the reader needs of the rest of the program.
class reader_host {
 public:
  virtual ~reader_host() = default;
  // Shows the main window modally and returns once it closed through OK, the list's header saved
  // with its transaction open; throws program_end when the window ends the program.
  virtual void show_main_window() = 0;
  // show_dialog: the file dialog, then the reader for the chosen file.
  virtual void show_dialog() = 0;
};

void ImportToolListFile(program_state& state, const std::filesystem::path& path, reader_host& host);

}  // namespace makelist
