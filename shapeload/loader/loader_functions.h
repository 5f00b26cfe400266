#pragma once
// The module routines the loader's classes share beyond those of the DXF classes
// (shapeload/dxf/functions.h): the configuration file, tests of files and folders, custom
// properties by name, a delimited part of a text, and distances and extremes of the host's
// simulation geometry.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "host/interfaces/custom_properties.h"
#include "host/interfaces/sim_geometry.h"
#include "shapeload/dxf/functions.h"
#include "shapeload/loader/sim_objects.h"

namespace shapeload::Functions {

// The value of the key in the INI file's section, cut to 254 characters as a buffer of 255 cuts
// it; the default when the file or the key is missing; an empty value stays empty.
std::wstring GetCfgValue(std::wstring_view section, std::wstring_view key, std::wstring_view default_value,
                         const std::filesystem::path& file);

// Whether the path, trimmed of blanks, names an existing entry that is no folder. Never fails.
bool FileExists(std::wstring_view path);
// Whether the path names an existing folder (a final separator allowed). Never fails.
bool IsValidTransferDirectory(std::wstring_view path);
// 0 when the file can be opened for reading and closed again, 1 when not.
std::int32_t FileIsReadable(std::wstring_view path);

// The collection's item of that name as a custom property; none when the collection is none or
// has no such item.
host::com_ptr<host::ICustomProperty> GetPropertyByName(const host::com_ptr<host::ICustomProperties>& properties,
                                                       std::wstring_view name);

// Where an opening delimiter and its matching closing one stand in a text (1-based; -1 when not
// found), the text between them and the text after the closing one.
struct DelimitedPart {
  std::int32_t OpenPos = -1;
  std::int32_t ClosePos = -1;
  std::wstring Inside;
  std::wstring After;
};
// The first (or, from the end, the last) opening delimiter and the closing one after it at which
// the openings and closings between them balance; an empty closing delimiter closes at the end.
DelimitedPart FindDelimited(std::wstring_view text, std::wstring_view opening, std::wstring_view closing,
                            bool from_end);

// The distance in space between two simulation points.
double SimPointDistance(host::ISimPoint& a, host::ISimPoint& b);
// The largest X of the end points of the profile's lines and arcs (not an arc's extreme point);
// -1 when the profile has neither.
double ProfileMaxX(host::ISimProfile& profile, sim_objects& sim);
// The arc from `start` through `middle` to `end`, running from `start`; when the host builds none
// (the points lie on one line or two coincide), the straight line from `start` to `end`, and
// `replaced` is set.
host::com_ptr<host::ISimElement> arc_or_line_through(host::ISimUtility& utility, sim_objects& sim,
                                                     const host::com_ptr<host::ISimPoint>& start,
                                                     const host::com_ptr<host::ISimPoint>& middle,
                                                     const host::com_ptr<host::ISimPoint>& end, bool& replaced);

// The step value a simulated tool or part whose profile reaches out to `max_x` needs instead of
// `step` (a simulation cuts a profile in fewer than 10000 steps), or nothing when `step` will do.
// A step that is not above 0 would take endless steps: it always needs one.
std::optional<double> coarser_step(double max_x, double step);

}  // namespace shapeload::Functions
