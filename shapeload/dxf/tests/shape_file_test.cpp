// Shape files in the shape generator's layout read back into chained profiles on the layers CUT,
// SHANK and NOCUT, taken through the steps the loader takes per layer.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "shapeload/dxf/dxf_file.h"
#include "shapeload/dxf/dxf_reader.h"
#include "shapeload/dxf/tests/dxf_text.h"

namespace shapeload {
namespace {

using testing::number;

constexpr double tolerance = 0.0001;

std::filesystem::path fixture_file(const char* name) {
  return std::filesystem::path(QM_SOURCE_DIR) / "shapeload/dxf/tests/fixtures" / name;
}

std::string rounded(const GeomPoint& p) {
  auto r = [](double v) { return number(std::round(v * 1e4) / 1e4 + 0.0); };
  return r(p.X()) + "," + r(p.Y());
}

// The loader's steps for one layer: the layer's entities (cloned), the profile search, each
// profile turned to run towards smaller X (at equal X towards larger Y), then turned by -90° about
// Z. Checks that every profile is chained within the tolerance and describes the profiles as
// "open|closed: x,y>x,y ...".
std::string load_layer(const DxfFile& file, const wchar_t* layer_name) {
  const auto layer = file.Layers()->GetLayer(layer_name);
  if (!layer) return "no layer";
  const auto entities = file.Entities()->GetEntitiesByLayer(layer)->Clone();
  const auto& utility = *file.Utility();
  std::string text;
  for (const auto& profile : utility.SearchForProfiles(*entities, tolerance)) {
    const auto& chain = *profile->Entities();
    const auto p1 = utility.ExtremityPoint(*chain.Item(1), 1);
    const auto p2 = utility.ExtremityPoint(*chain.Item(chain.Count()), 2);
    if (p1 && p2 && (p2->X() != p1->X() ? p2->X() > p1->X() : p2->Y() < p1->Y())) utility.ReverseProfile(*profile);
    utility.TransformProfile(*profile, 0, 0, 0, 0, 0, -90);

    if (!text.empty()) text += " | ";
    text += profile->IsClosed() ? "closed:" : "open:";
    std::shared_ptr<GeomPoint> previous_end;
    for (const auto& entity : chain) {
      const auto start = utility.ExtremityPoint(*entity, 1);
      const auto end = utility.ExtremityPoint(*entity, 2);
      if (previous_end) {
        EXPECT_TRUE(previous_end->IsSame(start, tolerance)) << rounded(*previous_end) << " " << rounded(*start);
      }
      previous_end = end;
      text += ' ';
      text += rounded(*start) + ">" + rounded(*end);
    }
    if (profile->IsClosed() && chain.Count() > 1) {
      EXPECT_TRUE(previous_end->IsSame(utility.ExtremityPoint(*chain.Item(1), 1), tolerance));
    }
  }
  entities->RemoveAll();
  return text;
}

struct shape_case {
  const char* fixture;
  const char* cut;
  const char* shank;
  const char* nocut;
};

const shape_case shape_cases[] = {
    {"drill.dxf", "open: 0,0>5,3.004 5,3.004>5,30 5,30>0,30", "open: 5,30>6,30 6,30>6,80 6,80>0,80", ""},
    {"endmill.dxf", "open: 0,0>4,0 4,0>5,1 5,1>5,25 5,25>0,25", "open: 0,35>5,35 5,35>6,36 6,36>6,100 6,100>0,100",
     "open: 0,25>4.5,25 4.5,25>4.5,35 4.5,35>0,35"},
    // The ring's end lies a rounding step below its start at the same X, so the loader turns it.
    {"holder.dxf", "closed: 0,0>3.464,-6 3.464,-6>6.928,0 6.928,0>0,0",
     "open: 26,-8>22,-8 22,-8>22,-2 | closed: 8,0>8,-20 8,-20>20,-20 20,-20>20,0 20,0>8,0",
     "closed: 14,-12>14,-8 14,-8>14,-12"},
};

TEST(ShapeFile, FixturesLoadIntoChainedProfilesOnTheThreeLayers) {
  for (const auto& c : shape_cases) {
    SCOPED_TRACE(c.fixture);
    DxfFile file;
    ASSERT_EQ(file.OpenFile(fixture_file(c.fixture)), 0);
    EXPECT_EQ(file.Layers()->Count(), 13);
    EXPECT_EQ(load_layer(file, L"CUT"), c.cut);
    EXPECT_EQ(load_layer(file, L"shank"), c.shank);  // layer names match without regard to case
    EXPECT_EQ(load_layer(file, L"NOCUT"), c.nocut);
  }
}

TEST(ShapeFile, LayerTableOfTheShapeGenerator) {
  DxfFile file;
  file.OpenFile(fixture_file("drill.dxf"));
  EXPECT_EQ(testing::describe_layers(*file.Layers()),
            "4 2 0; SK4 -2 0; CUT 7 0; 1L -7 0; SHANK -8 0; NOCUT 9 0; 3L -9 0; SK3 -9 0; 2 -5 0; 2L -5 0; "
            "SK2 -5 0; 6 7 0; SK6 -7 0");
  for (const auto& entity : *file.Entities()) {
    ASSERT_NE(entity->Layer(), nullptr);
    EXPECT_TRUE(entity->Layer() == file.Layers()->GetLayer(L"CUT") ||
                entity->Layer() == file.Layers()->GetLayer(L"SHANK"));
  }
}

// The same file with line feeds only reads the same.
TEST(ShapeFile, LineFeedOnlyCopyReadsTheSame) {
  for (const auto& c : shape_cases) {
    std::ifstream in(fixture_file(c.fixture), std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
    std::string lf_only;
    for (std::size_t i = 0; i < text.size(); ++i)
      if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) lf_only += text[i];
    ASSERT_EQ(lf_only.find('\r'), std::string::npos);

    DxfLayers crlf_layers, lf_layers;
    DxfEntities crlf_entities, lf_entities;
    read_dxf_text(text, crlf_layers, crlf_entities);
    read_dxf_text(lf_only, lf_layers, lf_entities);
    EXPECT_EQ(testing::describe_entities(lf_entities), testing::describe_entities(crlf_entities)) << c.fixture;
    EXPECT_EQ(testing::describe_layers(lf_layers), testing::describe_layers(crlf_layers)) << c.fixture;
    EXPECT_GT(crlf_entities.Count(), 0);
  }
}

}  // namespace
}  // namespace shapeload
