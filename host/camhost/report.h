#pragma once
// What camhost prints: the document's tools (number, ToolID, style, turret and station, shifts,
// custom properties, among them the loaded shapes), operations, setups, the last simulation's
// machine (simulated tools with their profiles, solids, turrets), the knowledge base's rows, and
// the menus and toolbars.
#include <filesystem>
#include <string>

#include "host/interfaces/application.h"

namespace host::camhost {

// `knowledge_base` is the knowledge-base file; its rows are printed when it exists.
std::wstring report(IApplication& application, const std::filesystem::path& knowledge_base);

}  // namespace host::camhost
