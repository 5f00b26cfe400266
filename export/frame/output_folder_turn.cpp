/*
 * Takes the output folder's turn as a lock file beside the tool file. The lock is opened with the
 * configured wait and removed when it ends. A failure to get it becomes a worded exception.
 */
#include "export/frame/output_folder_turn.h"

#include <chrono>
#include <string>

#include "export/frame/frame_messages.h"
#include "foundation/errors/exceptions.h"
#include "platform/file/lock_wait.h"
#include "platform/file/path_text.h"
#include "platform/system/system_message.h"

namespace qmesprit {
namespace {

// The option refuses a negative number; one set otherwise does not wait.
std::chrono::seconds wait_of(const app_settings& settings) {
  return platform::file::lock_wait_of(settings.export_wait_seconds).value_or(std::chrono::seconds(0));
}

}  // namespace

output_folder_turn::output_folder_turn(const app_settings& settings)
    : lock_(platform::file::lock_file_of(settings.export_file_path), wait_of(settings),
            platform::file::lock_file_end::remove) {
  const platform::win32_error code = lock_.error();
  // A sharing violation means another holder kept the lock file through the whole wait. Any other
  // code means the lock could not be made at all, and it is reported with the system's reason.
  if (code == platform::win32::success) return;
  const std::filesystem::path folder = settings.export_file_path.parent_path();
  if (code == platform::win32::sharing_violation)
    throw ucl::errors::wexception(frame_text(
        "err_outpath_busy", {platform::file::path_to_text(folder), std::to_wstring(wait_of(settings).count())}));
  throw ucl::errors::wexception(frame_text(
      "err_outpath_lock", {platform::file::path_to_text(platform::file::lock_file_of(settings.export_file_path)),
                           platform::wide_system_reason(code)}));
}

}  // namespace qmesprit
