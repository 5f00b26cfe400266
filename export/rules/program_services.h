#pragma once
// The rules' services in the export program: its two logs and the warnings of its settings object.
#include "export/rules/rule_services.h"

namespace qmesprit {

// A tool warning makes the run one that completed with warnings (export status 3) and appends the
// message and a line end to the settings' warnings text.
class settings_warning_recorder : public warning_recorder {
 public:
  void record_tool_warning(const std::wstring& message) override;
};

// app_log(), debug_log() and a settings_warning_recorder over app_settings::instance().
rule_services program_rule_services();

}  // namespace qmesprit
