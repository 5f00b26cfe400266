#pragma once
// The errors the tool-list import reports with a number and a description, as its messages show
// them ("Error Nr. 53"): its own file errors, failed conversions and the database's errors.
#include <cstdint>
#include <exception>
#include <string>

namespace makelist {

class run_time_error : public std::exception {
 public:
  run_time_error(std::int32_t number, std::wstring description)
      : number_(number), description_(std::move(description)) {}

  std::int32_t number() const noexcept { return number_; }
  const std::wstring& description() const noexcept { return description_; }
  const char* what() const noexcept override { return "run-time error"; }

  // A file that does not exist, or an empty path.
  static run_time_error file_not_found() { return {53, L"File not found"}; }
  // A file that exists but cannot be opened, read or deleted.
  static run_time_error path_file_access() { return {75, L"Path/File access error"}; }
  // A text read as a number that is none.
  static run_time_error type_mismatch() { return {13, L"Type mismatch"}; }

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
