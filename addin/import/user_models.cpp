/*
 * Finds, places and removes user-model solids on the turrets of a lathe document. place_user_model
 * checks for the model file and then calls AttachUserModel or DetachUserModel, and AttachUserModel
 * falls back to DetachUserModel when the file is not there. Both go through lathe_document first,
 * so on any other machine they do nothing. Both locate solids with find_solid, which also reports
 * the turret and position that a removal needs. Nearly every host call runs inside skip_failure,
 * so a failing step leaves the later steps to run on whatever was obtained before it.
 */
#include "addin/import/user_models.h"

#include <functional>

#include "addin/services/environment.h"
#include "addin/services/programs.h"
#include "addin/services/run_time_errors.h"
#include "host/interfaces/document.h"
#include "platform/file/path_text.h"

namespace addin::mQuillmark {
namespace {

using host::ISolid;
using host::ITurret;
using platform::_variant_t;

// The colour of a new user-model solid.
constexpr long model_color = host::rgb(186, 205, 201);

// A matched solid with the 1-based turret and solid positions where find_solid met it; a null
// solid means nothing matched.
struct found_solid {
  com_ptr<ISolid> solid;
  long turret = 0;
  long position = 0;
};

// The active document when it is a lathe's.
com_ptr<host::IDocument> lathe_document(module_state& state) {
  com_ptr<host::IDocument> document;
  long machine_type = 0;
  skip_failure([&] {
    document = must(state.Application).ActiveDocument();
    machine_type = must(document).MachineType();
  });
  // machine_type stays 0 when reading the document or its type fails, so any failure here gives no
  // document.
  return machine_type == host::machine_lathe ? document : nullptr;
}

// The turrets from the last to the first, each one's solids from the last to the first: the first
// solid that `matches`. A position that gives no solid ends the search in that turret.
found_solid find_solid(host::IItems<ITurret>& turrets, const std::function<bool(ISolid&)>& matches) {
  // Indices are 1-based and counted down, so the last matching solid of the last turret that has
  // one is the one found.
  for (long t = turrets.Count(); t >= 1; --t) {
    const auto solids = must(turrets.Item(_variant_t::of_i4(t))).Solids();
    for (long s = must(solids).Count(); s >= 1; --s) {
      com_ptr<ISolid> solid;
      // Only COM errors from Item are caught here; a failure of Count or Solids leaves the search
      // and reaches the caller's skip_failure.
      try {
        solid = solids->Item(_variant_t::of_i4(s));
      } catch (const platform::_com_error&) {
        break;
      }
      // A null solid is passed over and the scan goes on with the previous position.
      if (solid && matches(*solid)) return {solid, t, s};
    }
  }
  return {};
}

// A solid on no station counts as station 0, which is how DetachUserModel compares it with the
// tool's station number.
long station_number(ISolid& solid) {
  const auto station = solid.Station();
  return station ? station->Number() : 0;
}

// Refuses an empty name, any name holding "/" or "\", and the dot entries: "a\b.stl" and ".." are
// refused, "1001.stl" is accepted.
bool plain_file_name(const std::wstring& name) {
  return !name.empty() && name.find_first_of(L"/\\") == std::wstring::npos && name != L"." && name != L"..";
}

}  // namespace

// Only the first "#" counts: "T#1001" gives "1001.stl", "1001" gives "1001.stl", and "a#b#c" gives
// "b#c.stl".
std::wstring user_model_name(std::wstring_view tool_id) {
  const auto hash = tool_id.find(L'#');
  return std::wstring(hash == std::wstring_view::npos ? tool_id : tool_id.substr(hash + 1)) + L".stl";
}

std::optional<std::filesystem::path> existing_user_model(module_state& state, const std::wstring& name) {
  const std::wstring folder = global::GetEnvironmentValue(state, L"QMEspritUserModelsPath");
  // An empty folder value or a name that is not a plain file name gives no path before the disk is
  // touched.
  if (folder.empty() || !plain_file_name(name)) return std::nullopt;
  std::filesystem::path path = platform::file::text_to_path(folder) / platform::file::text_to_path(name);
  if (!global::FileExists(path)) return std::nullopt;
  return path;
}

void AttachUserModel(module_state& state, const std::wstring& name, long station, long turret) {
  const com_ptr<host::IDocument> document = lathe_document(state);
  if (!document) return;
  std::optional<std::filesystem::path> path;
  skip_failure([&] { path = existing_user_model(state, name); });
  // A missing file, or a failure while looking for it, takes the solid off the tool's station
  // instead; the turret passed on is not used there.
  if (!path) {
    DetachUserModel(state, name, station, 1);
    return;
  }
  com_ptr<host::IItems<ITurret>> turrets;
  found_solid found;
  skip_failure([&] { turrets = must(document->LatheSetup()).Turrets(); });
  // When the turrets cannot be read, found stays empty, and the later steps that need the turrets
  // fail in turn and are skipped.
  skip_failure([&] { found = find_solid(must(turrets), [&](ISolid& s) { return s.Name() == name; }); });
  // A solid can only sit on a station of its own turret: one found on another turret than the
  // tool's goes, and the model is set up anew on the tool's turret.
  if (found.solid && found.turret != turret) {
    skip_failure([&] { must(turrets->Item(_variant_t::of_i4(found.turret))->Solids()).Remove(found.position); });
    // Emptying found makes the branch below add a new solid on the tool's turret.
    found = {};
  }
  com_ptr<ITurret> on;
  skip_failure([&] { on = must(turrets).Item(_variant_t::of_i4(turret)); });
  // Only a new solid gets a name, colour and visibility; a solid that was found keeps its own.
  if (!found.solid) {
    skip_failure([&] { found.solid = must(must(on).Solids()).Add(); });
    skip_failure([&] { must(found.solid).Name(name); });
    skip_failure([&] { must(found.solid).Color(model_color); });
    skip_failure([&] { must(found.solid).Visible(true); });
  }
  // The model file and station are set again whether the solid was found or just added, so an
  // existing solid takes up a changed path or station.
  skip_failure([&] { must(found.solid).ModelFile(platform::file::path_to_text(*path)); });
  skip_failure([&] { must(found.solid).Station(must(must(on).Stations()).Item(_variant_t::of_i4(station))); });
  // Station 0 marks the solid as unmounted; any other station number clears that flag.
  skip_failure([&] { must(found.solid).Unmounted(station == 0); });
}

void DetachUserModel(module_state& state, const std::wstring& name, long station, long) {
  const com_ptr<host::IDocument> document = lathe_document(state);
  if (!document) return;
  // Removal is the last step, so a failure anywhere in this block leaves every solid in place.
  skip_failure([&] {
    const auto turrets = must(document->LatheSetup()).Turrets();
    const found_solid found =
        find_solid(must(turrets), [&](ISolid& s) { return s.Name() == name && station_number(s) == station; });
    if (found.solid) must(turrets->Item(_variant_t::of_i4(found.turret))->Solids()).Remove(found.position);
  });
}

bool place_user_model(module_state& state, const com_ptr<host::ITool>& tool, const std::wstring& name) {
  bool exists = false;
  // exists reports this check alone: it stays true when a step of AttachUserModel then fails, and
  // when the file goes before AttachUserModel looks again, that call detaches instead.
  skip_failure([&] { exists = existing_user_model(state, name).has_value(); });
  // A failing must(tool) skips the whole attach or detach call.
  if (exists) skip_failure([&] { AttachUserModel(state, name, must(tool).StationNumber(), tool->TurretNumber()); });
  else skip_failure([&] { DetachUserModel(state, name, must(tool).StationNumber(), tool->TurretNumber()); });
  return exists;
}

}  // namespace addin::mQuillmark
