#pragma once
// Environment variables as the add-in reads them: from its own process (the host's), names
// compared without regard to case.
#include <optional>
#include <string>

#include "addin/services/module_state.h"

namespace addin::global {

// The variable's value. An unset or empty one shows "Enviorementvariable :<name> not set!" (the
// tail from the language file, section "MSG", key "notSet") once per call and gives "".
std::wstring GetEnvironmentValue(module_state& state, const std::wstring& name);

// For a command that deletes, writes or starts something in the place a variable names
// (QMEspritExportPath, QMMakeListPath, QMEspritInstallPath): the value, or nothing after the
// message of GetEnvironmentValue. The command then stops, instead of going on with a path at the
// root of the file system.
std::optional<std::wstring> require_environment_value(module_state& state, const std::wstring& name);

}  // namespace addin::global
