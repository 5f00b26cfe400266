// Shape loading speed: the shape generator writes the DXF and .geo files of the demo tools, and
// the loader loads each into a host tool again and again (read, turned into simulation profiles,
// stored in the tool's custom properties), as GetQuillmarkShape does for each imported tool.
// Prints the microseconds per tool for each format; the shape generator's own time per tool
// (about 600 us for DXF, 550 us for .geo) is the mark to stay well under.
// Usage: shape_load_bench [rounds over the demo tools, default 200]
// Exits with 1 when a load does not succeed.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "host/testing/host_fixture.h"
#include "platform/file/path_text.h"
#include "platform/window/message_box.h"
#include "shapeload/loader/esp_graphic.h"
#include "shapeload/tests/demo_shapes.h"

namespace {

using shapeload::testing::demo_shapes;

// Microseconds per tool over `rounds` loads of every demo tool; -1 when a load fails.
double micros_per_tool(host::testing::host_fixture& host, bool geo, int rounds) {
  const auto transfer = host.folder() / (geo ? "geo" : "dxf");
  demo_shapes(host.folder() / (geo ? "demo-geo" : "demo-dxf"), QM_SHAPE_GENERATOR).write(transfer, geo);
  host.new_document();
  const auto loader = platform::com::make_object<shapeload::QMEspGraphic>(host.folder());
  loader->EspritApplication(host.application());
  loader->TransferDirectory(platform::file::path_to_text(transfer));
  loader->KeepLoadedGeofiles(true);
  loader->FileFormat(geo ? shapeload::QMGeometry_GEO : shapeload::QMGeometry_DXF);
  std::vector<host::com_ptr<host::ITool>> tools;
  for (const int number : demo_shapes::tool_numbers)
    tools.push_back(host.add_tool(155, L"Demo #" + std::to_wstring(number)));

  const auto start = std::chrono::steady_clock::now();
  for (int round = 0; round < rounds; ++round)
    for (const auto& tool : tools)
      if (loader->GetQuillmarkShape(tool, true) != 0) return -1;
  const auto elapsed = std::chrono::steady_clock::now() - start;
  return std::chrono::duration<double, std::micro>(elapsed).count() / (rounds * std::size(demo_shapes::tool_numbers));
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 200;
  if (rounds < 1) {
    std::fprintf(stderr, "usage: shape_load_bench [rounds, at least 1]\n");
    return 2;
  }
  platform::window::headless_sink quiet;
  platform::window::scoped_message_sink scope(quiet);
  try {
    host::testing::host_fixture host;
    const double dxf = micros_per_tool(host, false, rounds);
    const double geo = micros_per_tool(host, true, rounds);
    std::printf("%zu demo tools x %d rounds: DXF %.1f us per tool, .geo %.1f us per tool\n",
                std::size(demo_shapes::tool_numbers), rounds, dxf, geo);
    if (dxf < 0 || geo < 0) {
      std::printf("a shape did not load\n");
      return 1;
    }
    return 0;
  } catch (const platform::_com_error& e) {
    std::fprintf(stderr, "shape_load_bench: 0x%08X\n", static_cast<unsigned>(e.Error()));
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "shape_load_bench: %s\n", e.what());
    return 1;
  }
}
