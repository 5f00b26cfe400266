#pragma once
// The picker's start and run: log the start, read the settings, test the database connection, then
// show the main window (or, started with a mode, perform that action at once) until it closes. Every
// failure of the start ends in a message box and exit code 0; the program never reports its result
// through the exit code.
#include "picker/settings/program_settings.h"
#include "platform/window/modal_kit.h"

namespace qmte {

int Run(const invocation& started, ProgramSettings& settings, platform::window::modal_kit& dialogs);

}  // namespace qmte
