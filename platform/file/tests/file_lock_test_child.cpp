// A program for the lock tests to start with a lock shared, as the add-in starts the picker and
// the picker its export:
//   take <lock file>             takes the lock without waiting: exit 0 when held, 1 when another
//                                holder keeps it, 2 on any other failure; 3 when it removed the
//                                lock file as it ended
//   pass-on <lock file>          starts "take <lock file>" with the locks it was given and ends
//                                with its exit code (4 when it could not start it)
//   take-own <lock file>         opens the lock file itself, as a program may for a reason of its
//                                own, with a variable left in its environment naming that
//                                descriptor as shared, then does as "take" (4 when it cannot open it)
#include <fcntl.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/file/file_lock.h"
#include "platform/process/process.h"
#include "platform/process/unix_prepared_start.h"
#include "platform/system/unique_fd.h"

namespace {

namespace fs = std::filesystem;

int take(const fs::path& file) {
  {
    const platform::file::file_lock lock(file, std::chrono::milliseconds(0), platform::file::lock_file_end::remove);
    if (lock.error() == platform::win32::sharing_violation) return 1;
    if (lock.error()) return 2;
  }
  return fs::exists(file) ? 0 : 3;
}

int take_own(const fs::path& file) {
  const platform::unique_fd own(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (!own.valid()) return 4;
  ::setenv(platform::process::shared_files_variable, std::to_string(own.get()).c_str(), 1);
  return take(file);
}

int pass_on(const fs::path& file) {
  platform::process::start_options options;
  platform::file::pass_on_shared_locks(options);
  const auto result =
      platform::process::run_and_wait({platform::process::program_path().string(), "take", file.string()}, options);
  return result.started ? result.exit_code.value_or(4) : 4;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 5;
  const std::string_view mode = argv[1];
  if (mode == "take") return take(argv[2]);
  if (mode == "pass-on") return pass_on(argv[2]);
  if (mode == "take-own") return take_own(argv[2]);
  return 5;
}
