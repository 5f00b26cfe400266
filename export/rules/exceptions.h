#pragma once
// The failures of the export rules. A tool_error rejects one tool and the run goes on with the
// next; the two field errors mean a rule reads a field it may not read yet, or one that does not
// exist, and end the run.
#include <string>

#include "foundation/errors/exceptions.h"

namespace qmesprit {

class tool_error : public ucl::errors::wexception {
 public:
  explicit tool_error(const std::wstring& message) : wexception(message) {}
};

// "Value not ready for " and the field's name.
class result_not_ready : public ucl::errors::wruntime_error {
 public:
  explicit result_not_ready(const std::string& field_name);
  const std::string& field_name() const noexcept { return field_name_; }

 private:
  std::string field_name_;
};

// "Unknown export field: " and the name.
class unknown_export_field : public ucl::errors::wruntime_error {
 public:
  explicit unknown_export_field(const std::string& field_name);
  const std::string& field_name() const noexcept { return field_name_; }

 private:
  std::string field_name_;
};

// An export file that cannot be opened or written.
class export_file_error : public ucl::errors::wruntime_error {
 public:
  explicit export_file_error(const std::string& message) : wruntime_error(message) {}
};

}  // namespace qmesprit
