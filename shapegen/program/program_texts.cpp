#include "shapegen/program/program_texts.h"

namespace shapegen {

// The description and routine name are copied as given, and the step is written as signed decimal.
std::wstring routine_error_text(std::wstring_view description, std::int16_t step, std::wstring_view routine) {
  std::wstring text(description);
  text += L' ';
  text += std::to_wstring(step);
  text += L' ';
  text += routine;
  return text;
}

}  // namespace shapegen
