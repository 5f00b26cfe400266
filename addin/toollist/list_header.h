#pragma once
// The header of the tool-list file: lines 1 to 14, from its first comment line to "Tools:". Which
// value of the document fills a header line is chosen by a parameter identifier in the
// configuration (GetMachineSetupParameter tells what each identifier reads).
#include <optional>

#include "addin/services/module_state.h"
#include "addin/toollist/list_writing.h"

namespace addin {

struct header_parameters {
  long ident = 328;            // ToolListsIdent: the document's name
  long description = 462;      // ToolListsDescript: the NC program name
  long machine_name = 1592;    // MachineName: CustomSettingStr2 of the setup
  long machine_number = 1570;  // MachineNr: CustomSetting10 of the setup
  long who = 1593;             // ToolListsWho: CustomSettingStr3 of the setup
  long nc_program = 155;       // ToolListsNCP: the NC program number
};

// The six identifiers from the configuration, with the defaults above. One that is not a whole
// number is shown in a box that names its key, and there are none: the command writes nothing.
std::optional<header_parameters> read_header_parameters(module_state& state);

// Writes lines 1 to 14, the material line among them (which decides how later failures are met).
void write_list_header(list_writing& writing, const header_parameters& parameters);

// The text before its last "." (mDatei.StripExtension); the whole text when it holds none.
std::wstring StripExtension(const std::wstring& text);

}  // namespace addin
