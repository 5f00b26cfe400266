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

constexpr double kMillimetresPerInch = 25.4;

bool IsNull(const ColumnValue& v) { return std::holds_alternative<std::monostate>(v); }

// The column's value as a number; a Yes/No value counts as -1 or 0, a text must be a number.
double AsNumber(const ColumnValue& v) {
  if (const auto* b = std::get_if<bool>(&v)) return *b ? -1.0 : 0.0;
  if (const auto* i = std::get_if<std::int64_t>(&v)) return static_cast<double>(*i);
  if (const auto* d = std::get_if<double>(&v)) return *d;
  if (const auto* text = std::get_if<std::wstring>(&v)) {
    if (const auto parsed = platform::text::parse_double(platform::text::wide_to_utf8(*text))) return *parsed;
    throw platform::run_time_exception(platform::run_time_error::type_mismatch);
  }
  return 0.0;
}

template <typename Int>
Int AsWhole(const ColumnValue& v) {
  if (IsNull(v)) return 0;
  const double rounded = platform::text::round_half_even(AsNumber(v));
  if (!(rounded >= std::numeric_limits<Int>::min() && rounded <= std::numeric_limits<Int>::max()))
    throw platform::run_time_exception(platform::run_time_error::overflow);
  return static_cast<Int>(rounded);
}

bool AsFlag(const ColumnValue& v) { return !IsNull(v) && AsNumber(v) != 0.0; }

float AsSingle(const ColumnValue& v) { return IsNull(v) ? 0.0f : ToSingle(AsNumber(v)); }

float AsLength(const ColumnValue& v, const UnitFlags& units) {
  return ToSingle(ConvertUnit(AsSingle(v), units.part_is_inch, units.tool_is_inch));
}

std::wstring AsText(const ColumnValue& v) {
  if (const auto* text = std::get_if<std::wstring>(&v)) return *text;
  if (const auto* b = std::get_if<bool>(&v)) return *b ? L"True" : L"False";
  if (const auto* i = std::get_if<std::int64_t>(&v)) return std::to_wstring(*i);
  if (const auto* d = std::get_if<double>(&v))
    return platform::text::utf8_to_wide(platform::text::format_double(*d, std::chars_format::general, 15));
  return {};
}

// One rule per column, in the order the columns are read.
using Filler = void (*)(const ColumnValue&, PartRecord&, UnitFlags&);
struct ColumnRule {
  std::string_view column;
  Filler fill;
};

template <float PartRecord::*Field>
void Length(const ColumnValue& v, PartRecord& p, UnitFlags& u) { p.*Field = AsLength(v, u); }

template <float PartRecord::*Field>
void Angle(const ColumnValue& v, PartRecord& p, UnitFlags&) { p.*Field = AsSingle(v); }

template <typename Int, Int PartRecord::*Field>
void Whole(const ColumnValue& v, PartRecord& p, UnitFlags&) { p.*Field = AsWhole<Int>(v); }

template <bool PartRecord::*Field>
void Flag(const ColumnValue& v, PartRecord& p, UnitFlags&) { p.*Field = AsFlag(v); }

void PartUnit(const ColumnValue& v, PartRecord& p, UnitFlags& u) { u.part_is_inch = p.nonmetric = AsFlag(v); }
void ToolUnit(const ColumnValue& v, PartRecord&, UnitFlags& u) { u.tool_is_inch = AsFlag(v); }
// A diameter change is stored as a length; any length other than 0 switches it on.
void DiameterChange(const ColumnValue& v, PartRecord& p, UnitFlags& u) { p.DMCHANGE = AsLength(v, u) != 0.0f; }
void IsoNorm(const ColumnValue& v, PartRecord& p, UnitFlags&) { p.ISONORM = AsText(v); }
void Keyword(const ColumnValue& v, PartRecord& p, UnitFlags&) { p.KEYWORD = IsNull(v) ? L"0" : AsText(v); }

using R = PartRecord;
constexpr std::array<ColumnRule, 39> kColumnRules{{
    {"parts.nonmetric", PartUnit},
    {"tools.nonmetric", ToolUnit},
    {"Masknr", Whole<std::int16_t, &R::Masknr>},
    {"MatchM1", Whole<std::int32_t, &R::MatchM1>},
    {"MATCHSIZE1", Length<&R::MATCHSIZE1>},
    {"Spinarc", Angle<&R::Spinarc>},
    {"Spindir", Whole<std::int16_t, &R::Spindir>},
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
    {"DMCHANGE", DiameterChange},
    {"CArC", Angle<&R::CArC>},
    {"CFREEARC", Angle<&R::CFREEARC>},
    {"CMAINARC", Angle<&R::CMAINARC>},
    {"CRADIUS", Length<&R::CRADIUS>},
    {"CWIDTH", Length<&R::CWIDTH>},
    {"Teeth", Whole<std::int16_t, &R::Teeth>},
    {"ISONORM", IsoNorm},
    {"KEYWORD", Keyword},
    {"standard", Flag<&R::standard>},
    {"clutch", Flag<&R::clutch>},
}};

}  // namespace

UnitFlags FillGeo(const PartRow& row, PartRecord& part) {
  UnitFlags units;
  for (const ColumnRule& rule : kColumnRules) rule.fill(row.Column(rule.column), part, units);
  return units;
}

double ConvertUnit(float v, bool part_is_inch, bool tool_is_inch) {
  if (part_is_inch == tool_is_inch) return v;
  return part_is_inch ? v * kMillimetresPerInch : v / kMillimetresPerInch;
}

}  // namespace shapegen
