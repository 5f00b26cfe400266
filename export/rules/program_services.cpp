#include "export/rules/program_services.h"

#include "export/frame/app_settings.h"
#include "export/frame/logs.h"

namespace qmesprit {

void settings_warning_recorder::record_tool_warning(const std::wstring& message) {
  app_settings::instance().add_warning(message);
}

rule_services program_rule_services() {
  // Stateless: every call reaches the settings object in force.
  static settings_warning_recorder recorder;
  return {app_log(), debug_log(), recorder};
}

}  // namespace qmesprit
