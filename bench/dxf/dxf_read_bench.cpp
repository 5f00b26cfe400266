// Reads one generated shape file of many LINE and ARC entities with the shape loader's DXF reader
// and with dxflib, in turns, and prints the best time of each and their ratio.
// Usage: dxf_read_bench [entity count, default 200000] [rounds, default 5]
// Exits with 1 when the two readers do not find the same entities.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include "bench/dxf/generated_shape_dxf.h"
#include "platform/testing/temp_folder.h"
#include "shapeload/dxf/dxf_arc.h"
#include "shapeload/dxf/dxf_file.h"
#include "shapeload/dxf/dxf_line.h"

namespace {

// What a reader found: the number of lines and arcs, the number on the layer CUT and a sum of all
// coordinates, which must agree between the readers.
struct entity_tally {
  long lines = 0;
  long arcs = 0;
  long on_cut = 0;
  double coordinate_sum = 0;
};

// dxflib's side: keeps every line and arc with its layer name, as a model of the file would.
class collecting_adapter : public DL_CreationAdapter {
 public:
  struct line {
    std::string layer;
    DL_LineData data;
  };
  struct arc {
    std::string layer;
    DL_ArcData data;
  };
  void addLine(const DL_LineData& data) override { lines.push_back({getAttributes().getLayer(), data}); }
  void addArc(const DL_ArcData& data) override { arcs.push_back({getAttributes().getLayer(), data}); }

  std::vector<line> lines;
  std::vector<arc> arcs;
};

entity_tally read_with_dxflib(const std::filesystem::path& file) {
  collecting_adapter adapter;
  DL_Dxf dxf;
  if (!dxf.in(file.string(), &adapter)) {
    std::fprintf(stderr, "dxflib could not read %s\n", file.c_str());
    std::exit(1);
  }
  entity_tally tally;
  for (const auto& line : adapter.lines) {
    ++tally.lines;
    tally.on_cut += line.layer == "CUT";
    tally.coordinate_sum += line.data.x1 + line.data.y1 + line.data.x2 + line.data.y2;
  }
  for (const auto& arc : adapter.arcs) {
    ++tally.arcs;
    tally.on_cut += arc.layer == "CUT";
    tally.coordinate_sum += arc.data.cx + arc.data.cy + arc.data.radius + arc.data.angle1 + arc.data.angle2;
  }
  return tally;
}

entity_tally read_with_shape_loader(const std::filesystem::path& file) {
  shapeload::DxfFile dxf;
  dxf.OpenFile(file);
  entity_tally tally;
  for (const auto& entity : *dxf.Entities()) {
    tally.on_cut += entity->Layer() && entity->Layer()->Name() == L"CUT";
    if (entity->EntityType() == shapeload::dxf_entity_type::line) {
      const auto& line = static_cast<const shapeload::DxfLine&>(*entity);
      ++tally.lines;
      tally.coordinate_sum +=
          line.StartPoint()->X() + line.StartPoint()->Y() + line.EndPoint()->X() + line.EndPoint()->Y();
    } else if (entity->EntityType() == shapeload::dxf_entity_type::arc) {
      const auto& arc = static_cast<const shapeload::DxfArc&>(*entity);
      ++tally.arcs;
      tally.coordinate_sum +=
          arc.CenterPoint()->X() + arc.CenterPoint()->Y() + arc.Radius() + arc.StartAngle() + arc.EndAngle();
    }
  }
  return tally;
}

template <class read_type>
double seconds(read_type read, const std::filesystem::path& file, entity_tally& tally) {
  const auto start = std::chrono::steady_clock::now();
  tally = read(file);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A file in a temporary folder, removed at the end.
class temporary_file {
 public:
  explicit temporary_file(const std::string& text) { std::ofstream(path_, std::ios::binary) << text; }
  const std::filesystem::path& path() const { return path_; }

 private:
  platform::test_support::temp_folder folder_;
  std::filesystem::path path_ = folder_ / "shape.dxf";
};

}  // namespace

int main(int argc, char** argv) {
  const int entity_count = argc > 1 ? std::atoi(argv[1]) : 200000;
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
  const temporary_file file(bench::generated_shape_dxf(entity_count));
  std::printf("file: %d LINE and ARC entities, %.1f MB\n", entity_count, std::filesystem::file_size(file.path()) / 1e6);

  double ours = 1e300, peer = 1e300;
  entity_tally our_tally, peer_tally;
  for (int round = 0; round < rounds; ++round) {
    ours = std::min(ours, seconds(read_with_shape_loader, file.path(), our_tally));
    peer = std::min(peer, seconds(read_with_dxflib, file.path(), peer_tally));
  }
  std::printf("shape loader DxfFile: %8.1f ms\n", ours * 1e3);
  std::printf("dxflib DL_Dxf:        %8.1f ms\n", peer * 1e3);
  std::printf("ratio (DxfFile / dxflib): %.2f  (aim: at most 1.00)\n", ours / peer);

  const bool same =
      our_tally.lines == peer_tally.lines && our_tally.arcs == peer_tally.arcs &&
      our_tally.on_cut == peer_tally.on_cut &&
      std::abs(our_tally.coordinate_sum - peer_tally.coordinate_sum) <= 1e-6 * std::abs(peer_tally.coordinate_sum);
  if (!same || our_tally.lines + our_tally.arcs != entity_count) {
    std::fprintf(stderr, "the readers disagree: lines %ld/%ld, arcs %ld/%ld, on CUT %ld/%ld, sum %.6f/%.6f\n",
                 our_tally.lines, peer_tally.lines, our_tally.arcs, peer_tally.arcs, our_tally.on_cut,
                 peer_tally.on_cut, our_tally.coordinate_sum, peer_tally.coordinate_sum);
    return 1;
  }
  return 0;
}
