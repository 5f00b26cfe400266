#pragma once
// What a program tells the user about the exception it is handling, whichever layer raised it: the
// number users know the error by and its description, as a run-time error reads.
#include <cstdint>
#include <exception>
#include <string>

namespace platform::com {

struct exception_description {
  std::int32_t number = 0;
  std::wstring text;
};

// - a run_time_exception: its number and standard text;
// - a _com_error: a failed automation conversion as the run-time error it stands for (13 "Type
//   mismatch"); any other with the description the failing object left or, when it left none or an
//   empty one, the system's text for its HRESULT, numbered with the number a run-time-range HRESULT
//   carries (a DAO error's Jet number, 3021) or else the HRESULT itself;
// - std::bad_alloc: 7 "Out of memory";
// - any other std::exception: 51 with its what(), read as UTF-8;
// - anything else: 51 "Internal error".
exception_description describe_exception(const std::exception_ptr& error);
// Only inside a catch block: the exception being handled.
exception_description describe_current_exception();

}  // namespace platform::com
