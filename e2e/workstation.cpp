/*
 * Sets up one workstation under a root folder and runs its programs there. The constructor creates
 * the export, shapes, exchange and install folders, builds the Quillmark database, copies the
 * deliverables and writes the registry, so every later run finds an installation. Each run starts
 * a program from the install folder with environment variables that point at these folders, adds
 * its own variables after them, and sends standard error into a messages file. The camhost calls
 * also name a knowledge base and a report file, and return the report with the messages. The free
 * helpers write scripts, quote for the shell, read reports and wait on conditions.
 */
#include "e2e/workstation.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "data/quillmark/quillmark_builder.h"
#include "platform/process/tests/test_support.h"

namespace e2e {
namespace {

using platform::process::test_support::read_file;
using platform::process::test_support::with_variables;

// Truncates, so an earlier file's content never shows through; a stream that fails to open or to
// write throws, naming the file.
void write_text(const fs::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

// clang-format off
const std::vector<std::string> document_setup = {"--setup",    "ProgramName",           "Housing, operation 30",
                                                  "--setup",    "ProgramNumber",         "4711",
                                                  "--setup",    "CustomSettingStr2",     "DMU 50",
                                                  "--setup",    "CustomSetting10",       "1",
                                                  "--setup",    "CustomSettingStr3",     "cam",
                                                  "--property", "KBM_StandardName",      "Quillmark CC",
                                                  "--property", "KBM_PartMaterialConditionName",
                                                  "hardened and tempered {1.7225}"};
// clang-format on

fs::path install_picker_script(const fs::path& folder, const std::string& body) {
  // Creates the folder first, because a session's install folder need not exist yet.
  fs::create_directories(folder);
  const fs::path script = folder / "QM-ToolExport";
  write_text(script, "#!/bin/sh\n" + body);
  // Replaces all permission bits with the owner's read, write and execute, so the shebang script
  // can be started as the picker.
  fs::permissions(script, fs::perms::owner_all);
  return script;
}

// Wraps the text in single quotes, and closes, escapes and reopens around each single quote:
// "it's" becomes 'it'\''s'.
std::string shell_quoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) {
    if (c == '\'') quoted += "'\\''";
    else quoted += c;
  }
  quoted += '\'';
  return quoted;
}

std::vector<std::string> cutter_materials(const std::string& report) {
  std::vector<std::string> names;
  // Takes the second quoted field of each cutter-material row, in report order: tblCutterMaterial:
  // "3" "1001" yields "1001".
  const std::regex row(R"re(tblCutterMaterial: "[0-9]+" "([^"]*)")re");
  for (std::sregex_iterator it(report.begin(), report.end(), row), end; it != end; ++it) names.push_back((*it)[1]);
  return names;
}

// Polls every 10 ms and asks the condition once more after the deadline, so a condition that turns
// true during the last sleep still counts.
bool comes_true_within(std::chrono::seconds limit, const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!condition() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return condition();
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // Drops the carriage return of a CRLF line, so "a\r\nb" gives {"a", "b"}; a final newline adds
    // no empty line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::size_t count_of(const std::string& text, const std::string& what) {
  std::size_t count = 0;
  // Resumes after the whole match, so matches never overlap: "aaaa" holds "aa" twice.
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++count;
  return count;
}

void expect_in(const std::string& text, const std::vector<std::string>& parts) {
  for (const auto& part : parts) EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
}

// The order matters: the database and the copies need the folders, and the registry step runs
// qm-reg and qm-regsvr from the install folder.
workstation::workstation(std::string folder_name) : folder_name_(std::move(folder_name)) {
  for (const fs::path& folder : {exported(), shapes(), exchange(), install()}) fs::create_directories(folder);
  data::build_quillmark(database());
  install_programs();
  put_registry();
}

void workstation::install_programs() const {
  // The deliverables with the files beside them, as an installation holds them.
  for (const auto& entry : fs::directory_iterator(QM_BIN_DIR))
    if (entry.is_regular_file()) fs::copy_file(entry.path(), install() / entry.path().filename());
  // The loop above copies only regular files, so the Bitmaps folder is copied on its own, with
  // everything below it.
  fs::copy(fs::path(QM_BIN_DIR) / "Bitmaps", install() / "Bitmaps", fs::copy_options::recursive);
  // The picker exports demo machine 1 ("DMU 50") when the add-in starts it, and the tool-list
  // import confirms a complete list by itself: nobody sits at this workstation.
  write_text(install() / "QM-ToolExport.cfg", "PortName=QM-Esprit-Interface\nMachine=1\n");
  write_text(install() / "QM-MakeList.cfg", "QuillmarkUserName=admin\nQuillmarkUserPass=\nQuietMode=TRUE\n");
}

void workstation::put_registry() const {
  const auto set = [&](const std::string& key, const std::string& name, const std::string& value) {
    // Runs through run(), so QM_REGISTRY_DIR in options() keeps the keys under this workstation's
    // root; a tool that fails to start or exits non-zero throws.
    const auto result = run("qm-reg", {"set", "HKCU", key, name, "REG_SZ", value});
    if (!result.started || result.exit_code != 0) throw std::runtime_error("qm-reg cannot set " + name);
  };
  set("Software\\Harlund\\Quillmark", "QMAppPath", database().string() + "/");
  set("Software\\Harlund\\Quillmark", "QMDataPath", (database() / "QMData.mdb").string());
  set("Software\\Harlund\\QM-Esprit", "ShapeAppPath", (install() / "QMxTShape").string());
  // Each library is registered silently with /s, and a failure throws, so no test runs against a
  // half-registered installation.
  for (const char* library : {"libQMEsprit.so", "libQMEspritGetShape.so"}) {
    const auto result = run("qm-regsvr", {"/s", (install() / library).string()});
    if (!result.started || result.exit_code != 0) throw std::runtime_error(std::string("cannot register ") + library);
  }
}

platform::process::start_options workstation::options() const {
  // clang-format off
  auto variables = std::vector<std::pair<std::string, std::string>>{
      {"QM_REGISTRY_DIR", (root() / "registry").string()},
      {"QM_HEADLESS", "1"},
      {"QMEspritExportPath", exported().string()},
      {"QMEspritUserModelsPath", shapes().string()},
      {"QMEspritInstallPath", install().string() + "/"},
      {"QMMakeListPath", exchange().string()}};
  // clang-format on
  variables.insert(variables.end(), variables_.begin(), variables_.end());  // later ones replace earlier ones
  return with_variables(std::move(variables));
}

// Kept in order and added after the defaults in options(), so a value set here reaches every
// program this workstation starts.
void workstation::set_variable(const std::string& name, const std::string& value) {
  variables_.emplace_back(name, value);
}

platform::process::start_result workstation::run(const std::string& program, std::vector<std::string> arguments) const {
  arguments.insert(arguments.begin(), (install() / program).string());  // an absolute path stays as it is
  return platform::process::run_and_wait(arguments, options());
}

// Every call through here shares one messages file, so concurrent runs should use camhost_session,
// which names a file per session.
answered_run workstation::run_answered(const std::string& program, std::vector<std::string> arguments,
                                       const std::vector<std::pair<std::string, std::string>>& variables) const {
  return run_answered_into(root_.path() / "messages.txt", program, std::move(arguments), variables);
}

answered_run workstation::run_answered_into(const fs::path& messages, const std::string& program,
                                            std::vector<std::string> arguments,
                                            const std::vector<std::pair<std::string, std::string>>& variables) const {
  arguments.insert(arguments.begin(), (install() / program).string());  // an absolute path stays as it is
  auto with_variables = options();
  // The caller's variables go after the workstation's, so under the rule noted in options() they
  // win, as a test's fault variables must.
  with_variables.environment.insert(with_variables.environment.end(), variables.begin(), variables.end());
  const auto result = platform::process::run_and_wait(
      platform::process::test_support::with_standard_error_into(messages, arguments), with_variables);
  if (!result.started) throw std::runtime_error("cannot start " + program + ": " + result.error_text);
  // A run that gives no exit code reports -1.
  return {result.exit_code.value_or(-1), read_file(messages)};
}

// Passes only the workstation's own environment; there are no per-call variables here.
platform::process::test_support::size_limited_run workstation::run_with_file_size_limit(
    std::size_t bytes, const std::string& program, std::vector<std::string> arguments) const {
  arguments.insert(arguments.begin(), (install() / program).string());
  return platform::process::test_support::run_program_with_file_size_limit(bytes, std::move(arguments),
                                                                           options().environment);
}

run_result workstation::tool_from_quillmark(const std::string& session, const std::string& machine_type) const {
  // Points the add-in at "install <session>", the folder where a test's install_picker_script puts
  // that session's picker, with the trailing slash the default install path also has.
  return camhost_session(session, {"--new", "mm", machine_type, "--connect", "--command", "Tool from Quillmark"},
                         {{"QMEspritInstallPath", (root() / ("install " + session)).string() + "/"}});
}

run_result workstation::camhost(std::vector<std::string> actions) const {
  return camhost_with(knowledge_base(), root() / "report.txt", root_.path() / "messages.txt", std::move(actions), {});
}

// Each session gets its own report and messages file, so roads run at the same time do not
// overwrite each other's output.
run_result workstation::camhost_session(const std::string& session, std::vector<std::string> actions,
                                        const std::vector<std::pair<std::string, std::string>>& variables) const {
  return camhost_with(knowledge_base(session), root() / ("report " + session + ".txt"),
                      root_.path() / ("messages " + session + ".txt"), std::move(actions), variables);
}

run_result workstation::camhost_with(const fs::path& knowledge_base, const fs::path& report, const fs::path& messages,
                                     std::vector<std::string> actions,
                                     const std::vector<std::pair<std::string, std::string>>& variables) const {
  // Removes the report first, so what is read back comes from this run and not from an earlier
  // one.
  fs::remove(report);
  actions.insert(actions.begin(), {"--kb", knowledge_base.string()});
  actions.insert(actions.end(), {"--report", report.string()});
  const auto result = run_answered_into(messages, "camhost", std::move(actions), variables);
  return {result.exit_code, read_file(report), result.messages};
}

std::vector<std::string> workstation::quillmark_rows(const std::string& sql) const {
  // The connection and the statement end with the call, however it ends.
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(nullptr, sqlite3_close);
  sqlite3* opened = nullptr;
  const int open = sqlite3_open_v2((database() / "QMData.mdb").c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
  // The handle is taken even when opening fails, so sqlite3_errmsg can describe the failure and
  // the handle is still closed.
  db.reset(opened);
  if (open != SQLITE_OK)
    throw std::runtime_error("cannot open the Quillmark back-end: " + std::string(sqlite3_errmsg(db.get())));
  sqlite3_stmt* prepared = nullptr;
  if (sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &prepared, nullptr) != SQLITE_OK)
    throw std::runtime_error(std::string(sqlite3_errmsg(db.get())) + ": " + sql);
  std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepared, sqlite3_finalize);
  std::vector<std::string> rows;
  int step = SQLITE_OK;
  while ((step = sqlite3_step(statement.get())) == SQLITE_ROW) {
    std::string row;
    for (int c = 0; c < sqlite3_column_count(statement.get()); ++c) {
      if (c > 0) row += '|';
      const unsigned char* text = sqlite3_column_text(statement.get(), c);
      // Columns are joined with '|' and SQL NULL is written as NULL: a row of 1, NULL and x reads
      // "1|NULL|x".
      row += text ? reinterpret_cast<const char*>(text) : "NULL";
    }
    rows.push_back(row);
  }
  // Any end of the step loop other than SQLITE_DONE is an error, not an empty result, and throws
  // with the statement's text.
  if (step != SQLITE_DONE) throw std::runtime_error(std::string(sqlite3_errmsg(db.get())) + ": " + sql);
  return rows;
}

}  // namespace e2e
