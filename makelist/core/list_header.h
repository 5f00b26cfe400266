#pragma once
// The header of the tool list being imported: read from the tool-list file, shown and edited in
// the main window, written into ToolLists. All values are texts as the file writes them.
#include <string>

namespace makelist {

struct list_header {
  std::wstring list_ident{};      // ToolListsIdent: finds the list in ToolLists
  std::wstring description{};     // ToolListsDescript
  std::wstring material_code{};   // HARLUNDMaterialCode: a material-class code (dmc)
  std::wstring machine_name{};    // MachineName
  std::wstring machine_number{};  // MachineNr: also the machine of the tool lines' T relation
  std::wstring user{};            // ToolListsWho
  std::wstring nc_program{};      // ToolListsNCP
  // "FALSE", "TRUE", "OVERWRITE", "APPEND" or any other text: from the configuration, replaced by
  // the file's QuietMode as written.
  std::wstring quiet_mode{};

  // Each read of a file starts from empty values, except the ident and the quiet mode.
  void clear_file_values() {
    description.clear();
    material_code.clear();
    machine_name.clear();
    machine_number.clear();
    user.clear();
    nc_program.clear();
  }
};

}  // namespace makelist
