/*
 * Builds the shown error text: description, step number and routine name, separated by single
 * spaces.
 */
#include "shapegen/geometry/run_time_error.h"

namespace shapegen {

std::string RoutineErrorText(std::string_view description, std::int16_t step, std::string_view routine) {
  std::string text(description);
  text += ' ';
  text += std::to_string(step);
  text += ' ';
  text += routine;
  return text;
}

}  // namespace shapegen
