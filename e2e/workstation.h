#pragma once
// A workstation on which both roads run, as a user's machine has them, in a folder named as a shop
// names its own (blanks, umlauts, "Ø"): a fresh demo Quillmark database found through the
// registry, the deliverables installed in a folder of their own (the picker set to export demo
// machine 1, the tool-list import in quiet mode), the add-in and the shape loader registered for
// the host, and the folders the programs meet in named by the variables the host is started with.
// Every program runs headless, on a registry of the workstation's own.
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/process/process.h"
#include "platform/process/tests/size_limited_program.h"
#include "platform/testing/temp_folder.h"

namespace e2e {

namespace fs = std::filesystem;

struct run_result {
  int exit_code = -1;
  std::string report;    // what camhost --report wrote
  std::string messages;  // its failures and message boxes (standard error)
};

// A program's run with what it wrote to standard error: its failures and, headless, its message
// boxes.
struct answered_run {
  int exit_code = -1;
  std::string messages;
};

class workstation {
 public:
  // The workstation in a folder of that name ("/" separates folders) below a temporary folder.
  explicit workstation(std::string folder_name =
                           "Werkstatt Fr\xC3\xA4ser Gr\xC3\xB6\xC3\x9F"
                           "e \xC3\x98 12");

  // camhost of the installation with the actions, the knowledge base and --report.
  run_result camhost(std::vector<std::string> actions) const;
  // The same as one of several host sessions that run at once: its knowledge base, report and
  // messages under the session's name, and variables of its own.
  run_result camhost_session(const std::string& session, std::vector<std::string> actions,
                             const std::vector<std::pair<std::string, std::string>>& variables) const;
  // "Tool from Quillmark" in a new document of the machine type ("mill", "lathe") as a host session
  // whose installation folder is "install <session>" beside the workstation's (a picker stand-in).
  run_result tool_from_quillmark(const std::string& session, const std::string& machine_type) const;
  // A program of the installation (or any program by its absolute path) with its arguments.
  platform::process::start_result run(const std::string& program, std::vector<std::string> arguments) const;
  // The same, with what the program wrote to standard error.
  answered_run run_answered(const std::string& program, std::vector<std::string> arguments,
                            const std::vector<std::pair<std::string, std::string>>& variables = {}) const;
  // The same, its files unable to grow beyond `bytes` (ulimit -f), and SIGXFSZ at its default.
  platform::process::test_support::size_limited_run run_with_file_size_limit(std::size_t bytes,
                                                                             const std::string& program,
                                                                             std::vector<std::string> arguments) const;
  // A variable for every program started from now on (LANG, or a folder to try).
  void set_variable(const std::string& name, const std::string& value);

  fs::path root() const { return root_.path() / folder_name_; }
  fs::path database() const { return root() / "quillmark"; }
  fs::path install() const { return root() / "install"; }
  fs::path exported() const { return root() / "export"; }
  fs::path shapes() const { return root() / "shapes"; }
  fs::path exchange() const { return root() / "exchange"; }
  fs::path knowledge_base() const { return root() / "KnowledgeBase.db"; }
  fs::path knowledge_base(const std::string& session) const { return root() / ("KnowledgeBase " + session + ".db"); }

  // Rows of a query on the database's back-end, each row's values joined by "|".
  std::vector<std::string> quillmark_rows(const std::string& sql) const;

 private:
  void install_programs() const;
  run_result camhost_with(const fs::path& knowledge_base, const fs::path& report, const fs::path& messages,
                          std::vector<std::string> actions,
                          const std::vector<std::pair<std::string, std::string>>& variables) const;
  answered_run run_answered_into(const fs::path& messages, const std::string& program,
                                 std::vector<std::string> arguments,
                                 const std::vector<std::pair<std::string, std::string>>& variables) const;
  void put_registry() const;
  platform::process::start_options options() const;

  platform::test_support::temp_folder root_;
  std::string folder_name_;
  std::vector<std::pair<std::string, std::string>> variables_;
};

// A shell script standing in for the picker of an installation of its own, in `folder`: the add-in
// starts "QM-ToolExport" from the folder that QMEspritInstallPath names. Returns the script.
fs::path install_picker_script(const fs::path& folder, const std::string& body);
// The text in single quotes, for the shell.
std::string shell_quoted(const std::string& text);
// The names of the knowledge base's cutter materials in the host's report: the numbers of the
// tools whose cutting data came in.
std::vector<std::string> cutter_materials(const std::string& report);

// Whether the condition holds, or comes to hold within the limit (asked every 10 ms).
bool comes_true_within(std::chrono::seconds limit, const std::function<bool()>& condition);

std::vector<std::string> lines_of(const std::string& text);
// How often the text holds `what`.
std::size_t count_of(const std::string& text, const std::string& what);
// A test failure for each part that the text does not hold, with the text.
void expect_in(const std::string& text, const std::vector<std::string>& parts);

// What a person sets at the host before the roads: the machine setup the list's header comes from
// and the knowledge base's material of the document.
extern const std::vector<std::string> document_setup;

}  // namespace e2e
