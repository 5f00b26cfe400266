#pragma once
// The error that the DXF and geometry classes raise to their caller. The classes show no messages
// and return no error codes; the loader that calls them reports an error by its number and text,
// so each error carries its run-time error number besides its text.
#include <cstdint>
#include <stdexcept>

namespace shapeload {

enum class DxfErrorNumber : std::int32_t {
  InvalidProcedureCall = 5,  // a bad position or argument, or an invalid floating-point operation
  Overflow = 6,              // a number too large for its type, or a floating-point overflow
  DivisionByZero = 11,
  TypeMismatch = 13,  // a text that should be a number is none
  FileNotFound = 53,
  FileAccessError = 75,  // the file exists but cannot be read
  ObjectNotSet = 91,     // an object that must exist was none
};

class DxfError : public std::runtime_error {
 public:
  explicit DxfError(DxfErrorNumber number);
  DxfErrorNumber Number() const noexcept { return number_; }
  // The error's standard text, such as "Overflow"; the same as what().
  const char* Description() const noexcept { return what(); }

 private:
  DxfErrorNumber number_;
};

}  // namespace shapeload
