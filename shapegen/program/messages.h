#pragma once
// The program's two small services: a message box with the program's title, and starting a
// helper program without waiting for it.
#include <filesystem>
#include <span>
#include <string_view>

#include "platform/process/process.h"
#include "platform/window/message_box.h"

namespace shapegen {

// A box with only an OK button and the caption "Shape", through the window kit's current sink
// (headless in tests and unattended runs); returns when it is answered.
void ShowMessage(std::wstring_view text, platform::window::box_style icon = 0);

// Starts the program named by argv[0], found by the program search in `folders` and then on the
// PATH, with the rest of argv as its arguments, detached and without waiting. Every failure (no
// such program, a start that fails) is ignored: nothing is shown, nothing is reported.
void RunHidden(platform::process::argument_vector argv, std::span<const std::filesystem::path> folders);

}  // namespace shapegen
