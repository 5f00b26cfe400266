#pragma once
// Texts of the shape generator that its messages share.
#include <cstdint>
#include <string>
#include <string_view>

namespace shapegen {

// The program's title: the caption of every message box that has none of its own.
inline constexpr std::wstring_view application_title = L"Shape";

// The message of a routine's own error handler: the error's description, a blank, the step number
// in decimal, a blank and the routine's name ("Overflow 40 catmain").
std::wstring routine_error_text(std::wstring_view description, std::int16_t step, std::wstring_view routine);

}  // namespace shapegen
