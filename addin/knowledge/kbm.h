#pragma once
// The knowledge-base services the tool-file import uses for each tool of the tool file.
#include <string>

#include "host/interfaces/tools.h"

namespace qmaddin::kbm {

using host::com_ptr;

// The identifier of the knowledge base's cutter material of that name (of the standard
// "Quillmark CC"), made with the standard when missing.
std::wstring GetCutterMaterialId(const std::wstring& name);

// The tool, with all its parameters, as a cutting tool of the group "Quillmark - <machine name>".
void AddToolToCuttingToolGroup(const com_ptr<host::ITool>& tool, const std::wstring& machine_name);

}  // namespace qmaddin::kbm
