#pragma once
// The knowledge-base services the tool-file import uses for each tool of the tool file.
#include <string>

#include "host/interfaces/tools.h"

namespace addin::kbm {

using host::com_ptr;

// The identifier of the knowledge base's cutter material of that name, whatever its standard; a
// missing one is made in the standard "Quillmark CC", which is made when missing. Failures go to
// the caller.
std::wstring GetCutterMaterialId(const std::wstring& name);

// The tool, with all its parameters, as a cutting tool (stored under its ToolID) of the group
// "Quillmark - <machine name>", made when missing; a second call updates the parameters. Failures
// up to storing the cutting tool go to the caller; a cutting tool the knowledge base refuses (an
// empty ToolID) ends the call quietly, and from then on a failing step is skipped.
void AddToolToCuttingToolGroup(const com_ptr<host::ITool>& tool, const std::wstring& machine_name);

}  // namespace addin::kbm
