// A .geo shape file into components. The file is records of "KEY=value" lines, each record ended
// by a line "ENDEntity"; the reader keeps the values of the current record and builds a line or
// an arc from them at each "ENDEntity". Elements are turned from the shape generator's
// coordinates into the host's by a coordinate system; consecutive elements of one layer that meet
// form one component.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/file/file.h"
#include "shapeload/dxf/functions.h"
#include "shapeload/loader/loader_functions.h"
#include "shapeload/loader/shape_readers.h"
#include "shapeload/loader/sim_objects.h"
#include "shapeload/loader/tool_geometry.h"

namespace shapeload {
namespace {

constexpr long kLineType = 1;
constexpr long kArcType = 2;

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

// The values of the record being read.
struct GeoRecord {
  std::int16_t type = 0;
  std::int32_t isCut = 0;
  double p1x = 0, p1y = 0, p2x = 0, p2y = 0, pmidx = 0, pmidy = 0;

  // One "KEY=value" line; TYPE starts a record afresh. Every value is read, so a number too large
  // fails even under a key no element uses (MIDX, MIDY, SA, EA, RAD).
  void set(const std::string& key, std::string_view value) {
    const double number = Functions::Val(value);
    if (key == "TYPE") {
      *this = GeoRecord();
      type = Functions::WholeNumber<std::int16_t>(number);
      return;
    }
    if (key == "ISCUT") {
      isCut = Functions::WholeNumber<std::int32_t>(number);
      return;
    }
    struct Field {
      const char* key;
      double GeoRecord::*value;
    };
    static constexpr Field kFields[] = {{"P1X", &GeoRecord::p1x},     {"P1Y", &GeoRecord::p1y},
                                        {"P2X", &GeoRecord::p2x},     {"P2Y", &GeoRecord::p2y},
                                        {"PMIDX", &GeoRecord::pmidx}, {"PMIDY", &GeoRecord::pmidy}};
    for (const auto& field : kFields)
      if (key == field.key) this->*field.value = number;
  }
};

class GeoShapeBuilder {
 public:
  GeoShapeBuilder(QMEspToolComponents& into, SimObjects& sim) : into_(into), sim_(sim) {
    // The shape generator's (x, y) becomes the host's (y, -x).
    system_->AxisX()->X(0);
    system_->AxisX()->Y(-1);
    system_->AxisY()->X(1);
    system_->AxisY()->Y(0);
  }

  // At "ENDEntity": the record's element, turned into the host's coordinates and added.
  void AddRecord(const GeoRecord& record) {
    const auto element = ElementOf(record);
    if (!element) return;
    Add(platform::com::com_cast<host::ISimTransformable>(element)->Transform(system_, 0), record.isCut);
  }

  bool ArcReplaced() const { return arcReplaced_; }

 private:
  com_ptr<host::ISimElement> ElementOf(const GeoRecord& r) {
    if (r.type == kLineType) {
      const auto line = sim_.NewLine(r.p1x, r.p1y, 0, r.p2x, r.p2y, 0);
      return line->Length() == 0 ? nullptr : line;
    }
    if (r.type != kArcType) return {};
    const auto start = sim_.NewPoint(r.p1x, r.p1y, 0);
    const auto middle = sim_.NewPoint(r.pmidx, r.pmidy, 0);
    const auto end = sim_.NewPoint(r.p2x, r.p2y, 0);
    return Functions::ArcOrLineThrough(*utility_, sim_, start, middle, end, arcReplaced_);
  }

  // Joins the last component when it has the layer and ends where the element starts; else the
  // element starts a component, with a line from the axis when it starts beside it.
  void Add(const com_ptr<host::ISimElement>& element, std::int32_t isCut) {
    const auto start = utility_->ExtremityPoint(element, 1);
    if (const auto last = into_.Last()) {
      const auto content = ContentOf(last);
      const auto profile = content->profile();
      if (content->IsCut() == isCut &&
          (profile->Count() == 0 || utility_->ExtremityPoint(profile->Item(profile->Count()), 2)->IsCoincident(start))) {
        profile->Add(element);
        return;
      }
    }
    const auto profile = sim_.NewProfile();
    if (start->X() != 0) profile->Add(sim_.NewLine(0, start->Y(), 0, start->X(), start->Y(), start->Z()));
    profile->Add(element);
    into_.AddComponent(isCut, profile);
  }

  QMEspToolComponents& into_;
  SimObjects& sim_;
  const com_ptr<host::ISimCoordinateSystem> system_ = sim_.NewCoordinateSystem();
  const com_ptr<host::ISimUtility> utility_ = sim_.NewUtility();
  bool arcReplaced_ = false;
};

// The lines of the text: each ends at a carriage return, with or without a line feed after it.
template <class Visit>
void ForEachLine(std::string_view text, Visit&& visit) {
  while (!text.empty()) {
    const std::size_t end = text.find('\r');
    visit(text.substr(0, end));
    if (end == std::string_view::npos) return;
    text.remove_prefix(end + 1);
    if (!text.empty() && text.front() == '\n') text.remove_prefix(1);
  }
}

}  // namespace

long ReadGeoShape(const std::filesystem::path& file, QMEspToolComponents& into, SimObjects& sim) {
  std::string text;
  if (platform::file::read_file(file, text) != 0) return load_result::kGeoNotOpened;

  GeoShapeBuilder builder(into, sim);
  GeoRecord record;
  bool recordOpen = false;  // a key line was read since the last "ENDEntity"
  ForEachLine(text, [&](std::string_view rawLine) {
    const std::string_view line = Functions::TrimSpaces(rawLine);
    const std::size_t equals = line.find('=');
    if (equals != std::string_view::npos) {
      recordOpen = true;
      if (line.find('=', equals + 1) != std::string_view::npos) return;  // two "=": no key line
      record.set(Upper(Functions::TrimSpaces(line.substr(0, equals))), line.substr(equals + 1));
    } else if (Upper(line) == "ENDENTITY") {
      recordOpen = false;
      builder.AddRecord(record);
    }
  });

  if (recordOpen || into.Count() == 0) return load_result::kGeoNoShape;
  return builder.ArcReplaced() ? load_result::kGeoArcReplaced : load_result::kLoaded;
}

}  // namespace shapeload
