#pragma once
// Helpers shared by the geometry tests: an in-memory part row, sample parts, outline comparison
// and a fixture that draws with the errors it shows recorded.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/com/com_error.h"
#include "platform/system/run_time_errors.h"
#include "platform/text/text.h"
#include "shapegen/geometry/contour_table.h"
#include "shapegen/geometry/element_pen.h"
#include "shapegen/geometry/part_record.h"
#include "shapegen/geometry/tool_drawing.h"

namespace shapegen::testing {

// A row of the parts query with every column Null until set; names compare without regard to case.
class in_memory_part_row : public part_row {
 public:
  in_memory_part_row() {
    // clang-format off
    for (const char* name : {"parts.nonmetric", "tools.nonmetric", "Masknr", "MatchM1", "MATCHSIZE1", "Spinarc",
                             "Spindir", "zinfluence", "Length", "Clength", "uselength", "znose", "ZCONFLICT", "ZMAX",
                             "Zmin", "Z1MAX", "Z1min", "Z1", "X1max", "X1min", "x1", "ADJZVAL", "DMC", "DMNOSE",
                             "DMCONFLICT", "NECKDIA", "ADJdmval", "DMCHANGE", "CArC", "CFREEARC", "CMAINARC",
                             "CRADIUS", "CWIDTH", "Teeth", "ISONORM", "KEYWORD", "standard", "clutch"})
      columns_[platform::text::fold_case(std::string(name))] = std::monostate{};
    // clang-format on
  }
  in_memory_part_row& set(const std::string& name, column_value value) {
    columns_[platform::text::fold_case(name)] = std::move(value);
    return *this;
  }
  in_memory_part_row& drop(const std::string& name) {
    columns_.erase(platform::text::fold_case(name));
    return *this;
  }
  column_value column(std::string_view name) const override {
    const auto found = columns_.find(platform::text::fold_case(name));
    if (found == columns_.end())
      throw platform::_com_error(platform::run_time_error_hresult(3265), L"DAO.Recordset",
                                 L"Item not found in this collection.");  // as the database engine says it
    return found->second;
  }

 private:
  std::map<std::string, column_value> columns_;
};

// What a test expects of one element: its kind, its points and its layer.
struct expected_element {
  std::int16_t kind;
  float x1, y1, x2, y2;
  std::int16_t layer;
};

// Compares the table's slots from `first_slot` on with the expected elements; coordinates may
// differ by `tolerance` (0: exactly equal).
inline void expect_elements(const ContourTable& table, int first_slot, const std::vector<expected_element>& expected,
                            float tolerance = 0.0f) {
  for (std::size_t k = 0; k < expected.size(); ++k) {
    const int slot = first_slot + static_cast<int>(k);
    SCOPED_TRACE("slot " + std::to_string(slot));
    const ContourElement& e = table.element(slot);
    const expected_element& x = expected[k];
    EXPECT_EQ(e.kind, x.kind);
    EXPECT_NEAR(e.x1, x.x1, tolerance);
    EXPECT_NEAR(e.y1, x.y1, tolerance);
    EXPECT_NEAR(e.x2, x.x2, tolerance);
    EXPECT_NEAR(e.y2, x.y2, tolerance);
    EXPECT_EQ(e.layer, x.layer);
  }
}

// The outline slots 1 to ElementIndex() - 1.
inline std::vector<ContourElement> outline_of(const ContourTable& table) {
  std::vector<ContourElement> outline;
  for (int i = 1; i < table.ElementIndex(); ++i) outline.push_back(table.element(i));
  return outline;
}

inline bool same_element(const ContourElement& a, const ContourElement& b) {
  return a.kind == b.kind && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.PMIDX == b.PMIDX &&
         a.PMIDY == b.PMIDY && a.RAD == b.RAD && a.SA == b.SA && a.EA == b.EA && a.MIDX == b.MIDX && a.MIDY == b.MIDY &&
         a.layer == b.layer;
}

// Writes a line into the current slot and finishes it.
inline void append_line(ContourTable& table, float x1, float y1, float x2, float y2, std::int16_t layer) {
  element_pen(table).line_from({x1, y1}, x2, y2, layer);
}

// A table whose outline so far is the given lines after an empty start point in slot 1.
inline void start_outline(ContourTable& table) {
  table.restart();
  table.NextElement();
  table.current().layer = layer_cut;  // slot 1: an empty start point at the origin
  table.NextElement();
}

// The end mill of the worked examples (kind 1): diameter 10, cutting length 20, part length 50.
inline PartRecord end_mill() {
  PartRecord p;
  p.Masknr = 1;
  p.DMC = 10.0f;
  p.DMNOSE = 10.0f;
  p.Clength = 20.0f;
  p.zinfluence = 50.0f;
  p.uselength = 30.0f;
  return p;
}

// The drill of the worked examples (kind 6): point angle 118, diameter 10, cutting length 30,
// part length 80.
inline PartRecord drill() {
  PartRecord p;
  p.Masknr = 6;
  p.CArC = 118.0f;
  p.DMC = 10.0f;
  p.Clength = 30.0f;
  p.zinfluence = 80.0f;
  return p;
}

// Draws parts into one tool drawing, in millimetres.
class drawing_test : public ::testing::Test {
 protected:
  std::int16_t draw(PartRecord& part, bool first = true) { return drawing.BuildPartContour(part, first, units); }
  std::int16_t draw(PartRecord&& part, bool first = true) { return draw(part, first); }

  std::vector<std::wstring> shown_errors;
  tool_drawing drawing{[this](std::wstring_view text) { shown_errors.emplace_back(text); }};
  unit_flags units;
};

}  // namespace shapegen::testing
