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
struct Tally {
  long lines = 0;
  long arcs = 0;
  long onCut = 0;
  double coordinateSum = 0;
};

// dxflib's side: keeps every line and arc with its layer name, as a model of the file would.
class CollectingAdapter : public DL_CreationAdapter {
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

Tally ReadWithDxflib(const std::filesystem::path& file) {
  CollectingAdapter adapter;
  DL_Dxf dxf;
  if (!dxf.in(file.string(), &adapter)) {
    std::fprintf(stderr, "dxflib could not read %s\n", file.c_str());
    std::exit(1);
  }
  Tally tally;
  for (const auto& line : adapter.lines) {
    ++tally.lines;
    tally.onCut += line.layer == "CUT";
    tally.coordinateSum += line.data.x1 + line.data.y1 + line.data.x2 + line.data.y2;
  }
  for (const auto& arc : adapter.arcs) {
    ++tally.arcs;
    tally.onCut += arc.layer == "CUT";
    tally.coordinateSum += arc.data.cx + arc.data.cy + arc.data.radius + arc.data.angle1 + arc.data.angle2;
  }
  return tally;
}

Tally ReadWithShapeLoader(const std::filesystem::path& file) {
  shapeload::DxfFile dxf;
  dxf.OpenFile(file);
  Tally tally;
  for (const auto& entity : *dxf.Entities()) {
    tally.onCut += entity->Layer() && entity->Layer()->Name() == L"CUT";
    if (entity->EntityType() == shapeload::dxf_entity_type::line) {
      const auto& line = static_cast<const shapeload::DxfLine&>(*entity);
      ++tally.lines;
      tally.coordinateSum +=
          line.StartPoint()->X() + line.StartPoint()->Y() + line.EndPoint()->X() + line.EndPoint()->Y();
    } else if (entity->EntityType() == shapeload::dxf_entity_type::arc) {
      const auto& arc = static_cast<const shapeload::DxfArc&>(*entity);
      ++tally.arcs;
      tally.coordinateSum += arc.CenterPoint()->X() + arc.CenterPoint()->Y() + arc.Radius() + arc.StartAngle() +
                             arc.EndAngle();
    }
  }
  return tally;
}

template <class Read>
double Seconds(Read read, const std::filesystem::path& file, Tally& tally) {
  const auto start = std::chrono::steady_clock::now();
  tally = read(file);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A file in a temporary folder, removed at the end.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& text) { std::ofstream(path_, std::ios::binary) << text; }
  const std::filesystem::path& path() const { return path_; }

 private:
  platform::test_support::temp_folder folder_;
  std::filesystem::path path_ = folder_ / "shape.dxf";
};

}  // namespace

int main(int argc, char** argv) {
  const int entityCount = argc > 1 ? std::atoi(argv[1]) : 200000;
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
  const TemporaryFile file(bench::GeneratedShapeDxf(entityCount));
  std::printf("file: %d LINE and ARC entities, %.1f MB\n", entityCount,
              std::filesystem::file_size(file.path()) / 1e6);

  double ours = 1e300, peer = 1e300;
  Tally ourTally, peerTally;
  for (int round = 0; round < rounds; ++round) {
    ours = std::min(ours, Seconds(ReadWithShapeLoader, file.path(), ourTally));
    peer = std::min(peer, Seconds(ReadWithDxflib, file.path(), peerTally));
  }
  std::printf("shape loader DxfFile: %8.1f ms\n", ours * 1e3);
  std::printf("dxflib DL_Dxf:        %8.1f ms\n", peer * 1e3);
  std::printf("ratio (DxfFile / dxflib): %.2f  (aim: at most 1.00)\n", ours / peer);

  const bool same = ourTally.lines == peerTally.lines && ourTally.arcs == peerTally.arcs &&
                    ourTally.onCut == peerTally.onCut &&
                    std::abs(ourTally.coordinateSum - peerTally.coordinateSum) <= 1e-6 * std::abs(peerTally.coordinateSum);
  if (!same || ourTally.lines + ourTally.arcs != entityCount) {
    std::fprintf(stderr, "the readers disagree: lines %ld/%ld, arcs %ld/%ld, on CUT %ld/%ld, sum %.6f/%.6f\n",
                 ourTally.lines, peerTally.lines, ourTally.arcs, peerTally.arcs, ourTally.onCut, peerTally.onCut,
                 ourTally.coordinateSum, peerTally.coordinateSum);
    return 1;
  }
  return 0;
}
