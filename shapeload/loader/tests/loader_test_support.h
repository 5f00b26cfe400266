#pragma once
// What the loader's tests share: the host in process with a document, a loader whose
// configuration folder is the test's own, message boxes recorded, DXF and .geo texts built in a
// few lines, and loaded shapes described in one line of text so that cases say briefly what they
// expect.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "host/testing/host_fixture.h"
#include "platform/file/path_text.h"
#include "platform/ini/profile.h"
#include "platform/testing/temp_folder.h"
#include "platform/text/text.h"
#include "platform/window/message_box.h"
#include "shapeload/loader/esp_graphic.h"
#include "shapeload/loader/tool_components.h"

namespace shapeload::testing {

namespace fs = std::filesystem;
using host::com_ptr;
using platform::_variant_t;

// The HRESULT a call fails with; S_OK when it does not fail.
inline platform::HRESULT error_of(const std::function<void()>& call) {
  try {
    call();
  } catch (const platform::_com_error& e) {
    return e.Error();
  }
  return platform::S_OK;
}

// The HRESULT of a run-time error of that number leaving a COM method.
constexpr platform::HRESULT run_time_error(std::uint32_t number) {
  return platform::make_hresult(0x800A0000u | number);
}

inline void write_text(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

inline std::string read_text(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A number with at most 4 decimals and no trailing zeros ("-0" as "0").
inline std::string short_text(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.4f", std::fabs(value) < 5e-5 ? 0.0 : value);
  std::string text = buffer;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

inline std::string at(host::ISimPoint& p) {
  std::string text("(");
  text.append(short_text(p.X())).append(",").append(short_text(p.Y())).append(")");
  return text;
}

inline std::string joined(std::initializer_list<std::string> pieces) {
  std::string text;
  for (const auto& piece : pieces) text.append(piece);
  return text;
}

// "L(x,y)-(x,y)" for a line, "A(start)-(end)c(centre)" for an arc, "C(centre)r" for a circle.
inline std::string describe(const com_ptr<host::ISimElement>& element) {
  switch (element->ElementType()) {
    case host::element_line: {
      const auto line = platform::com::com_cast<host::ISimLine>(element);
      return joined({"L", at(*line->StartPoint()), "-", at(*line->EndPoint())});
    }
    case host::element_arc: {
      const auto arc = platform::com::com_cast<host::ISimArc>(element);
      return joined({"A", at(*arc->ExtremityPoint(1)), "-", at(*arc->ExtremityPoint(2)), "c", at(*arc->CenterPoint())});
    }
    case host::element_circle: {
      const auto circle = platform::com::com_cast<host::ISimCircle>(element);
      return joined({"C", at(*circle->CenterPoint()), short_text(circle->Radius())});
    }
    default: return joined({"?", std::to_string(element->ElementType())});
  }
}

inline std::string describe(host::ISimProfile& profile) {
  std::string text;
  for (long i = 1; i <= profile.Count(); ++i) {
    if (i > 1) text.push_back(' ');
    text.append(describe(profile.Item(i)));
  }
  return text;
}

// "<IsCut>: <elements>" per component, joined by " | ".
inline std::string describe(shapeload::_QMEspToolComponents& components) {
  std::string text;
  for (long i = 1; i <= components.Count(); ++i) {
    const auto content = content_of(components.Item(_variant_t(static_cast<int>(i))));
    if (i > 1) text += " | ";
    text += std::to_string(content->IsCut()) + ": " + (content->profile() ? describe(*content->profile()) : "none");
  }
  return text;
}

inline std::string describe(const com_ptr<shapeload::_QMEspToolGeometry>& geometry) {
  return geometry ? describe(*geometry->Components()) : "no geometry";
}

// A DXF shape file as the shape generator writes it: a LAYER table and the entities, in the
// generator's coordinates.
class dxf_shape_text {
 public:
  dxf_shape_text& line(const std::string& layer, double x1, double y1, double x2, double y2) {
    entities_ += pairs(
        {"0", "LINE", "8", layer, "10", num(x1), "20", num(y1), "30", "0", "11", num(x2), "21", num(y2), "31", "0"});
    return *this;
  }
  dxf_shape_text& arc(const std::string& layer, double cx, double cy, double r, double start_degrees,
                      double end_degrees) {
    entities_ += pairs({"0", "ARC", "8", layer, "10", num(cx), "20", num(cy), "30", "0", "40", num(r), "50",
                        num(start_degrees), "51", num(end_degrees)});
    return *this;
  }
  dxf_shape_text& circle(const std::string& layer, double cx, double cy, double r) {
    entities_ += pairs({"0", "CIRCLE", "8", layer, "10", num(cx), "20", num(cy), "30", "0", "40", num(r)});
    return *this;
  }
  dxf_shape_text& Point(const std::string& layer, double x, double y) {
    entities_ += pairs({"0", "POINT", "8", layer, "10", num(x), "20", num(y), "30", "0"});
    return *this;
  }
  // The whole file; without its closing "0 EOF" when `complete` is false.
  std::string text(bool complete = true, const std::vector<std::string>& layers = {"CUT", "SHANK", "NOCUT"}) const {
    std::string table = pairs({"0", "SECTION", "2", "TABLES", "0", "TABLE", "2", "LAYER"});
    for (const auto& layer : layers) table += pairs({"0", "LAYER", "2", layer, "70", "0", "62", "7"});
    table += pairs({"0", "ENDTAB", "0", "ENDSEC"});
    return table + pairs({"0", "SECTION", "2", "ENTITIES"}) + entities_ + pairs({"0", "ENDSEC"}) +
           (complete ? pairs({"0", "EOF"}) : "");
  }

 private:
  static std::string num(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.6f", value);
    return buffer;
  }
  static std::string pairs(std::initializer_list<std::string> lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
  }
  std::string entities_;
};

// One record of a .geo file: "TYPE=", the points, "ISCUT=", the arc's middle point, "ENDEntity".
inline std::string geo_line(double x1, double y1, double x2, double y2, int is_cut) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer,
                "TYPE=1\r\nP1X=%.6f\r\nP1Y=%.6f\r\nP2X=%.6f\r\nP2Y=%.6f\r\nISCUT=%d\r\nENDEntity\r\n", x1, y1, x2, y2,
                is_cut);
  return buffer;
}

inline std::string geo_arc(double x1, double y1, double x2, double y2, double mx, double my, int is_cut) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer,
                "TYPE=2\r\nP1X=%.6f\r\nP1Y=%.6f\r\nP2X=%.6f\r\nP2Y=%.6f\r\nISCUT=%d\r\nPMIDX=%.6f\r\nPMIDY=%.6f\r\n"
                "MIDX=0.000000\r\nMIDY=0.000000\r\nSA=0.000000\r\nEA=0.000000\r\nRAD=0.000000\r\nENDEntity\r\n",
                x1, y1, x2, y2, is_cut, mx, my);
  return buffer;
}

