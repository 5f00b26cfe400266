// Shapes for every tool of a large tool list in one QMxTShape call: builds a database with
// qm-dbgen, adds a tool list of all its synthetic tools, runs "QMxTShape /L <list> /P <folder>"
// as its own process (DXF, then .geo) and prints the milliseconds per tool. Then the export
// program exports the same list twice, with shapes (one QMxTShape per tool, as the export starts
// it) and without (/SkipShapeGen); the difference per tool is what the shape step adds to an
// export (aim: at most 5 ms per tool).
// Usage: shapegen_bench [tools, default 1000]
// Exits with 1 when a run does not write one file per tool.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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

constexpr int kFirstTool = 100000;  // where qm-dbgen numbers its tools from
constexpr int kToolList = 900;

void Run(const platform::process::argument_vector& argv, const platform::process::start_options& options = {}) {
  const auto result = platform::process::run_and_wait(argv, options);
  if (!result.started || result.exit_code != 0)
    throw std::runtime_error(platform::process::display_command_line(argv) + " failed: " + result.error_text);
}

// One tool list (machine 1) of all synthetic tools, in their order.
void AddToolList(const fs::path& front_end, int tools) {
  auto db = platform::dao::DBEngine().OpenDatabase(front_end);
  db->BeginTrans();
  const _variant_t list = _variant_t::of_i4(kToolList);
  db->Execute(L"INSERT INTO ToolLists (Nr, Ident, Descript, MachineNr) VALUES (?, 'BENCH', 'All synthetic tools', 1)",
              0, std::vector<_variant_t>{list});
  for (int i = 0; i < tools; ++i)
    db->Execute(L"INSERT INTO ToolList (ToolListNr, ToolNr, Pos, T) VALUES (?, ?, ?, ?)", 0,
                std::vector<_variant_t>{list, _variant_t::of_i4(kFirstTool + i), _variant_t::of_i4(i + 1),
                                        _variant_t::of_i4(i + 1)});
  db->CommitTrans();
}

// QMAppPath in a registry folder of its own, which the program is pointed at.
void SetAppPath(const fs::path& registry, const fs::path& database_folder) {
  platform::registry::StoreOverride scope(std::make_shared<platform::registry::FileStore>(registry));
  platform::registry::Key key;
  platform::registry::create_key(platform::registry::Hive::current_user, L"Software\\Harlund\\Quillmark",
                                 platform::registry::KEY_ALL_ACCESS, key);
  if (platform::registry::set_value(
          key, L"QMAppPath", platform::registry::REG_SZ,
          platform::registry::string_data(platform::file::path_to_text(database_folder) + L"/")) != 0)
    throw std::runtime_error("cannot write QMAppPath");
}

std::size_t FileCount(const fs::path& folder) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// One /L call; returns the milliseconds per tool, or a negative value when files are missing.
double TimeShapes(const fs::path& registry, const fs::path& out, int tools, bool geo) {
  fs::remove_all(out);
  fs::create_directories(out);
  platform::process::argument_vector argv{QM_SHAPE_GENERATOR, "/L", std::to_string(kToolList), "/P", out.string()};
  if (geo) argv.push_back("/GEO");
  platform::process::start_options options;
  options.environment = {{"QM_REGISTRY_DIR", registry.string()}, {"QM_HEADLESS", "1"}};
  const auto started = std::chrono::steady_clock::now();
  Run(argv, options);
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
  if (FileCount(out) != static_cast<std::size_t>(tools)) {
    std::fprintf(stderr, "%s: %zu files for %d tools\n", geo ? ".geo" : "DXF", FileCount(out), tools);
    return -1;
  }
  return took.count() / tools;
}

// One "QM-Esprit-Interface /L <list>" run; returns the milliseconds per tool, or a negative value
// when a tool file or, with shapes, a shape file is missing.
double TimeExport(const fs::path& registry, const fs::path& out, int tools, bool shapes) {
  fs::remove_all(out);
  const fs::path shape_dir = out / "shapes";
  fs::create_directories(shape_dir);
  platform::process::argument_vector argv{QM_EXPORT_PROGRAM, "/L", std::to_string(kToolList), "/OutputPath",
                                          out.string(), "/QuietMode", "/ShapeAppPath", QM_SHAPE_GENERATOR,
                                          "/QMEspritUserModelsPath", shape_dir.string()};
  if (!shapes) argv.push_back("/SkipShapeGen");
  platform::process::start_options options;
  options.environment = {{"QM_REGISTRY_DIR", registry.string()}, {"QM_HEADLESS", "1"}};
  const auto started = std::chrono::steady_clock::now();
  Run(argv, options);
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
  const std::size_t expected_shapes = shapes ? static_cast<std::size_t>(tools) : 0;
  if (!fs::exists(out / "QM-Esprit-Export.csv") || FileCount(shape_dir) != expected_shapes) {
    std::fprintf(stderr, "export %s shapes: %zu shape files for %d tools\n", shapes ? "with" : "without",
                 FileCount(shape_dir), tools);
    return -1;
  }
  return took.count() / tools;
}

}  // namespace

int main(int argc, char** argv) {
  const int tools = argc > 1 ? std::atoi(argv[1]) : 1000;
  if (tools <= 0) {
    std::fprintf(stderr, "usage: shapegen_bench [tools, default 1000]\n");
    return 2;
  }
  try {
    platform::test_support::temp_folder folder;
    const fs::path database = folder.path() / "db";
    Run({QM_DBGEN, database.string(), std::to_string(tools)});
    AddToolList(database / "Quillmark.mde", tools);
    const fs::path registry = folder.path() / "registry";
    SetAppPath(registry, database);

    const double dxf = TimeShapes(registry, folder.path() / "dxf", tools, false);
    const double geo = TimeShapes(registry, folder.path() / "geo", tools, true);
    if (dxf < 0 || geo < 0) return 1;
    std::printf("QMxTShape /L over %d tools: DXF %.3f ms per tool, .geo %.3f ms per tool\n", tools, dxf, geo);

    const double with_shapes = TimeExport(registry, folder.path() / "export-shapes", tools, true);
    const double without_shapes = TimeExport(registry, folder.path() / "export", tools, false);
    if (with_shapes < 0 || without_shapes < 0) return 1;
    std::printf("QM-Esprit-Interface /L over %d tools: %.3f ms per tool with shapes, %.3f without; "
                "the shape step adds %.3f ms per tool (aim: at most 5)\n",
                tools, with_shapes, without_shapes, with_shapes - without_shapes);
    return 0;
  } catch (const platform::_com_error& e) {
    std::fprintf(stderr, "shapegen_bench: %s\n", platform::text::wide_to_utf8(e.Description().value_or(L"")).c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "shapegen_bench: %s\n", e.what());
  }
  return 1;
}
