#pragma once
// What the add-in asks of a host tool beyond its parameters.
#include <string>

#include "host/interfaces/tools.h"

namespace addin::global {

// The tool's custom property of that name and type (3 whole number, 5 real number, 8 text): the
// one it has, kept with its value; one of another type is removed and made anew; a new one starts
// at 0 (the empty text for type 8). Never fails: a property that can be neither found nor made
// gives null, and the caller's use of it fails there.
host::com_ptr<host::ICustomProperty> EnsureCustomProperty(const host::com_ptr<host::ITool>& tool,
                                                          const std::wstring& name, long type);

// True for a milling tool: a tool type up to 14, or 20 or 25; false for the turning types.
bool IsMillTool(const host::com_ptr<host::ITool>& tool);

}  // namespace addin::global
