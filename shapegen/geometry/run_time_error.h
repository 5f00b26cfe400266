#pragma once
// The run-time errors of the shape generator. A routine with its own error handler shows the
// error's description followed by the step number and its own name (RoutineErrorText), so every
// error shows the standard description of its number, which the user can look up.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/system/run_time_errors.h"

namespace shapegen {

class RunTimeError : public std::runtime_error {
 public:
  explicit RunTimeError(platform::run_time_error error)
      : std::runtime_error(std::string(platform::standard_text(error))), number_(static_cast<std::int32_t>(error)) {}
  // An error that another layer numbers and words itself (the database engine's).
  RunTimeError(std::int32_t number, const std::string& description)
      : std::runtime_error(description), number_(number) {}

  std::int32_t Number() const noexcept { return number_; }
  std::string Description() const { return what(); }

 private:
  std::int32_t number_;
};

}  // namespace shapegen
