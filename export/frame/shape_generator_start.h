#pragma once
// Starting the shape generator (QMxTShape) for the exported tools. Whether a run makes shapes at
// all is decided once; each tool that needs a shape then gets one start with the argument vector
// "/T <tool number>" followed by the settings' shape arguments ("/P <folder>", "/GEO",
// "/Prefix <prefix>"), and the run waits for it without a time limit. Its exit code and output are
// not read. Warnings go into the settings' warnings text and make the run complete with warnings.
#include <filesystem>

#include "export/frame/app_settings.h"
#include "export/rules/current_record.h"

namespace qmesprit {

// False with the log line "Skipping shape generation due to skip_shape_gen parameter" for
// SkipShapeGen; false with a warning for an empty ShapeAppPath or one that names no file; else true.
bool shapes_enabled(app_settings& settings);

// Removes from the shape folder the temporary files of shape generators that were killed while they
// wrote: the generators themselves leave them, so that none reads the whole folder for one shape.
void clear_shape_folder(const app_settings& settings);

// Whether the tool gets a shape: not for tool type 16, not with "/ES" in Tool_C14 or Tool_C15, not
// when it is marked transferred while the mark counts (ignore_TransferredFlag off), not when its
// UserModel mark is set. Each reason is logged.
bool tool_needs_shape(int tool_type, const current_record& tool, const app_settings& settings);

// Starts the shape generator for the tool and waits for it. False, with a warning, when it cannot
// be started; the run then makes no further shapes.
bool run_shape_app(long tool_number, app_settings& settings);

// The file the shape generator writes for the tool: the shape folder, the prefix (without blanks
// around it), the tool number and ".geo" for the geo format, else ".dxf".
std::filesystem::path shape_file_path(long tool_number, const app_settings& settings);

enum class shape_outcome {
  made,         // the generator ran and left the tool's shape file, new
  missing,      // it ran and left no shape file, or only the old one: it failed for this tool
  not_started,  // it could not be started (run_shape_app's warning)
};

// run_shape_app, then the check that the generator left the tool's shape file, and a new one
// (written after it was started): a generator that fails for a tool (an overflow in its geometry,
// a full disk) only says so in a box of its own. A missing shape is logged and gives the warning
// "warn_shape_missing".
shape_outcome make_shape(long tool_number, app_settings& settings);

}  // namespace qmesprit
