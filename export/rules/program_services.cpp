#include "export/rules/program_services.h"

#include <ostream>

#include "export/frame/app_settings.h"
#include "export/frame/logs.h"

namespace qmesprit {

void settings_warning_recorder::record_tool_warning(const std::wstring& message) {
  app_settings& settings = app_settings::instance();
  settings.export_status = status_warnings;
  settings.warnings << message << std::endl;
}

rule_services program_rule_services() {
  // Stateless: every call reaches the settings object in force.
  static settings_warning_recorder recorder;
  return {app_log(), debug_log(), recorder};
}

}  // namespace qmesprit
