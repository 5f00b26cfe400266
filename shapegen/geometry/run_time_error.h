#pragma once
// The run-time errors of the shape generator. A routine with its own error handler shows the
// error's description followed by the step number and its own name (RoutineErrorText), so every
// error shows the standard description of its number, which the user can look up.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace shapegen {

class RunTimeError : public std::runtime_error {
 public:
  RunTimeError(std::int32_t number, const std::string& description)
      : std::runtime_error(description), number_(number) {}

  std::int32_t Number() const noexcept { return number_; }
  std::string Description() const { return what(); }

  // A value that does not fit its type, or a calculation without a numeric result (0 / 0).
  static RunTimeError Overflow() { return {6, "Overflow"}; }
  static RunTimeError DivisionByZero() { return {11, "Division by zero"}; }
  // A value that cannot be turned into the type it is read as (a non-numeric text for a number).
  static RunTimeError TypeMismatch() { return {13, "Type mismatch"}; }
  // A column that the row does not have.
  static RunTimeError ItemNotFound() { return {3265, "Item not found in this collection."}; }
  // An empty (Null) value where a number is needed.
  static RunTimeError InvalidUseOfNull() { return {94, "Invalid use of Null"}; }
  // Files that cannot be created or written.
  static RunTimeError PathNotFound() { return {76, "Path not found"}; }
  static RunTimeError PermissionDenied() { return {70, "Permission denied"}; }
  static RunTimeError PathFileAccessError() { return {75, "Path/File access error"}; }
  static RunTimeError DiskFull() { return {61, "Disk full"}; }
  static RunTimeError DeviceIOError() { return {57, "Device I/O error"}; }

 private:
  std::int32_t number_;
};

}  // namespace shapegen
