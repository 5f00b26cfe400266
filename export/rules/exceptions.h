#pragma once
// The failures of the export rules. A tool_error rejects one tool and the run goes on with the
// next; the field errors mean a rule reads a field it may not read yet, or one that does not
// exist, and end the run.
#include <string>

#include "foundation/errors/exceptions.h"

namespace qmesprit {

class tool_error : public ucl::errors::wexception {
 public:
  explicit tool_error(const std::wstring& message) : wexception(message) {}
};

// A rule that reads a field it may not read: the run ends.
class export_field_error : public ucl::errors::wruntime_error {
 public:
  export_field_error(const std::string& message, const std::string& field_name)
      : wruntime_error(message + field_name), field_name_(field_name) {}
  const std::string& field_name() const noexcept { return field_name_; }

 private:
  std::string field_name_;
};

// "Value not ready for " and the field's name.
class result_not_ready : public export_field_error {
 public:
  explicit result_not_ready(const std::string& field_name) : export_field_error("Value not ready for ", field_name) {}
};

// "Unknown export field: " and the name.
class unknown_export_field : public export_field_error {
 public:
  explicit unknown_export_field(const std::string& field_name)
      : export_field_error("Unknown export field: ", field_name) {}
};

// An export file that cannot be opened or written. The message is wide: it names the file, whose
// path may hold what the ANSI code page lacks.
class export_file_error : public ucl::errors::wexception {
 public:
  explicit export_file_error(const std::wstring& message) : wexception(message) {}
};

}  // namespace qmesprit