// The host with a document and the loader with its configuration in the test's folder; message
// boxes are recorded.
class LoaderTest : public ::testing::Test {
 protected:
  LoaderTest() { fs::create_directories(transfer_); }

  // A loader bound to nothing, reading QMEsprit.cfg from the test's folder.
  static com_ptr<QMEspGraphic> new_loader(const fs::path& configuration) {
    return platform::com::make_object<QMEspGraphic>(configuration);
  }
  com_ptr<QMEspGraphic> new_loader() const { return new_loader(host_.folder()); }

  void set_config(const std::wstring& key, const std::wstring& value) const {
    platform::ini::write_private_profile_string(L"Default", key, value, host_.folder() / "QMEsprit.cfg");
  }

  // The transfer directory as the loader is given it.
  std::wstring TransferDirectory() const { return platform::file::path_to_text(transfer_); }

  std::vector<std::string> boxes() const {
    std::vector<std::string> texts;
    for (const auto& box : sink_.requests()) texts.push_back(platform::text::wide_to_utf8(box.text));
    return texts;
  }

  host::testing::host_fixture host_;
  const fs::path transfer_ = host_.folder() / "transfer";
  platform::window::recording_sink sink_;
  platform::window::scoped_message_sink sink_scope_{sink_};
};

}  // namespace shapeload::testing
