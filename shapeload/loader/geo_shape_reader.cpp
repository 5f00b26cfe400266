// A .geo shape file into components. The file is records of "KEY=value" lines, each record ended
// by a line "ENDEntity"; the reader keeps the values of the current record and builds a line or
// an arc from them at each "ENDEntity". Elements are turned from the shape generator's
// coordinates into the host's by a coordinate system; consecutive elements of one layer that meet
// form one component.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/file/file.h"
#include "platform/text/text.h"
#include "shapeload/dxf/functions.h"
#include "shapeload/loader/loader_functions.h"
#include "shapeload/loader/shape_readers.h"
#include "shapeload/loader/sim_objects.h"
#include "shapeload/loader/tool_geometry.h"

namespace shapeload {
namespace {

constexpr long line_type = 1;
constexpr long arc_type = 2;

std::string upper_case(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

// The values of the record being read.
struct geo_record {
  std::int16_t type = 0;
  std::int32_t is_cut = 0;
  double p1x = 0, p1y = 0, p2x = 0, p2y = 0, pmidx = 0, pmidy = 0;

  // One "KEY=value" line; TYPE starts a record afresh. Every value is read, so a number too large
  // fails even under a key no element uses (MIDX, MIDY, SA, EA, RAD).
  void set(const std::string& key, std::string_view value) {
    const double number = Functions::val(value);
    if (key == "TYPE") {
      *this = geo_record();
      type = Functions::whole_number<std::int16_t>(number);
      return;
    }
    if (key == "ISCUT") {
      is_cut = Functions::whole_number<std::int32_t>(number);
      return;
    }
    struct record_field {
      const char* key;
      double geo_record::*value;
    };
    static constexpr record_field fields[] = {{"P1X", &geo_record::p1x},     {"P1Y", &geo_record::p1y},
                                              {"P2X", &geo_record::p2x},     {"P2Y", &geo_record::p2y},
                                              {"PMIDX", &geo_record::pmidx}, {"PMIDY", &geo_record::pmidy}};
    for (const auto& field : fields)
      if (key == field.key) this->*field.value = number;
  }
};

class geo_shape_builder {
 public:
  geo_shape_builder(QMEspToolComponents& into, sim_objects& sim) : into_(into), sim_(sim) {
    // The shape generator's (x, y) becomes the host's (y, -x).
    system_->AxisX()->X(0);
    system_->AxisX()->Y(-1);
    system_->AxisY()->X(1);
    system_->AxisY()->Y(0);
  }

  // At "ENDEntity": the record's element, turned into the host's coordinates and added.
  void add_record(const geo_record& record) {
    const auto element = element_of(record);
    if (!element) return;
    Add(platform::com::com_cast<host::ISimTransformable>(element)->Transform(system_, 0), record.is_cut);
  }

  bool arc_replaced() const { return arc_replaced_; }

 private:
  com_ptr<host::ISimElement> element_of(const geo_record& r) {
    if (r.type == line_type) {
      const auto line = sim_.new_line(r.p1x, r.p1y, 0, r.p2x, r.p2y, 0);
      return line->Length() == 0 ? nullptr : line;
    }
    if (r.type != arc_type) return {};
    const auto start = sim_.new_point(r.p1x, r.p1y, 0);
    const auto middle = sim_.new_point(r.pmidx, r.pmidy, 0);
    const auto end = sim_.new_point(r.p2x, r.p2y, 0);
    return Functions::arc_or_line_through(*utility_, sim_, start, middle, end, arc_replaced_);
  }

  // Joins the last component when it has the layer and ends where the element starts; else the
  // element starts a component, with a line from the axis when it starts beside it.
  void Add(const com_ptr<host::ISimElement>& element, std::int32_t is_cut) {
    const auto start = utility_->ExtremityPoint(element, 1);
    if (const auto last = into_.last()) {
      const auto content = content_of(last);
      const auto profile = content->profile();
      if (content->IsCut() == is_cut &&
          (profile->Count() == 0 ||
           utility_->ExtremityPoint(profile->Item(profile->Count()), 2)->IsCoincident(start))) {
        profile->Add(element);
        return;
      }
    }
    const auto profile = sim_.new_profile();
    if (start->X() != 0) profile->Add(sim_.new_line(0, start->Y(), 0, start->X(), start->Y(), start->Z()));
    profile->Add(element);
    into_.AddComponent(is_cut, profile);
  }

  QMEspToolComponents& into_;
  sim_objects& sim_;
  const com_ptr<host::ISimCoordinateSystem> system_ = sim_.new_coordinate_system();
  const com_ptr<host::ISimUtility> utility_ = sim_.new_utility();
  bool arc_replaced_ = false;
};

// The lines of the text: each ends at a carriage return, with or without a line feed after it.
template <class visit_type>
void for_each_line(std::string_view text, visit_type&& visit) {
  while (!text.empty()) {
    const std::size_t end = text.find('\r');
    visit(text.substr(0, end));
    if (end == std::string_view::npos) return;
    text.remove_prefix(end + 1);
    if (!text.empty() && text.front() == '\n') text.remove_prefix(1);
  }
}

}  // namespace

long read_geo_shape(const std::filesystem::path& file, QMEspToolComponents& into, sim_objects& sim) {
  std::string text;
  if (platform::file::read_file(file, text) != 0) return load_result::geo_not_opened;

  geo_shape_builder builder(into, sim);
  geo_record record;
  bool record_open = false;  // a key line was read since the last "ENDEntity"
  for_each_line(text, [&](std::string_view raw_line) {
    const std::string_view line = platform::text::trim_spaces(raw_line);
    const std::size_t equals = line.find('=');
    if (equals != std::string_view::npos) {
      record_open = true;
      if (line.find('=', equals + 1) != std::string_view::npos) return;  // two "=": no key line
      record.set(upper_case(platform::text::trim_spaces(line.substr(0, equals))), line.substr(equals + 1));
    } else if (upper_case(line) == "ENDENTITY") {
      record_open = false;
      builder.add_record(record);
    }
  });

  if (record_open || into.Count() == 0) return load_result::geo_no_shape;
  return builder.arc_replaced() ? load_result::geo_arc_replaced : load_result::loaded;
}

}  // namespace shapeload
