// The export of all tools of one machine, against a baseline. For each size a database with the
// demo data and that many synthetic tools (three parts and four cutting-data records each, all on
// machine 1) is built; then, each in a process of its own so that its peak memory is its own:
// - export: QM-Esprit-Interface's export run (mode /M 1, shapes skipped, no log) writing the two
//   files;
// - baseline: the run's queries (tools, components in both orders, cutting data) translated once
//   and run straight through SQLite on the back-end, every row written as raw CSV.
// Each is run three times and the fastest run counts (the least disturbed by the machine).
// Prints the time, the tools per second and the peak memory of each, the ratio export / baseline
// (aim: at most 3) and how the export time grows from the first size to the last (aim: 10,000
// tools cost at most 11 times what 1,000 cost).
// Usage: export_bench [tools ...]   (default 1000 10000)
// Exits with 1 when a run fails or does not read every tool.
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/quillmark/quillmark_builder.h"
#include "export/frame/app_settings.h"
#include "export/frame/export_queries.h"
#include "export/frame/export_run.h"
#include "export/frame/logs.h"
#include "platform/com/com_error.h"
#include "platform/db/jet_sql.h"
#include "platform/process/process.h"
#include "platform/testing/temp_folder.h"
#include "platform/text/text.h"

namespace {

namespace fs = std::filesystem;

constexpr long machine = 1;
constexpr int demo_tools_of_machine = 4;

struct measurement {
  double seconds = 0;
  long peak_kb = 0;
  long tools = 0;
};

// The process's peak resident memory so far (VmHWM), in kB.
long peak_memory_kb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
  return 0;
}

qmesprit::app_settings machine_export(const fs::path& database, const fs::path& out) {
  qmesprit::app_settings settings;
  settings.mode = qmesprit::mode_machine;
  settings.number = machine;
  settings.database_path = database / "Quillmark.mde";
  settings.workgroup_path = database / "system.mdw";
  settings.export_file_path = out / "QM-Esprit-Export.csv";
  settings.kb_file_path = out / "QM-Esprit-KB-Integration.csv";
  settings.skip_shape_gen = true;
  return settings;
}

measurement measure_export(const fs::path& database, const fs::path& out) {
  qmesprit::discard_logs();  // a run without a log, as the program runs without /log
  qmesprit::app_settings settings = machine_export(database, out);
  const auto started = std::chrono::steady_clock::now();
  qmesprit::run_export(settings);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
  if (settings.export_status != qmesprit::status_completed)
    throw std::runtime_error("the export failed: " + platform::text::wide_to_utf8(settings.error_text));
  return {took.count(), peak_memory_kb(), settings.tool_count};
}

struct sqlite_closer {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct statement_finalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

// Runs the query with the machine bound and writes every row as raw CSV; returns the distinct
// tool numbers of the first column when asked for.
long dump_query(sqlite3* db, const std::wstring& jet_sql, const fs::path& file, bool count_tools) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, platform::db::translate_jet_sql(jet_sql).c_str(), -1, &raw, nullptr) != SQLITE_OK)
    throw std::runtime_error(std::string("baseline query: ") + sqlite3_errmsg(db));
  const std::unique_ptr<sqlite3_stmt, statement_finalizer> statement(raw);
  sqlite3_bind_int64(raw, 1, machine);
  std::ofstream out(file, std::ios::binary);
  const int columns = sqlite3_column_count(raw);
  long tools = 0;
  sqlite3_int64 previous = -1;
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(raw)) == SQLITE_ROW) {
    for (int c = 0; c < columns; ++c) {
      if (const unsigned char* text = sqlite3_column_text(raw, c)) out << reinterpret_cast<const char*>(text);
      out << ';';
    }
    out << "\r\n";
    const sqlite3_int64 tool = sqlite3_column_int64(raw, 0);
    if (count_tools && tool != previous) ++tools;
    previous = tool;
  }
  if (step != SQLITE_DONE) throw std::runtime_error(std::string("baseline step: ") + sqlite3_errmsg(db));
  return tools;
}

