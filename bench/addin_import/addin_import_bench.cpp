// "Tool from Quillmark" on large tool files: imports a tool file of N tools into an empty host
// document (N new tools), imports it again (N updates), and imports a file whose tools all leave
// their number to the free-number search; prints the microseconds per tool of each, for N/10 and N
// tools. Per-tool times that stay the same as N grows show that the import costs linear time: the
// look-up of a row's tool and the free-number search go through indexes made once per run.
// Shapes are off (no shape loader); the picker is a stand-in that puts the file in place.
// Usage: addin_import_bench [tools, default 10000]
// Exits with 1 when the document does not hold each tool once with its number, or a message shows.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "addin/import/import_tools.h"
#include "addin/tests/addin_test_support.h"
#include "platform/environment/environment.h"
#include "platform/process/process.h"
#include "platform/text/text.h"

namespace {

namespace fs = std::filesystem;
using clock_type = std::chrono::steady_clock;

// A tool row as the export program writes it (the demo drill), 127 values each followed by ";";
// the first four come from the tool.
const std::wstring row_tail =
    L"71;1001;-1;1;;2;;;;;;TiAlN;R;;;1;Drill D8.5 carbide - HSK63 WD 8.5x43 - Stock;8.5;;36;;;0;2;;;;43;;;;;;8;63;"
    L"160.5;;1;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;0;;116;;;;;;;;;DMU 50;0;;TiAlN;;;;;0;0;0;1;0;43;0;"
    L"0;4.3;0;2;43;0;4;0;8;;0;";

std::wstring tool_id(int i) { return L"Bench drill " + std::to_wstring(i) + L" #" + std::to_wstring(100000 + i); }

// The tool file: every tool numbered, or every number left to the search.
std::string tool_file(int tools, bool numbered) {
  std::string bytes = "*------- Quillmark-ESPRIT-Interface File -------\r\nFileVersion: 2.0\r\n";
  for (int i = 0; i < tools; ++i)
    bytes += platform::text::wide_to_ansi(L"1;155;" + tool_id(i) + L";" + (numbered ? std::to_wstring(i + 1) : L"0") +
                                          L";" + row_tail) +
             "\r\n";
  return bytes;
}

// The picker: puts the prepared tool file and an empty cutting-data file into the export folder.
class picker_standin final : public platform::process::runner {
 public:
  explicit picker_standin(fs::path folder) : folder_(std::move(folder)) {}
  std::string tool_file;
  platform::process::start_result run_and_wait(const platform::process::argument_vector&,
                                               const platform::process::start_options&) override {
    std::ofstream(folder_ / "QM-Esprit-Export.csv", std::ios::binary) << tool_file;
    std::ofstream(folder_ / "QM-Esprit-KB-Integration.csv", std::ios::binary) << "* Standard\r\n";
    platform::process::start_result result;
    result.started = true;
    result.exit_code = 0;
    return result;
  }
  platform::process::start_result start_detached(const platform::process::argument_vector&,
                                                 const platform::process::start_options&) override {
    return {};
  }

 private:
  fs::path folder_;
};

struct bench_environment : qmaddin::testing::addin_environment {
  bench_environment() {
    for (const char* name : {"export", "install", "models"}) fs::create_directories(host_.folder() / name);
    namespace env = platform::environment;
    env::set_variable(std::string_view("QMEspritExportPath"), (host_.folder() / "export").string());
    env::set_variable(std::string_view("QMEspritInstallPath"), (host_.folder() / "install").string() + "/");
    env::set_variable(std::string_view("QMEspritUserModelsPath"), (host_.folder() / "models").string());
  }
  using addin_environment::boxes_;
  using addin_environment::host_;
  using addin_environment::state_;
};

// Imports the file and gives the microseconds per tool.
double import_micros(bench_environment& bench, picker_standin& picker, std::string file, int tools) {
  picker.tool_file = std::move(file);
  const auto start = clock_type::now();
  qmaddin::ImportTools(bench.state_);
  return std::chrono::duration<double, std::micro>(clock_type::now() - start).count() / tools;
}

// Each tool of the file once, with number `i + 1` (the search gives the same numbers in order).
bool every_tool_once(bench_environment& bench, int tools) {
  const auto collection = bench.host_.document()->Tools();
  if (collection->Count() != tools) return false;
  for (int i = 0; i < tools; i += std::max(1, tools / 50))
    if (collection->Item(platform::_variant_t(tool_id(i)))->Number() != i + 1) return false;
  return true;
}

bool run(int tools) {
  bench_environment bench;
  picker_standin picker(bench.host_.folder() / "export");
  platform::process::runner_override scope(picker);

  bench.host_.new_document(host::unit_metric, host::machine_mill);
  const double fresh = import_micros(bench, picker, tool_file(tools, true), tools);
  bool good = every_tool_once(bench, tools);
  const double again = import_micros(bench, picker, tool_file(tools, true), tools);
  good = good && every_tool_once(bench, tools);
  bench.host_.new_document(host::unit_metric, host::machine_mill);
  const double searched = import_micros(bench, picker, tool_file(tools, false), tools);
  good = good && every_tool_once(bench, tools) && bench.boxes_.requests().empty();

  std::printf("%7d tools: new %7.1f us, again %7.1f us, numbers searched %7.1f us per tool\n", tools, fresh, again,
              searched);
  if (!good) std::printf("the document does not hold every tool once with its number, or a message showed\n");
  return good;
}

}  // namespace

int main(int argc, char** argv) {
  const int tools = argc > 1 ? std::atoi(argv[1]) : 10000;
  if (tools < 10) {
    std::fprintf(stderr, "usage: addin_import_bench [tools, at least 10]\n");
    return 2;
  }
  const bool good = run(tools / 10) && run(tools);
  return good ? 0 : 1;
}
