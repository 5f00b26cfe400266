#pragma once
// Small fixtures of the process tests: a temporary folder, a temporary environment variable, files
// shared as a starter shares them and the current folder, each put back when the test ends.
#include <fcntl.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/process/process.h"
#include "platform/process/unix_prepared_start.h"
#include "platform/testing/temp_folder.h"

namespace platform::process::test_support {

namespace fs = std::filesystem;

using platform::test_support::temp_folder;

class environment_variable {
 public:
  environment_variable(std::string name, const std::optional<std::string>& value) : name_(std::move(name)) {
    if (const char* old = ::getenv(name_.c_str())) old_ = old;
    set(value);
  }
  ~environment_variable() { set(old_); }
  environment_variable(const environment_variable&) = delete;
  environment_variable& operator=(const environment_variable&) = delete;

 private:
  void set(const std::optional<std::string>& value) {
    if (value) ::setenv(name_.c_str(), value->c_str(), 1);
    else ::unsetenv(name_.c_str());
  }
  std::string name_;
  std::optional<std::string> old_;
};

// What a program started with the options finds of the files shared with it, made in the test's
// own process while the object lives: each descriptor kept open past an exec, and the variable that
// names them. For a test that runs in its own process what a started program runs.
class shared_as_by_a_starter {
 public:
  explicit shared_as_by_a_starter(const start_options& options)
      : files_(options.shared_files), variable_(shared_files_variable, shared_files_list(files_)) {
    for (const int fd : files_) ::fcntl(fd, F_SETFD, ::fcntl(fd, F_GETFD) & ~FD_CLOEXEC);
  }
  ~shared_as_by_a_starter() {
    for (const int fd : files_) ::fcntl(fd, F_SETFD, ::fcntl(fd, F_GETFD) | FD_CLOEXEC);
  }
  shared_as_by_a_starter(const shared_as_by_a_starter&) = delete;
  shared_as_by_a_starter& operator=(const shared_as_by_a_starter&) = delete;

 private:
  std::vector<int> files_;
  environment_variable variable_;
};

class current_folder {
 public:
  explicit current_folder(const fs::path& folder) : old_(fs::current_path()) { fs::current_path(folder); }
  ~current_folder() { fs::current_path(old_); }
  current_folder(const current_folder&) = delete;
  current_folder& operator=(const current_folder&) = delete;

 private:
  fs::path old_;
};

inline std::string read_file(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void write_file(const fs::path& file, const std::string& content, fs::perms perms) {
  std::ofstream(file, std::ios::binary) << content;
  fs::permissions(file, perms);
}

// The program of `argv` started by the shell of the test machine with its standard error in the
// file, for a test that reads what a program wrote there (its failures, a headless run's boxes);
// the program itself gets its argument vector as given.
inline argument_vector with_standard_error_into(const fs::path& file, const argument_vector& argv) {
  argument_vector through_shell{"/bin/sh", "-c", "f=$1; shift; exec \"$@\" 2>\"$f\"", "sh", file.string()};
  through_shell.insert(through_shell.end(), argv.begin(), argv.end());
  return through_shell;
}

inline start_options in_folder(fs::path folder, std::vector<std::pair<std::string, std::string>> variables = {}) {
  start_options options;
  options.working_directory = std::move(folder);
  options.environment = std::move(variables);
  return options;
}

inline start_options with_variables(std::vector<std::pair<std::string, std::string>> variables) {
  return in_folder({}, std::move(variables));
}

constexpr auto executable = fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read;
constexpr auto not_executable = fs::perms::owner_read | fs::perms::owner_write;

}  // namespace platform::process::test_support
