// What is the same on every system about temporary names: how they are made and read back, the
// ones this process writes, and which of them writers that are gone left behind.
#include "platform/file/temporary_files.h"

#include <atomic>
#include <charconv>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/process/process.h"

namespace platform::file {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view temporary_suffix = ".tmp";

// The file names of the temporary files this process writes now. A file that an earlier process
// of the same number left carries this process's number too; only this list tells the two apart.
// File names are enough: the count makes every name this process claims a new one.
class names_in_use {
 public:
  void add(const std::string& name) {
    const std::lock_guard lock(mutex_);
    names_.insert(name);
  }
  void remove(const std::string& name) {
    const std::lock_guard lock(mutex_);
    names_.erase(name);
  }
  bool contains(std::string_view name) const {
    const std::lock_guard lock(mutex_);
    return names_.contains(name);
  }

 private:
  mutable std::mutex mutex_;
  std::set<std::string, std::less<>> names_;
};

names_in_use& in_use() {
  static names_in_use names;
  return names;
}

bool is_number(std::string_view digits) {
  return !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
}

// The writer's process number when the file name is a temporary name, "<target>.<process>-<count>.tmp",
// of the target (of any target when `target_name` is null).
std::optional<int> writer_of(std::string_view name, const std::string_view* target_name) {
  if (!name.ends_with(temporary_suffix)) return std::nullopt;
  name.remove_suffix(temporary_suffix.size());
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return std::nullopt;
  if (target_name && name.substr(0, dot) != *target_name) return std::nullopt;
  name.remove_prefix(dot + 1);
  const auto dash = name.find('-');
  if (dash == std::string_view::npos || !is_number(name.substr(0, dash)) || !is_number(name.substr(dash + 1)))
    return std::nullopt;
  int process = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + dash, process);
  if (error != std::errc() || end != name.data() + dash) return std::nullopt;
  return process;
}

}  // namespace

namespace {

// "<target>.<process>-<count><suffix>", the count new for every name this process makes.
fs::path name_of_this_process(const fs::path& target, std::string_view suffix) {
  static std::atomic<unsigned> count{0};
  std::string ending = ".";
  ending += std::to_string(process::current_process_id());
  ending += '-';
  ending += std::to_string(count++);
  ending += suffix;
  fs::path name = target;
  name += ending;
  return name;
}

}  // namespace

fs::path claim_temporary_name(const fs::path& target) {
  fs::path name = name_of_this_process(target, temporary_suffix);
  // Counted as in use before the file exists, so that a clean-up never sees it unclaimed.
  in_use().add(name.filename().string());
  return name;
}

fs::path kept_name(const fs::path& target) { return name_of_this_process(target, ".kept"); }

void release_temporary_name(const fs::path& temporary) { in_use().remove(temporary.filename().string()); }

namespace {

bool writer_is_gone(std::string_view name, int writer) {
  return writer == process::current_process_id() ? !in_use().contains(name) : !process::process_exists(writer);
}

}  // namespace

bool is_leftover_temporary(std::string_view name, std::string_view target_name) {
  const auto writer = writer_of(name, &target_name);
  return writer && writer_is_gone(name, *writer);
}

bool is_leftover_temporary(std::string_view name) {
  const auto writer = writer_of(name, nullptr);
  return writer && writer_is_gone(name, *writer);
}

}  // namespace platform::file
