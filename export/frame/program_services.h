#pragma once
// The rules' services in the export program: its two logs and the warnings of the run's settings.
#include "export/rules/rule_services.h"

namespace qmesprit {

class app_settings;

// A tool warning makes the run one that completed with warnings (export status 3) and appends the
// message and a line end to the warnings text of the settings the run works with.
class settings_warning_recorder : public warning_recorder {
 public:
  explicit settings_warning_recorder(app_settings& settings) : settings_(settings) {}
  void record_tool_warning(const std::wstring& message) override;

 private:
  app_settings& settings_;
};

// app_log(), debug_log() and the run's warning recorder, which must outlive the services.
rule_services program_rule_services(warning_recorder& warnings);

}  // namespace qmesprit
