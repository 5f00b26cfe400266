/*
 * Checks for files and starts the add-in's programs. Both ShellAndWait forms build start options,
 * the locked form by letting the lock share itself with them, and hand the command to
 * run_and_wait, which converts each piece to the system's encoding and raises when the start
 * fails.
 */
#include "addin/services/programs.h"

#include <system_error>

#include "addin/services/run_time_errors.h"
#include "platform/file/file_lock.h"
#include "platform/process/process.h"
#include "platform/text/text.h"

namespace addin::global {

bool FileExists(const std::filesystem::path& path) {
  // The error_code form reports a path it cannot reach as absent instead of throwing.
  std::error_code ignored;
  return std::filesystem::exists(path, ignored);
}

namespace {

void run_and_wait(const std::vector<std::wstring>& command, const platform::process::start_options& options) {
  platform::process::argument_vector argv;
  for (const auto& piece : command) argv.push_back(platform::text::wide_to_system(piece));
  const auto result = platform::process::run_and_wait(argv, options);
  // Only a failed start raises; the child's exit code is not looked at.
  if (!result.started)
    raise_error(platform::hresult_from_win32(result.error), platform::text::utf8_to_wide(result.error_text));
}

}  // namespace

void ShellAndWait(const std::vector<std::wstring>& command) { run_and_wait(command, {}); }

void ShellAndWait(const std::vector<std::wstring>& command, const platform::file::file_lock& shared_lock) {
  platform::process::start_options options;
  shared_lock.share_with(options);
  run_and_wait(command, options);
}

}  // namespace addin::global
