#pragma once
// The Quillmark database of the shape generator and the way from a number to shape files: a
// tool, every tool of a tool list, or the active list or tool of UserSettings. Every query is
// read-only and takes its numbers as bound parameters.
#include <cstdint>

#include "platform/db/dao.h"
#include "shapegen/program/program_state.h"
#include "shapegen/program/shape_assembly.h"

namespace shapegen {

class tool_export {
 public:
  tool_export(program_state& state, shape_assembly& assembly) : state_(state), assembly_(assembly) {}

  // Opens the database that QMAppPath (HKCU "Software\Harlund\Quillmark") names: the value joined
  // with "Quillmark.mde". When no such file exists, shows "Quillmark could not be found ..." and
  // returns false; the run then ends.
  bool OpenToolDatabase();

  // The tool's shape file, when the tool has parts ("Tool Nb n could not be found." otherwise) and
  // a machine. Its own handler shows any error with the step and "ExportTool".
  void ExportTool(std::int32_t n);
  // The shape file of every tool of the list that has a naming part, in the order of T. Errors
  // that no routine below handles reach the caller.
  void ExportToolList(std::int32_t n);
  // The shape file of the tool on the set's current row. Its own handler shows any error.
  void WriteTool(platform::dao::Recordset& tool);

  // The largest ActiveToolListNr of any UserSettings row; 0 when there is none. Own handler.
  std::int32_t GetActiveList(platform::dao::Database& db);
  // The largest ActiveToolNr of any UserSettings row; 0 when there is none. Own handler.
  std::int32_t GetActiveTool(platform::dao::Database& db);

 private:
  // Looks the machine up (its rows are not used); a Null number raises "Invalid use of Null".
  void find_machine(const platform::_variant_t& machine);

  program_state& state_;
  shape_assembly& assembly_;
};

}  // namespace shapegen
