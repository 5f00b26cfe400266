// Variables of the own process over the C library's environment, found without regard to case.
#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "platform/environment/environment.h"
#include "platform/environment/variable_name.h"
#include "platform/text/text.h"

// The C library's array of "NAME=value" strings, ended by a null pointer; it is read directly
// because getenv finds one exact spelling only.
extern char** environ;

namespace platform::environment {
namespace {

// setenv and unsetenv are not safe against each other; every call of this layer takes turns.
std::mutex environment_mutex;

// The spellings under which the variable is set, the exact one first.
std::vector<std::string> spellings_of(std::wstring_view name) {
  // The exact spelling in the system encoding, used below to put it first.
  const std::string exact = text::wide_to_system(name);
  std::vector<std::string> found;
  // The `entry` test stops the loop at once when there is no environment array at all.
  for (char** entry = environ; entry && *entry; ++entry) {
    const std::string_view text(*entry);
    const std::size_t equals = text.find('=');
    // An entry without "=", or one starting with it, has no name and is skipped.
    if (equals == std::string_view::npos || equals == 0) continue;
    const std::string_view spelling = text.substr(0, equals);
    // Compared as wide text without case: with PATH and Path both set and the name Path, both are
    // found.
    if (text::iequals(text::system_to_wide(spelling), name)) found.emplace_back(spelling);
  }
  // Moves the exact spelling to the front and keeps the order of the rest: found {PATH, Path} for
  // the name Path becomes {Path, PATH}.
  std::stable_partition(found.begin(), found.end(), [&exact](const std::string& s) { return s == exact; });
  return found;
}

std::wstring_view up_to_nul(std::wstring_view value) { return value.substr(0, value.find(L'\0')); }

}  // namespace

bool is_valid_variable_name(std::wstring_view name) {
  // The view of length 2 holds both "=" and NUL; a view built without the length would stop at the
  // NUL.
  return !name.empty() && name.find_first_of(std::wstring_view(L"=\0", 2)) == std::wstring_view::npos;
}

std::optional<std::wstring> get_variable(std::wstring_view name) {
  // Held across the search and the read, so no other call of this layer changes the environment in
  // between.
  std::lock_guard lock(environment_mutex);
  const auto spellings = spellings_of(name);
  if (spellings.empty()) return std::nullopt;
  // Read under the first spelling, the exact one when it is set; the others are not read.
  return text::system_to_wide(std::getenv(spellings.front().c_str()));
}

win32_error set_variable(std::wstring_view name, std::wstring_view value) {
  if (!is_valid_variable_name(name)) return win32::invalid_parameter;
  std::lock_guard lock(environment_mutex);
  const auto spellings = spellings_of(name);
  // An existing spelling keeps its name: with PATH set and the name Path, PATH takes the value.
  // Otherwise the given spelling is created.
  const std::string target = spellings.empty() ? text::wide_to_system(name) : spellings.front();
  // A setenv failure comes back as not_enough_memory, before any other spelling is removed.
  if (::setenv(target.c_str(), text::wide_to_system(up_to_nul(value)).c_str(), 1) != 0) return win32::not_enough_memory;
  // Starts at 1 because index 0 is the target just set; this leaves one variable.
  for (std::size_t i = 1; i < spellings.size(); ++i) ::unsetenv(spellings[i].c_str());
  return win32::success;
}

win32_error unset_variable(std::wstring_view name) {
  if (!is_valid_variable_name(name)) return win32::invalid_parameter;
  std::lock_guard lock(environment_mutex);
  const auto spellings = spellings_of(name);
  if (spellings.empty()) return win32::envvar_not_found;
  // Removes every spelling, so no other case of the name is left behind.
  for (const auto& spelling : spellings) ::unsetenv(spelling.c_str());
  return win32::success;
}

std::optional<std::string> get_variable(std::string_view name) {
  auto value = get_variable(text::ansi_to_wide(name));
  if (!value) return std::nullopt;
  // The wide value is encoded back to the ANSI code page for narrow callers.
  return text::wide_to_ansi(*value);
}

win32_error set_variable(std::string_view name, std::string_view value) {
  return set_variable(text::ansi_to_wide(name), text::ansi_to_wide(value));
}

win32_error unset_variable(std::string_view name) { return unset_variable(text::ansi_to_wide(name)); }

}  // namespace platform::environment
