/*
 * Fills a PartRecord from one row by walking a fixed table of column rules, each pairing a column
 * name with a converter that writes one field. All converters share one unit_flags value: the two
 * unit columns come first and set it, and every later length is converted with it, so moving them
 * would change results. Values pass through as_number, which maps Yes/No to -1 or 0 and parses
 * texts, before being rounded to single or to a checked whole type.
 */
#include "shapegen/geometry/part_record.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/system/run_time_errors.h"
#include "platform/text/text.h"
#include "shapegen/geometry/single_precision.h"

namespace shapegen {
namespace {

constexpr double millimetres_per_inch = 25.4;

bool is_null(const column_value& v) { return std::holds_alternative<std::monostate>(v); }

// The column's value as a number; a Yes/No value counts as -1 or 0, a text must be a number.
double as_number(const column_value& v) {
  // True counts as -1, so as_whole gives -1 for a Yes field and as_flag gives true.
  if (const auto* b = std::get_if<bool>(&v)) return *b ? -1.0 : 0.0;
  if (const auto* i = std::get_if<std::int64_t>(&v)) return static_cast<double>(*i);
  if (const auto* d = std::get_if<double>(&v)) return *d;
  if (const auto* text = std::get_if<std::wstring>(&v)) {
    // A text that parses counts as its number; any other text raises TypeMismatch rather than
    // giving 0.
    if (const auto parsed = platform::text::parse_double(platform::text::wide_to_utf8(*text))) return *parsed;
    throw platform::run_time_exception(platform::run_time_error::type_mismatch);
  }
  return 0.0;
}

template <typename int_type>
int_type as_whole(const column_value& v) {
  if (is_null(v)) return 0;
  const double rounded = platform::text::round_half_even(as_number(v));
  // The negated test also rejects NaN, since every comparison with NaN is false; e.g. 40000 read
  // into an int16 field raises Overflow.
  if (!(rounded >= std::numeric_limits<int_type>::min() && rounded <= std::numeric_limits<int_type>::max()))
    throw platform::run_time_exception(platform::run_time_error::overflow);
  return static_cast<int_type>(rounded);
}

// Null and 0 give false and any other number gives true; a non-numeric text raises TypeMismatch.
bool as_flag(const column_value& v) { return !is_null(v) && as_number(v) != 0.0; }

float as_single(const column_value& v) { return is_null(v) ? 0.0f : to_single(as_number(v)); }

float as_length(const column_value& v, const unit_flags& units) {
  return to_single(ConvertUnit(as_single(v), units.part_is_inch, units.tool_is_inch));
}

std::wstring as_text(const column_value& v) {
  if (const auto* text = std::get_if<std::wstring>(&v)) return *text;
  if (const auto* b = std::get_if<bool>(&v)) return *b ? L"True" : L"False";
  if (const auto* i = std::get_if<std::int64_t>(&v)) return std::to_wstring(*i);
  if (const auto* d = std::get_if<double>(&v))
    return platform::text::utf8_to_wide(platform::text::format_double(*d, std::chars_format::general, 15));
  return {};
}

// One rule per column, in the order the columns are read.
using filler = void (*)(const column_value&, PartRecord&, unit_flags&);
// A plain function pointer keeps the table constexpr; each template instantiation below is one
// such function.
struct column_rule {
  std::string_view column;
  filler fill;
};

// Only lengths are unit-converted; angles and whole numbers are stored as read.
template <float PartRecord::*field>
void Length(const column_value& v, PartRecord& p, unit_flags& u) {
  p.*field = as_length(v, u);
}

template <float PartRecord::*field>
void angle(const column_value& v, PartRecord& p, unit_flags&) {
  p.*field = as_single(v);
}

template <typename int_type, int_type PartRecord::*field>
void whole(const column_value& v, PartRecord& p, unit_flags&) {
  p.*field = as_whole<int_type>(v);
}

template <bool PartRecord::*field>
void flag(const column_value& v, PartRecord& p, unit_flags&) {
  p.*field = as_flag(v);
}

void part_unit(const column_value& v, PartRecord& p, unit_flags& u) { u.part_is_inch = p.nonmetric = as_flag(v); }
void tool_unit(const column_value& v, PartRecord&, unit_flags& u) { u.tool_is_inch = as_flag(v); }
// A diameter change is stored as a length; any length other than 0 switches it on.
void diameter_change(const column_value& v, PartRecord& p, unit_flags& u) { p.DMCHANGE = as_length(v, u) != 0.0f; }
void iso_norm(const column_value& v, PartRecord& p, unit_flags&) { p.ISONORM = as_text(v); }
void keyword(const column_value& v, PartRecord& p, unit_flags&) { p.KEYWORD = is_null(v) ? L"0" : as_text(v); }

using R = PartRecord;
// The size must equal the entry count: more entries fail to compile, and fewer leave trailing
// rules with a null fill that FillGeo would call.
constexpr std::array<column_rule, 39> column_rules{{
    {"parts.nonmetric", part_unit},
    {"tools.nonmetric", tool_unit},
    {"Masknr", whole<std::int16_t, &R::Masknr>},
    {"MatchM1", whole<std::int32_t, &R::MatchM1>},
    {"MATCHSIZE1", Length<&R::MATCHSIZE1>},
    {"Spinarc", angle<&R::Spinarc>},
    {"Spindir", whole<std::int16_t, &R::Spindir>},
    {"zinfluence", Length<&R::zinfluence>},
    {"Length", Length<&R::Length>},
    {"Clength", Length<&R::Clength>},
    {"uselength", Length<&R::uselength>},
    {"znose", Length<&R::znose>},
    {"ZCONFLICT", Length<&R::ZCONFLICT>},
    {"uselength", Length<&R::uselength2>},
    {"ZMAX", Length<&R::ZMAX>},
    {"Zmin", Length<&R::Zmin>},
    {"Z1MAX", Length<&R::Z1MAX>},
    {"Z1min", Length<&R::Z1min>},
    {"Z1", Length<&R::Z1>},
    {"X1max", Length<&R::X1max>},
    {"X1min", Length<&R::X1min>},
    {"x1", Length<&R::x1>},
    {"ADJZVAL", Length<&R::ADJZVAL>},
    {"DMC", Length<&R::DMC>},
    {"DMNOSE", Length<&R::DMNOSE>},
    {"DMCONFLICT", Length<&R::DMCONFLICT>},
    {"NECKDIA", Length<&R::NECKDIA>},
    {"ADJdmval", Length<&R::ADJdmval>},
    {"DMCHANGE", diameter_change},
    {"CArC", angle<&R::CArC>},
    {"CFREEARC", angle<&R::CFREEARC>},
    {"CMAINARC", angle<&R::CMAINARC>},
    {"CRADIUS", Length<&R::CRADIUS>},
    {"CWIDTH", Length<&R::CWIDTH>},
    {"Teeth", whole<std::int16_t, &R::Teeth>},
    {"ISONORM", iso_norm},
    {"KEYWORD", keyword},
    {"standard", flag<&R::standard>},
    {"clutch", flag<&R::clutch>},
}};

}  // namespace

unit_flags FillGeo(const part_row& row, PartRecord& part) {
  unit_flags units;
  // Rules run in array order against one units value, which starts with both flags false; an error
  // from the row or a converter propagates and leaves the fields already written in place.
  for (const column_rule& rule : column_rules) rule.fill(row.column(rule.column), part, units);
  return units;
}

double ConvertUnit(float v, bool part_is_inch, bool tool_is_inch) {
  if (part_is_inch == tool_is_inch) return v;
  // e.g. 2 in an inch part of a metric tool gives 50.8; 50.8 in a metric part of an inch tool
  // gives 2.
  return part_is_inch ? v * millimetres_per_inch : v / millimetres_per_inch;
}

}  // namespace shapegen
