// "Tool from Quillmark" on large tool files: imports a tool file of N tools into an empty host
// document (N new tools), imports it again (N updates), and imports a file whose tools all leave
// their number to the free-number search; prints the microseconds per tool of each, for N/10 and N
// tools. Per-tool times that stay the same as N grows show that the import costs linear time: the
// look-up of a row's tool and the free-number search go through indexes made once per run.
// Shapes are off (no shape loader); the picker is the tests' stand-in that puts the file in place.
// Usage: addin_import_bench [tools, default 10000]
// Exits with 1 when the document does not hold each tool once with its number, or a message shows.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "addin/import/import_tools.h"
#include "addin/import/tests/import_test_support.h"
#include "bench/common/addin_bench_environment.h"
#include "bench/common/small_then_large.h"
#include "platform/environment/environment.h"
#include "platform/file/path_text.h"
#include "platform/process/process.h"

namespace {

namespace fs = std::filesystem;
using clock_type = std::chrono::steady_clock;
using addin::testing::picker_standin;

std::wstring tool_id(int i) { return L"Bench drill " + std::to_wstring(i) + L" #" + std::to_wstring(100000 + i); }

// The tool file of the demo drill under new ToolIDs: every tool numbered, or every number left to
// the search.
std::string tool_file(int tools, bool numbered) {
  std::vector<addin::testing::tool_row> rows;
  rows.reserve(tools);
  for (int i = 0; i < tools; ++i)
    rows.push_back(
        addin::testing::tool_row::drill().set(2, tool_id(i)).set(3, numbered ? std::to_wstring(i + 1) : L"0"));
  return addin::testing::tool_file_bytes(rows);
}

// The add-in's environment with the import's three folders in their variables.
struct bench_environment : bench::addin_bench_environment {
  bench_environment() {
    for (const char* name : {"export", "install", "models"}) fs::create_directories(host_.folder() / name);
    namespace env = platform::environment;
    using platform::file::path_to_text;
    env::set_variable(std::wstring_view(L"QMEspritExportPath"), path_to_text(host_.folder() / "export"));
    env::set_variable(std::wstring_view(L"QMEspritInstallPath"), path_to_text(host_.folder() / "install") + L"/");
    env::set_variable(std::wstring_view(L"QMEspritUserModelsPath"), path_to_text(host_.folder() / "models"));
  }
};

// Imports the file and gives the microseconds per tool.
double import_micros(bench_environment& bench, picker_standin& picker, std::string file, int tools) {
  picker.will_write(std::move(file));
  const auto start = clock_type::now();
  addin::ImportTools(bench.state_);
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
  return bench::run_small_then_large(argc, argv, "addin_import_bench", "tools", 10000, run);
}
