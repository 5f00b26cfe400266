#pragma once
// A shape file written under a temporary name beside its final name and renamed over it once
// complete, so that a reader finds either the old file or the whole new one, never a part. Without
// Commit the temporary file is removed and an existing file of the final name stays as it was. A
// generator killed while it writes leaves its temporary file behind: the export program, which
// starts a generator for each tool, clears the shape folder of such files once per run, so that no
// generator reads the whole folder of thousands of shapes for one file.
#include <filesystem>
#include <string_view>

#include "platform/file/file.h"

namespace shapegen {

class replacing_file {
 public:
  // Creates the temporary file; raises PathNotFound, PermissionDenied or PathFileAccessError
  // (run_time_exception) when the folder does not exist or cannot be written.
  explicit replacing_file(std::filesystem::path target);

  // Raises "Disk full" or "Device I/O error".
  void write(std::string_view bytes);
  // Closes the file and gives it its final name, replacing a file of that name.
  void commit();

  const std::filesystem::path& target() const noexcept { return file_.target(); }

 private:
  platform::file::staged_file file_;
};

}  // namespace shapegen
