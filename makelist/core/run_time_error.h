#pragma once
// The errors the tool-list import reports with a number and a description, as its messages show
// them ("Error Nr. 53"): its own file errors, failed conversions and the database's errors.
#include <cstdint>
#include <exception>
#include <string>

#include "platform/system/run_time_errors.h"

namespace makelist {

class run_time_error : public std::exception {
 public:
  explicit run_time_error(platform::run_time_error error)
      : number_(static_cast<std::int32_t>(error)), description_(platform::standard_wide_text(error)) {}

  std::int32_t number() const noexcept { return number_; }
  const std::wstring& description() const noexcept { return description_; }
  const char* what() const noexcept override { return "run-time error"; }
  bool is(platform::run_time_error error) const noexcept { return number_ == static_cast<std::int32_t>(error); }

 private:
  std::int32_t number_;
  std::wstring description_;
};

struct error_info {
  std::int32_t number = 0;
  std::wstring description;
};

// Only inside a catch block: the number and description of the exception being handled. A
// database error gives Jet's number and message, a failed conversion 13 or 6.
error_info describe_current_error();

}  // namespace makelist
