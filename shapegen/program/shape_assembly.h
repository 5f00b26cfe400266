#pragma once
// One tool into one shape file: the tool's parts are read in descending ToolParts.Pos, drawn part
// by part, closed and cleaned, and the outline is written as a DXF file (then vec.bat is started
// on it) or as a .geo file.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "shapegen/geometry/tool_drawing.h"
#include "shapegen/program/program_state.h"

namespace shapegen {

// The shape file of a tool: the export path, the prefix, the tool number and ".dxf" or ".geo".
std::filesystem::path shape_file_name(const program_state& state, std::int32_t tool);

class shape_assembly {
 public:
  // `helper_folders`: where the program search looks for vec.bat before the PATH.
  shape_assembly(program_state& state, std::vector<std::filesystem::path> helper_folders);

  // Builds and writes the tool's shape file (steps 38 to 50). Every failure is shown in a message
  // and ends only this tool: a folder that cannot be written in the "Couldn't find Quillmark
  // exportpath" box (DXF), anything else as the error's description, the step and "catmain".
  // The file is written under a temporary name and renamed when complete, so a failure leaves
  // no part of a file behind; a file that already holds exactly the new bytes is not written
  // again, only its modification time is set (platform/file/unchanged_file.h).
  void catmain(std::int32_t tool);

 private:
  // Steps 38 to 41: draws the outline; it occupies elements 1 to the result - 1.
  std::int16_t draw_tool(std::int32_t tool);
  void write_dxf_file(std::int32_t tool, std::int16_t count);
  void write_geo_file(std::int32_t tool, std::int16_t count);

  program_state& state_;
  // Shows its errors in the program's box with the critical-stop icon.
  tool_drawing drawing_;
  std::vector<std::filesystem::path> helper_folders_;
};

}  // namespace shapegen
