#include "e2e/workstation.h"

#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "data/quillmark/quillmark_builder.h"

namespace qm::e2e {
namespace {

void write_text(const fs::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

std::string read_text(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

workstation::workstation() {
  for (const fs::path& folder : {exported(), shapes(), exchange(), install()}) fs::create_directories(folder);
  qm::data::build_quillmark(database());
  install_programs();
  put_registry();
}

void workstation::install_programs() const {
  // The deliverables with the files beside them, as an installation holds them.
  for (const auto& entry : fs::directory_iterator(QM_BIN_DIR))
    if (entry.is_regular_file()) fs::copy_file(entry.path(), install() / entry.path().filename());
  fs::copy(fs::path(QM_BIN_DIR) / "Bitmaps", install() / "Bitmaps", fs::copy_options::recursive);
  // The picker exports demo machine 1 ("DMU 50") when the add-in starts it, and the tool-list
  // import confirms a complete list by itself: nobody sits at this workstation.
  write_text(install() / "QM-ToolExport.cfg", "PortName=QM-Esprit-Interface\nMachine=1\n");
  write_text(install() / "QM-MakeList.cfg", "QuillmarkUserName=admin\nQuillmarkUserPass=\nQuietMode=TRUE\n");
}

void workstation::put_registry() const {
  const auto set = [&](const std::string& key, const std::string& name, const std::string& value) {
    const auto result = run("qm-reg", {"set", "HKCU", key, name, "REG_SZ", value});
    if (!result.started || result.exit_code != 0) throw std::runtime_error("qm-reg cannot set " + name);
  };
  set("Software\\Harlund\\Quillmark", "QMAppPath", database().string() + "/");
  set("Software\\Harlund\\Quillmark", "QMDataPath", (database() / "QMData.mdb").string());
  set("Software\\Harlund\\QM-Esprit", "ShapeAppPath", (install() / "QMxTShape").string());
  for (const char* library : {"libQMEsprit.so", "libQMEspritGetShape.so"}) {
    const auto result = run("qm-regsvr", {"/s", (install() / library).string()});
    if (!result.started || result.exit_code != 0) throw std::runtime_error(std::string("cannot register ") + library);
  }
}

platform::process::start_options workstation::options() const {
  platform::process::start_options options;
  options.environment = {{"QM_REGISTRY_DIR", (root() / "registry").string()},
                         {"QM_HEADLESS", "1"},
                         {"QMEspritExportPath", exported().string()},
                         {"QMEspritUserModelsPath", shapes().string()},
                         {"QMEspritInstallPath", install().string() + "/"},
                         {"QMMakeListPath", exchange().string()}};
  return options;
}

platform::process::start_result workstation::run(const std::string& program, std::vector<std::string> arguments) const {
  arguments.insert(arguments.begin(), (install() / program).string());  // an absolute path stays as it is
  return platform::process::run_and_wait(arguments, options());
}

run_result workstation::camhost(std::vector<std::string> actions) const {
  const fs::path report = root() / "report.txt";
  fs::remove(report);
  actions.insert(actions.begin(), {"--kb", knowledge_base().string()});
  actions.insert(actions.end(), {"--report", report.string()});
  const auto result = run("camhost", std::move(actions));
  return {result.exit_code.value_or(-1), read_text(report)};
}

std::vector<std::string> workstation::quillmark_rows(const std::string& sql) const {
  sqlite3* db = nullptr;
  std::vector<std::string> rows;
  if (sqlite3_open_v2((database() / "QMData.mdb").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
      while (sqlite3_step(statement) == SQLITE_ROW) {
        std::string row;
        for (int c = 0; c < sqlite3_column_count(statement); ++c) {
          if (c > 0) row += '|';
          const unsigned char* text = sqlite3_column_text(statement, c);
          row += text ? reinterpret_cast<const char*>(text) : "NULL";
        }
        rows.push_back(row);
      }
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  if (rows.empty() && sqlite3_complete(sql.c_str()) == 0) throw std::runtime_error("not a statement: " + sql);
  return rows;
}

}  // namespace qm::e2e