measurement measure_baseline(const fs::path& database, const fs::path& out) {
  qmesprit::app_settings settings = machine_export(database, out);
  settings.frontend_version = settings.backend_version = L"5.12";  // every optional column, as the demo's
  const auto started = std::chrono::steady_clock::now();
  sqlite3* raw = nullptr;
  if (sqlite3_open_v2((database / "QMData.mdb").c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
    throw std::runtime_error("cannot open the back-end");
  const std::unique_ptr<sqlite3, sqlite_closer> db(raw);
  const long tools = dump_query(raw, qmesprit::tool_query_sql(settings), out / "tools.csv", true);
  dump_query(raw, qmesprit::parts_query_sql(settings, true), out / "parts-down.csv", false);
  dump_query(raw, qmesprit::parts_query_sql(settings, false), out / "parts-up.csv", false);
  dump_query(raw, qmesprit::cutdata_query_sql(settings), out / "cutting-data.csv", false);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
  return {took.count(), peak_memory_kb(), tools};
}

// --measure export|baseline <database> <output> <result file>: one measurement in this process.
int measure(const std::string& kind, const fs::path& database, const fs::path& out, const fs::path& result) {
  fs::create_directories(out);
  const measurement m = kind == "export" ? measure_export(database, out) : measure_baseline(database, out);
  std::ofstream(result) << m.seconds << ' ' << m.peak_kb << ' ' << m.tools << '\n';
  return 0;
}

constexpr int rounds = 3;

// Runs one measurement in a process of its own, on a fresh copy of the database (the export
// writes its transfer marks into it).
measurement measure_in_child(const std::string& kind, const fs::path& database, const fs::path& work) {
  const fs::path copy = work / (kind + "-db");
  fs::remove_all(copy);
  fs::create_directories(copy);
  for (const auto& file : fs::directory_iterator(database)) fs::copy_file(file.path(), copy / file.path().filename());
  const fs::path result = work / (kind + ".result");
  const auto run = platform::process::run_and_wait({platform::process::program_path().string(), "--measure", kind,
                                                    copy.string(), (work / kind).string(), result.string()});
  if (!run.started || run.exit_code != 0) throw std::runtime_error("the " + kind + " measurement failed");
  measurement m;
  std::ifstream(result) >> m.seconds >> m.peak_kb >> m.tools;
  return m;
}

measurement fastest_of_rounds(const std::string& kind, const fs::path& database, const fs::path& work) {
  measurement best = measure_in_child(kind, database, work);
  for (int round = 1; round < rounds; ++round) {
    const measurement m = measure_in_child(kind, database, work);
    if (m.seconds < best.seconds) best = m;
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc == 6 && std::string(argv[1]) == "--measure") return measure(argv[2], argv[3], argv[4], argv[5]);

    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty()) sizes = {1000, 10000};
    for (int size : sizes)
      if (size <= 0) {
        std::fprintf(stderr, "usage: export_bench [tools ...]\n");
        return 2;
      }

    platform::test_support::temp_folder folder;
    std::printf("%8s  %10s %10s %9s  %11s %9s  %6s\n", "tools", "export s", "tools/s", "peak MB", "baseline s",
                "peak MB", "ratio");
    std::vector<double> export_seconds;
    for (int size : sizes) {
      const fs::path work = folder.path() / std::to_string(size);
      const fs::path database = work / "db";
      const auto files = data::build_quillmark(database);
      data::add_synthetic_tools(files.back_end, size);

      const measurement baseline = fastest_of_rounds("baseline", database, work);
      const measurement exported = fastest_of_rounds("export", database, work);
      const long expected = size + demo_tools_of_machine;
      if (exported.tools != expected || baseline.tools != expected) {
        std::fprintf(stderr, "%d tools: the export read %ld, the baseline %ld, of %ld\n", size, exported.tools,
                     baseline.tools, expected);
        return 1;
      }
      std::printf("%8ld  %10.3f %10.0f %9.1f  %11.3f %9.1f  %6.2f\n", expected, exported.seconds,
                  expected / exported.seconds, exported.peak_kb / 1024.0, baseline.seconds, baseline.peak_kb / 1024.0,
                  exported.seconds / baseline.seconds);
      export_seconds.push_back(exported.seconds);
    }
    if (sizes.size() > 1)
      std::printf("export time of %d tools / %d tools: %.2f (aim: 11 for 10,000 / 1,000); ratio aim: at most 3\n",
                  sizes.back(), sizes.front(), export_seconds.back() / export_seconds.front());
    return 0;
  } catch (const platform::_com_error& e) {
    std::fprintf(stderr, "export_bench: %s\n", platform::text::wide_to_utf8(e.Description().value_or(L"")).c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "export_bench: %s\n", e.what());
  }
  return 1;
}
