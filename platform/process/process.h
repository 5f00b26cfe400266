#pragma once
// Starting other programs. A program is always started from an argument vector, never through a
// shell: argv[0] names the program (a path, or a bare name found on the PATH) and every piece
// reaches the child exactly as given. A started program is either waited for without a time limit
// or left to run detached. Every start goes through the process-wide runner, which a test can
// replace to see what would have been started.
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/system/error_codes.h"

namespace platform::process {

using argument_vector = std::vector<std::string>;

struct start_options {
  // Folder the child starts in; empty keeps the caller's current folder.
  std::filesystem::path working_directory;
  // Variables added to the inherited environment; a name already set (in any letter case, as
  // environment names compare on Windows) is replaced.
  std::vector<std::pair<std::string, std::string>> environment;
  // Open files of the caller, by descriptor, that the child keeps open under the same numbers while
  // it runs, with the locks they hold; it gets no other file of the caller's beyond the standard
  // ones. A lock so shared is held until the caller and the child have both ended. The child finds
  // their numbers with files_shared_by_starter(); a child given none finds none there, whatever its
  // own starter gave the caller.
  std::vector<int> shared_files;
};

struct start_result {
  bool started = false;
  // Why the start failed, as a Win32 code (2 missing program, 3 missing folder, 5 not allowed,
  // 193 not a program, 267 bad working folder), and the system's text of it.
  win32_error error = win32::success;
  std::string error_text;
  // The exit code after a waited run; a child ended by a signal reports 128 plus its number.
  std::optional<int> exit_code;
};

// --- Runners ------------------------------------------------------------------------------------
class runner {
 public:
  virtual ~runner() = default;
  // Starts the program and waits for it to end, without a time limit.
  virtual start_result run_and_wait(const argument_vector& argv, const start_options& options) = 0;
  // Starts the program and returns at once. The child is not the caller's child (nothing to reap,
  // it may outlive the caller); its standard streams read and write nothing.
  virtual start_result start_detached(const argument_vector& argv, const start_options& options) = 0;
};

// The runner that really starts programs.
runner& system_runner();
// The runner every start goes through: the system runner unless a test installed another.
runner& current_runner();

// Installs a runner for the process while it lives; the previous runner comes back afterwards.
class runner_override {
 public:
  explicit runner_override(runner& replacement);
  ~runner_override();
  runner_override(const runner_override&) = delete;
  runner_override& operator=(const runner_override&) = delete;

 private:
  runner* previous_;
};

// Starts nothing: records every request and answers with scripted results, in order, then with
// a run that started and ended with exit code 0.
class recording_runner : public runner {
 public:
  struct request {
    argument_vector argv;
    start_options options;
    bool detached = false;
  };

  start_result run_and_wait(const argument_vector& argv, const start_options& options) override;
  start_result start_detached(const argument_vector& argv, const start_options& options) override;

  void script(start_result result) { scripted_.push_back(std::move(result)); }
  const std::vector<request>& requests() const noexcept { return requests_; }

 private:
  start_result answer(const argument_vector& argv, const start_options& options, bool detached);

  std::vector<request> requests_;
  std::vector<start_result> scripted_;
  std::size_t next_scripted_ = 0;
};

// Starts through the current runner.
start_result run_and_wait(const argument_vector& argv, const start_options& options = {});
start_result start_detached(const argument_vector& argv, const start_options& options = {});

// A start that failed with the Win32 code, with the system's text of it.
start_result failed_start(win32_error code);
// A start that succeeded; the exit code when the program was waited for.
start_result started_run(std::optional<int> exit_code);

// The argument vector as one line for logs: the pieces joined by blanks, nothing quoted.
std::string display_command_line(std::span<const std::string> argv);
// The same with the value of every option named `secret_option` (in any letter case, written with
// "--", "-" or "/", its value in the next argument or after "=") shown as "****", so a password
// given on the command line never reaches a log. argv[0] is the program and never an option.
std::string display_command_line_masked(std::span<const std::string> argv, std::string_view secret_option);

// --- Program search -----------------------------------------------------------------------------
// Finds a program by name: in each of the folders in order, then in each folder of the PATH. The
// current folder is searched only where a list names it ("."); empty entries are skipped. A name
// holding a "/" is a path: it is the result when it names a program. In each folder the name is
// tried as written, then - when it ends in one of the extensions (letter case ignored) - without
// it, else with each extension added. Only an executable regular file counts. The result is
// absolute.
std::optional<std::filesystem::path> find_program(std::string_view name,
                                                  std::span<const std::filesystem::path> folders = {},
                                                  std::span<const std::string> extensions = {});

// The files that this program's starter shared with it (start_options::shared_files), by their
// descriptors, each still open here; empty when none were shared.
std::vector<int> files_shared_by_starter();

// --- Processes by number -----------------------------------------------------------------------
// The number the system knows this process by.
int current_process_id();
// Whether a process of that number runs on this machine, whoever owns it. Numbers are used again
// once a process has ended, so "true" may also mean a later process of the same number.
bool process_exists(int id);

// --- What waited-for programs cost ------------------------------------------------------------

// The page faults (minor and major) of every program this process has started and waited for,
// with those of the programs they waited for in turn: the difference around one run is its own.
long waited_page_faults();
// Their processor time, user and system, in seconds.
double waited_processor_seconds();
// The peak resident memory of the largest of them, in kB.
long waited_peak_memory_kb();

// --- Where the running code lives ---------------------------------------------------------------
std::filesystem::path program_path();
std::filesystem::path program_folder();
// The file of the loaded program or shared library that holds the address; nothing when no
// loaded file holds it.
std::optional<std::filesystem::path> module_path(const void* address);

}  // namespace platform::process
