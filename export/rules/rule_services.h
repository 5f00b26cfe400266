#pragma once
// What the rules reach outside themselves: the program's two logs and the run's warnings. The
// export run hands in its logs ("app" and "DEBUG") and a recorder over its settings object; tests
// hand in logs with recording writers.
#include <string>

#include "platform/logging/logging.h"

namespace qmesprit {

class warning_recorder {
 public:
  virtual ~warning_recorder() = default;
  // The run has completed with warnings from now on (export status 3), and the message is one
  // more line of the warnings text.
  virtual void record_tool_warning(const std::wstring& message) = 0;
};

struct rule_services {
  platform::logging::log& app_log;
  platform::logging::log& debug_log;
  warning_recorder& warnings;
};

}  // namespace qmesprit
