#pragma once
// The output folder's turn: exports, and ESPRIT's imports of what they write, that share one
// output folder take turns, so that nobody replaces the pair of files of a run before its reader
// has read both. An export started through the picker by an import that holds the turn holds it
// together with that import.
#include "export/frame/app_settings.h"
#include "platform/file/file_lock.h"

namespace qmesprit {

class output_folder_turn {
 public:
  // Takes the turn of the tool file's folder, waiting at most `export_wait_seconds`. Raises
  // ucl::errors::wexception with "err_outpath_busy" when another export or import kept it past the
  // wait, "err_outpath_lock" (the lock file and the system's reason) when it cannot be taken at all.
  explicit output_folder_turn(const app_settings& settings);

 private:
  platform::file::file_lock lock_;
};

}  // namespace qmesprit
