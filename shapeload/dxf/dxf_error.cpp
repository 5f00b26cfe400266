#include "shapeload/dxf/dxf_error.h"

namespace shapeload {
namespace {

const char* StandardText(DxfErrorNumber number) {
  switch (number) {
    case DxfErrorNumber::InvalidProcedureCall: return "Invalid procedure call or argument";
    case DxfErrorNumber::Overflow: return "Overflow";
    case DxfErrorNumber::DivisionByZero: return "Division by zero";
    case DxfErrorNumber::TypeMismatch: return "Type mismatch";
    case DxfErrorNumber::FileNotFound: return "File not found";
    case DxfErrorNumber::FileAccessError: return "Path/File access error";
    case DxfErrorNumber::ObjectNotSet: return "Object variable or With block variable not set";
  }
  return "Application-defined or object-defined error";
}

}  // namespace

DxfError::DxfError(DxfErrorNumber number) : std::runtime_error(StandardText(number)), number_(number) {}

}  // namespace shapeload
