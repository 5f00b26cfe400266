/*
 * Writes a file under a temporary name in the target's folder and renames it over the target only
 * on commit. The constructor first clears temporaries that dead writers left for the same target,
 * then opens its own; `writer_of` reads back the name pattern that `temporary_name` builds.
 * `owns_temporary_` is the shared state: while it is true the destructor removes the temporary. A
 * successful commit or a move clears it, so exactly one object either renames or removes each
 * temporary.
 */
#include "export/rules/replacing_file.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/process/process.h"

namespace qmesprit {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view temporary_suffix = ".tmp";

// The counter is static and atomic, so two files for the same target in one process never share a
// name. For example, the second file of process 4120 for "out.txt" is "out.txt.4120-1.tmp".
fs::path temporary_name(const fs::path& target) {
  static std::atomic<unsigned> count{0};
  std::string suffix = ".";
  suffix += std::to_string(platform::process::current_process_id());
  suffix += '-';
  suffix += std::to_string(count++);
  suffix += temporary_suffix;
  fs::path name = target;
  name += suffix;
  return name;
}

// The writer's process number when the file name is one of the target's temporary names.
std::optional<int> writer_of(std::string_view name, std::string_view target_name) {
  // Tracing "out.txt.4120-1.tmp" against "out.txt": stripping the target name and ".tmp" leaves
  // ".4120-1", then "4120-1", which splits at the dash into 4120. The length test rejects
  // "out.txt.tmp", which has nothing between the target name and the suffix.
  if (name.size() <= target_name.size() + temporary_suffix.size() || !name.starts_with(target_name) ||
      !name.ends_with(temporary_suffix))
    return std::nullopt;
  name.remove_prefix(target_name.size());
  name.remove_suffix(temporary_suffix.size());
  if (!name.starts_with('.')) return std::nullopt;
  name.remove_prefix(1);
  const auto dash = name.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  const auto is_number = [](std::string_view digits) {
    return !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
  };
  if (!is_number(name.substr(0, dash)) || !is_number(name.substr(dash + 1))) return std::nullopt;
  int process = 0;
  // The process part passed the digit test but may still not fit an int; from_chars then reports
  // an error, and the file is not treated as a leftover.
  const auto [end, error] = std::from_chars(name.data(), name.data() + dash, process);
  if (error != std::errc() || end != name.data() + dash) return std::nullopt;
  return process;
}

// The codes are errno values, so they go in the generic category.
[[noreturn]] void fail(const char* what, const fs::path& path, int error) {
  throw fs::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

}  // namespace

void remove_leftover_temporaries(const fs::path& target) {
  // A bare file name lives in the current folder. An error while opening or advancing the iterator
  // ends the scan without raising.
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const std::string target_name = target.filename().string();
  const int own = platform::process::current_process_id();
  std::error_code ignored;
  for (fs::directory_iterator entry(folder, ignored), end; !ignored && entry != end; entry.increment(ignored)) {
    const auto writer = writer_of(entry->path().filename().string(), target_name);
    // This process's own files are in use: it removes them itself.
    if (writer && *writer != own && !platform::process::process_exists(*writer)) {
      std::error_code not_removed;
      fs::remove(entry->path(), not_removed);
    }
  }
}

replacing_file::replacing_file(fs::path target) : target_(std::move(target)), temporary_(temporary_name(target_)) {
  remove_leftover_temporaries(target_);
  // Cleared so that a stale errno from earlier calls is not reported; EIO stands in when the
  // failed open set none.
  errno = 0;
  file_.open(temporary_, std::ios::binary | std::ios::trunc);
  if (!file_) {
    owns_temporary_ = false;
    fail("cannot create the temporary file", temporary_, errno != 0 ? errno : EIO);
  }
}

// The moved-from object gives up ownership, so its destructor neither removes the temporary nor
// lets a commit happen twice.
replacing_file::replacing_file(replacing_file&& other) noexcept
    : target_(std::move(other.target_)),
      temporary_(std::move(other.temporary_)),
      file_(std::move(other.file_)),
      owns_temporary_(std::exchange(other.owns_temporary_, false)) {}

replacing_file::~replacing_file() {
  if (!owns_temporary_) return;
  // The stream is closed before the removal so that it no longer holds the file.
  file_.close();
  std::error_code ignored;
  fs::remove(temporary_, ignored);
}

void replacing_file::commit() {
  // A second commit, or a commit on a moved-from object, raises EINVAL instead of renaming again.
  if (!owns_temporary_) fail("the file was committed already", target_, EINVAL);
  // A write that failed shows in the stream, and the caller decided to keep what was written; a
  // failure of the last bytes, which the caller cannot see, keeps the target as it was.
  const bool written_so_far = static_cast<bool>(file_);
  file_.close();
  // Raises only when the stream was good before closing and failed during the close. A stream that
  // had already failed is committed as written.
  if (written_so_far && !file_) fail("cannot complete the file", temporary_, EIO);
  std::error_code renamed;
  fs::rename(temporary_, target_, renamed);
  if (renamed) fail("cannot replace the file", target_, renamed.value());
  // From here on the destructor leaves both files alone.
  owns_temporary_ = false;
}

}  // namespace qmesprit
