// Shape generator speed, on a database that qm-dbgen builds (the demo data and synthetic tools).
//
// 1. A start for one tool: the export starts QMxTShape once for every tool, so what one start
//    costs above a bare process start is what matters. In each round, /bin/true, database_floor
//    (a program linked as QMxTShape is that only opens the back-end in SQLite and reads a tool: the
//    floor under any reader) and "QMxTShape /T <n> /P <folder>" for every demo tool run one after
//    the other, so all meet the same load; a start's ratios to /bin/true and to the floor are taken
//    within its round, and their medians over the rounds are shown (aim: at most 2 to /bin/true),
//    with each program's page faults and system calls (counted by strace, where it is installed)
//    per run. The same follows with the database held open by another connection, as the export
//    holds it while it starts the generator: its -wal and -shm files are there already.
//    Both programs are timed as installed, as copies in the bench's folder: a file the linker has
//    just written sits in the page cache in single pages, a copied or re-read one in large folios,
//    and in a virtual machine a start from single pages takes some 0.2x /bin/true longer.
// 2. Shapes for every tool of a list of all synthetic tools in one QMxTShape call (DXF, then .geo),
//    in ms per tool.
// 3. The export program over that list with shapes (one QMxTShape start per tool) and without
//    (/SkipShapeGen): what the shape step adds per tool, also as a ratio to /bin/true.
// Usage: shapegen_bench [tools, default 1000] [rounds, default 21]
// Exits with 1 when a run does not write the files it should.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/com/com_error.h"
#include "platform/db/dao.h"
#include "platform/file/path_text.h"
#include "platform/process/process.h"
#include "platform/registry/registry.h"
#include "platform/registry/store.h"
#include "platform/testing/temp_folder.h"
#include "platform/text/text.h"

