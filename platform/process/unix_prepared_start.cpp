// What a started program is given on Unix, and how it learns which files its starter shared with
// it: the variable shared_files_variable lists their descriptors. Only a program started with
// shared files is given the variable, and it names only those: a program that a program with
// shared files starts without them finds none, as does any later program of the same environment.
#include "platform/process/unix_prepared_start.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/text/text.h"

extern char** environ;

namespace platform::process {
namespace {

std::vector<char*> pointers_to(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  pointers.reserve(texts.size() + 1);
  for (auto& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

std::string_view variable_name(std::string_view entry) { return entry.substr(0, entry.find('=')); }

// Puts the variable into the entries, replacing one of the same name in any letter case (as
// environment names compare on Windows); nothing removes it.
void put_variable(std::vector<std::string>& entries, std::string_view name, const std::optional<std::string>& value) {
  std::erase_if(entries, [name](const std::string& entry) { return text::iequals(variable_name(entry), name); });
  if (!value) return;
  std::string entry(name);
  entry += '=';
  entry += *value;
  entries.push_back(std::move(entry));
}

// The caller's environment with the extra variables put in and the shared files named; a
// variable of the start cannot name them in their place.
std::optional<std::vector<std::string>> child_environment(const start_options& options,
                                                          const std::vector<int>& shared) {
  std::vector<std::string> entries;
  for (char** entry = environ; entry && *entry; ++entry) entries.emplace_back(*entry);
  for (const auto& [name, value] : options.environment) {
    if (name.empty() || name.find('=') != std::string::npos) return std::nullopt;
    put_variable(entries, name, value);
  }
  put_variable(entries, shared_files_variable,
               shared.empty() ? std::nullopt : std::optional<std::string>(shared_files_list(shared)));
  return entries;
}

// The program file argv[0] names: a path (taken relative to the caller's folder, as Windows
// does) or a bare name found on the PATH.
std::optional<std::string> program_file(const std::string& name) {
  if (name.empty()) return std::nullopt;
  if (name.find('/') != std::string::npos) return std::filesystem::absolute(name).string();
  if (auto found = find_program(name)) return found->string();
  return std::nullopt;
}

int highest_descriptor_to_mark() {
  const long limit = ::sysconf(_SC_OPEN_MAX);
  return static_cast<int>(std::clamp(limit, 256L, 65536L));
}

}  // namespace

std::string shared_files_list(const std::vector<int>& shared) {
  std::string list;
  for (const int fd : shared) {
    if (!list.empty()) list += ',';
    list += std::to_string(fd);
  }
  return list;
}

void prepared_start::point_at_texts() {
  argv_pointers = pointers_to(argv);
  environment_pointers = pointers_to(environment);
}

std::variant<prepared_start, start_result> prepare_start(const argument_vector& argv, const start_options& options) {
  if (argv.empty()) return failed_start(win32::invalid_parameter);
  auto program = program_file(argv.front());
  if (!program) return failed_start(win32::file_not_found);
  std::vector<int> shared;
  for (const int fd : options.shared_files) {
    if (fd < 0 || ::fcntl(fd, F_GETFD) == -1) return failed_start(win32::invalid_handle);
    if (fd > 2) shared.push_back(fd);  // the standard ones are the child's anyway
  }
  std::sort(shared.begin(), shared.end());
  shared.erase(std::unique(shared.begin(), shared.end()), shared.end());
  auto environment = child_environment(options, shared);
  if (!environment) return failed_start(win32::invalid_parameter);

  prepared_start start;
  start.program = std::move(*program);
  start.working_directory = options.working_directory.string();
  start.argv = argv;
  start.environment = std::move(*environment);
  start.highest_descriptor = highest_descriptor_to_mark();
  start.shared_files = std::move(shared);
  return start;
}

std::vector<int> files_shared_by_starter() {
  std::vector<int> shared;
  const char* listed = std::getenv(shared_files_variable);
  std::string_view rest = listed ? listed : "";
  while (!rest.empty()) {
    const std::size_t comma = rest.find(',');
    const auto number = text::parse_integer(rest.substr(0, comma));
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    if (!number || *number <= 2 || *number >= 65536) continue;
    // Open, and kept open past the exec as the runner hands a shared file over: a descriptor the
    // program opened itself to be closed at exec is never taken for one.
    const int flags = ::fcntl(static_cast<int>(*number), F_GETFD);
    if (flags != -1 && (flags & FD_CLOEXEC) == 0) shared.push_back(static_cast<int>(*number));
  }
  return shared;
}

}  // namespace platform::process
