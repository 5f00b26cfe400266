#pragma once
// User solid models: an ".stl" file in the folder that QMEspritUserModelsPath names, named after a
// tool's ToolID. On a lathe (machine type 1) the model stands as a named solid on the turret that
// carries the tool, sitting on the tool's station.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "addin/services/module_state.h"
#include "host/interfaces/tools.h"

namespace addin::mQuillmark {

// The part of the ToolID after its first "#" (the whole ToolID without one), then ".stl".
std::wstring user_model_name(std::wstring_view tool_id);

// The model's path in the user-models folder when something of that name is there. The folder is
// read with the message of an unset variable; without a folder there is no model. A name that is
// no plain file name (one holding "/" or "\") names no model: a ToolID never reaches outside the
// folder.
std::optional<std::filesystem::path> existing_user_model(module_state& state, const std::wstring& name);

// Makes sure the model's solid stands on turret `turret` of the active document and sits on its
// station `station` (flagged as standing apart when the station is 0); without the model file,
// takes the solid off instead. A solid of the name on another turret moves to this one. Each
// failing step is skipped; nothing is reported. Only on a lathe.
void AttachUserModel(module_state& state, const std::wstring& name, long station, long turret);

// Removes the last solid of the name (searched from the last turret) that sits on a station with
// that number; a solid on no station counts as station 0. Every turret is searched, whatever
// `turret` says. Each failing step is skipped. Only on a lathe.
void DetachUserModel(module_state& state, const std::wstring& name, long station, long turret);

// The tool's user model (the file `name`) attached to the tool's station and turret when the file
// exists, taken off the tool's station otherwise: true when it was attached.
bool place_user_model(module_state& state, const com_ptr<host::ITool>& tool, const std::wstring& name);

}  // namespace addin::mQuillmark
