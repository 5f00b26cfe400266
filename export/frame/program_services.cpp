/*
 * Tool warnings go into the run's settings; the rule services bundle the application log, the
 * debug log and that recorder.
 */
#include "export/frame/program_services.h"

#include "export/frame/app_settings.h"
#include "export/frame/logs.h"

namespace qmesprit {

void settings_warning_recorder::record_tool_warning(const std::wstring& message) { settings_.add_warning(message); }

rule_services program_rule_services(warning_recorder& warnings) { return {app_log(), debug_log(), warnings}; }

}  // namespace qmesprit
