#pragma once
// The two steps after an export that completed: the configured post-process command, and the copy
// of one configured file into the output directory. A step that fails makes the run complete with
// warnings and gives the text that the result message shows in front; the run's other texts stay.
#include <string>

#include "export/frame/app_settings.h"

namespace qmesprit {

// Splits PostProcessCmd into an argument vector (no shell) and runs it in the current directory,
// waiting without a time limit; its exit code is not read. Empty text when there is no command or
// it ran; else the "err_postprocess_create" text with the command (it could not be started) or
// the "err_postprocess_throw" text (starting it failed otherwise).
std::wstring run_post_process(app_settings& settings);

// Copies `copy_source` to `copy_target` when h1CopyFileToOutputPath is set, the source exists and
// the target does not (an existing target is never overwritten; a missing source is no error).
// Empty text, or the "err_copy_file" text when the copy failed.
std::wstring copy_file_to_output(app_settings& settings);

}  // namespace qmesprit