namespace {

namespace fs = std::filesystem;
using platform::_variant_t;

constexpr int first_tool = 100000;  // where qm-dbgen numbers its tools from
constexpr int tool_list = 900;
constexpr int demo_tools[] = {1001, 1002, 1003, 1004, 2001, 2002, 2003, 2004, 2005};
constexpr double aim_ratio = 2.0;

using milliseconds = std::chrono::duration<double, std::milli>;

struct run_cost {
  milliseconds took;  // wall clock, start to end
  long page_faults;   // of the program and whatever it started and waited for
};

// Runs the program and waits.
run_cost measure(const platform::process::argument_vector& argv, const platform::process::start_options& options = {}) {
  const long faults_before = platform::process::waited_page_faults();
  const auto started = std::chrono::steady_clock::now();
  const auto result = platform::process::run_and_wait(argv, options);
  const milliseconds took = std::chrono::steady_clock::now() - started;
  if (!result.started || result.exit_code != 0)
    throw std::runtime_error(platform::process::display_command_line(argv) + " failed: " + result.error_text);
  return {took, platform::process::waited_page_faults() - faults_before};
}

milliseconds run(const platform::process::argument_vector& argv, const platform::process::start_options& options = {}) {
  return measure(argv, options).took;
}

// The system calls of one run as strace counts them (with those of its children); nothing when
// strace is not installed or the program cannot run traced (a sanitizer build's leak check stops
// under ptrace). The same run has passed untraced before, so its own failures are seen there.
// strace is looked up on PATH once, at the first call.
std::optional<long> system_calls(const platform::process::argument_vector& argv,
                                 const platform::process::start_options& options, const fs::path& scratch) {
  static const std::optional<fs::path> strace = platform::process::find_program("strace");
  if (!strace) return std::nullopt;
  const fs::path counts = scratch / "strace.txt";
  platform::process::argument_vector traced{strace->string(), "-f", "-c", "-o", counts.string()};
  traced.insert(traced.end(), argv.begin(), argv.end());
  try {
    run(traced, options);
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
  // The table ends with "100.00 <seconds> <usecs/call> <calls> [<errors>] total".
  std::ifstream in(counts);
  std::string line, last;
  while (std::getline(in, line))
    if (line.find("total") != std::string::npos) last = line;
  std::istringstream fields(last);
  std::string percent, seconds, per_call;
  long calls = 0;
  if (!(fields >> percent >> seconds >> per_call >> calls)) return std::nullopt;
  return calls;
}

std::string system_call_text(const std::optional<long>& calls) {
  return calls ? std::to_string(*calls) + " system calls" : "system calls not counted (no strace, or no run under it)";
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// One tool list (machine 1) of all synthetic tools, in their order.
void add_tool_list(const fs::path& front_end, int tools) {
  auto db = platform::dao::DBEngine().OpenDatabase(front_end);
  db->BeginTrans();
  const _variant_t list = _variant_t::of_i4(tool_list);
  db->Execute(L"INSERT INTO ToolLists (Nr, Ident, Descript, MachineNr) VALUES (?, 'BENCH', 'All synthetic tools', 1)",
              0, std::vector<_variant_t>{list});
  for (int i = 0; i < tools; ++i)
    db->Execute(L"INSERT INTO ToolList (ToolListNr, ToolNr, Pos, T) VALUES (?, ?, ?, ?)", 0,
                std::vector<_variant_t>{list, _variant_t::of_i4(first_tool + i), _variant_t::of_i4(i + 1),
                                        _variant_t::of_i4(i + 1)});
  db->CommitTrans();
}

// QMAppPath in a registry folder of its own, which the program is pointed at.
void set_app_path(const fs::path& registry, const fs::path& database_folder) {
  platform::registry::store_override scope(std::make_shared<platform::registry::file_store>(registry));
  platform::registry::key_handle key;
  platform::registry::create_key(platform::registry::hive_id::current_user, L"Software\\Harlund\\Quillmark",
                                 platform::registry::KEY_ALL_ACCESS, key);
  if (platform::registry::set_value(
          key, L"QMAppPath", platform::registry::REG_SZ,
          platform::registry::string_data(platform::file::path_to_text(database_folder) + L"/")) != 0)
    throw std::runtime_error("cannot write QMAppPath");
}

std::size_t file_count(const fs::path& folder) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

platform::process::start_options program_options(const fs::path& registry) {
  platform::process::start_options options;
  options.environment = {{"QM_REGISTRY_DIR", registry.string()}, {"QM_HEADLESS", "1"}};
  return options;
}

// The programs timed: the shape generator and the floor, as installed.
struct timed_programs {
  fs::path shape_generator;
  fs::path floor;
};

// A copy of the program in `folder`, as an installation puts it there.
fs::path installed(const fs::path& program, const fs::path& folder) {
  fs::create_directories(folder);
  const fs::path copy = folder / program.filename();
  fs::copy_file(program, copy, fs::copy_options::overwrite_existing);
  return copy;
}

// Measurement 1, one set of rounds. Returns the median start of /bin/true in ms, or a negative value when a
// shape is missing.
double compare_starts(const timed_programs& programs, const fs::path& registry, const fs::path& database,
                      const fs::path& out, int rounds) {
  fs::remove_all(out);
  fs::create_directories(out);
  const auto options = program_options(registry);
  const platform::process::argument_vector bare{"/bin/true"};
  const auto floor_of = [&](int tool) {
    return platform::process::argument_vector{programs.floor.string(), (database / "QMData.mdb").string(),
                                              std::to_string(tool)};
  };
  const auto shapes_of = [&](int tool) {
    return platform::process::argument_vector{programs.shape_generator.string(), "/T", std::to_string(tool), "/P",
                                              out.string()};
  };
  std::vector<double> bare_ms, floor_ms, floor_to_bare, shape_to_bare, shape_to_floor;
  std::vector<std::vector<double>> shape_ms(std::size(demo_tools));
  long bare_faults = 0, floor_faults = 0, shape_faults = 0;
  for (int round = 0; round < rounds; ++round) {
    const run_cost bare_run = measure(bare, options);
    const run_cost floor_run =
        measure(floor_of(demo_tools[static_cast<std::size_t>(round) % std::size(demo_tools)]), options);
    bare_ms.push_back(bare_run.took.count());
    floor_ms.push_back(floor_run.took.count());
    floor_to_bare.push_back(floor_run.took / bare_run.took);
    bare_faults += bare_run.page_faults;
    floor_faults += floor_run.page_faults;
    for (std::size_t i = 0; i < std::size(demo_tools); ++i) {
      const run_cost shape_run = measure(shapes_of(demo_tools[i]), options);
      shape_ms[i].push_back(shape_run.took.count());
      shape_to_bare.push_back(shape_run.took / bare_run.took);
      shape_to_floor.push_back(shape_run.took / floor_run.took);
      shape_faults += shape_run.page_faults;
    }
  }
  for (const int tool : demo_tools)
    if (!fs::exists(out / (std::to_string(tool) + ".dxf"))) {
      std::fprintf(stderr, "QMxTShape /T %d wrote no shape\n", tool);
      return -1;
    }
  const auto per_run = [rounds](long total, std::size_t runs_per_round) {
    return static_cast<double>(total) / (rounds * static_cast<double>(runs_per_round));
  };
  const double true_ms = median(bare_ms);
  std::printf("  /bin/true         %.3f ms; %.0f page faults, %s per run\n", true_ms, per_run(bare_faults, 1),
              system_call_text(system_calls(bare, options, out)).c_str());
  std::printf(
      "  database_floor    %.3f ms, %.2fx /bin/true; %.0f page faults, %s per run (SQLite alone reading a "
      "tool from the back-end)\n",
      median(floor_ms), median(floor_to_bare), per_run(floor_faults, 1),
      system_call_text(system_calls(floor_of(demo_tools[0]), options, out)).c_str());
  for (std::size_t i = 0; i < std::size(demo_tools); ++i)
    std::printf("  QMxTShape /T %d  %.3f ms\n", demo_tools[i], median(shape_ms[i]));
  const double ratio = median(shape_to_bare);
  std::printf(
      "  QMxTShape on the demo tools: %.2fx /bin/true (aim: at most %.0f)%s, %.2fx the floor; %.0f page faults, "
      "%s per run\n",
      ratio, aim_ratio, ratio <= aim_ratio ? "" : ", not met", median(shape_to_floor),
      per_run(shape_faults, std::size(demo_tools)),
      system_call_text(system_calls(shapes_of(demo_tools[1]), options, out)).c_str());
  return true_ms;
}

// Measurement 2. One /L call; returns the milliseconds per tool, or a negative value when files are missing.
double time_shapes(const timed_programs& programs, const fs::path& registry, const fs::path& out, int tools, bool geo) {
  fs::remove_all(out);
  fs::create_directories(out);
  platform::process::argument_vector argv{programs.shape_generator.string(), "/L", std::to_string(tool_list), "/P",
                                          out.string()};
  if (geo) argv.push_back("/GEO");
  const milliseconds took = run(argv, program_options(registry));
  if (file_count(out) != static_cast<std::size_t>(tools)) {
    std::fprintf(stderr, "%s: %zu files for %d tools\n", geo ? ".geo" : "DXF", file_count(out), tools);
    return -1;
  }
  return took.count() / tools;
}

// Measurement 3. One "QM-Esprit-Interface /L <list>" run; returns the milliseconds per tool, or a negative
// value when a tool file or, with shapes, a shape file is missing.
double time_export(const timed_programs& programs, const fs::path& registry, const fs::path& out, int tools,
                   bool shapes) {
  fs::remove_all(out);
  const fs::path shape_dir = out / "shapes";
  fs::create_directories(shape_dir);
  platform::process::argument_vector argv{QM_EXPORT_PROGRAM,
                                          "/L",
                                          std::to_string(tool_list),
                                          "/OutputPath",
                                          out.string(),
                                          "/QuietMode",
                                          "/ShapeAppPath",
                                          programs.shape_generator.string(),
                                          "/QMEspritUserModelsPath",
                                          shape_dir.string()};
  if (!shapes) argv.push_back("/SkipShapeGen");
  const milliseconds took = run(argv, program_options(registry));
  const std::size_t expected_shapes = shapes ? static_cast<std::size_t>(tools) : 0;
  if (!fs::exists(out / "QM-Esprit-Export.csv") || file_count(shape_dir) != expected_shapes) {
    std::fprintf(stderr, "export %s shapes: %zu shape files for %d tools\n", shapes ? "with" : "without",
                 file_count(shape_dir), tools);
    return -1;
  }
  return took.count() / tools;
}

int number_argument(int argc, char** argv, int index, int fallback) {
  return argc > index ? std::atoi(argv[index]) : fallback;
}

}  // namespace

int main(int argc, char** argv) {
  const int tools = number_argument(argc, argv, 1, 1000);
  const int rounds = number_argument(argc, argv, 2, 21);
  if (tools <= 0 || rounds <= 0) {
    std::fprintf(stderr, "usage: shapegen_bench [tools, default 1000] [rounds, default 21]\n");
    return 2;
  }
  try {
    platform::test_support::temp_folder folder;
    const fs::path database = folder.path() / "db";
    run({QM_DBGEN, database.string(), std::to_string(tools)});
    add_tool_list(database / "Quillmark.mde", tools);
    const fs::path registry = folder.path() / "registry";
    set_app_path(registry, database);
    const timed_programs programs{installed(QM_SHAPE_GENERATOR, folder.path() / "programs"),
                                  installed(QM_DATABASE_FLOOR, folder.path() / "programs")};

    std::printf("One start, interleaved with /bin/true and the floor, medians of %d rounds:\n", rounds);
    const double true_ms = compare_starts(programs, registry, database, folder.path() / "starts", rounds);
    if (true_ms < 0) return 1;
    {
      // As while the export runs: another connection keeps the database open and has read it.
      const auto held = platform::dao::DBEngine().OpenDatabase(database / "Quillmark.mde");
      held->OpenRecordset(L"SELECT COUNT(*) AS n FROM Tools", platform::dao::dbOpenSnapshot);
      std::printf("The same with the database held open by another connection, as during an export:\n");
      if (compare_starts(programs, registry, database, folder.path() / "starts-held", rounds) < 0) return 1;
    }

    const double dxf = time_shapes(programs, registry, folder.path() / "dxf", tools, false);
    const double geo = time_shapes(programs, registry, folder.path() / "geo", tools, true);
    if (dxf < 0 || geo < 0) return 1;
    std::printf("QMxTShape /L over %d tools: DXF %.3f ms per tool, .geo %.3f ms per tool\n", tools, dxf, geo);

    const double with_shapes = time_export(programs, registry, folder.path() / "export-shapes", tools, true);
    const double without_shapes = time_export(programs, registry, folder.path() / "export", tools, false);
    if (with_shapes < 0 || without_shapes < 0) return 1;
    const double step = with_shapes - without_shapes;
    std::printf(
        "QM-Esprit-Interface /L over %d tools: %.3f ms per tool with shapes, %.3f without; "
        "the shape step adds %.3f ms per tool, %.2fx /bin/true (aim: at most %.0f)\n",
        tools, with_shapes, without_shapes, step, step / true_ms, aim_ratio);
    return 0;
  } catch (const platform::_com_error& e) {
    std::fprintf(stderr, "shapegen_bench: %s\n", platform::text::wide_to_utf8(e.Description().value_or(L"")).c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "shapegen_bench: %s\n", e.what());
  }
  return 1;
}
