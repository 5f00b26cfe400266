#pragma once
// The error that the DXF and geometry classes raise to their caller. The classes show no messages
// and return no error codes; the loader that calls them reports an error by its number and text,
// so each error is one of the run-time errors, with its number and standard text.
#include <cstdint>
#include <stdexcept>

#include "platform/system/run_time_errors.h"

namespace shapeload {

class dxf_error : public std::runtime_error {
 public:
  explicit dxf_error(platform::run_time_error number);
  platform::run_time_error number() const noexcept { return number_; }
  // The error's standard text, such as "Overflow"; the same as what().
  const char* description() const noexcept { return what(); }

 private:
  platform::run_time_error number_;
};

}  // namespace shapeload
