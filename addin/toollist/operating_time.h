#pragma once
// A tool's operating time in the tool-list file: the minutes of every operation that uses it.
#include <optional>
#include <string>
#include <unordered_map>

#include "host/interfaces/document.h"

namespace addin {

// The value of the parameter "ToolID" of the operation's technology: the tool it uses. Fails as the
// host fails.
std::wstring operation_tool_id(host::IOperation& operation);

// The minutes of the document's operations by the "ToolID" of their technology, summed in the
// operations' order. The operations are read once, on the first question: writing the list changes
// the document's tools, never its operations.
class operating_times {
 public:
  explicit operating_times(host::com_ptr<host::IDocument> document) : document_(std::move(document)) {}

  // The sum for a tool's "ToolID" (0 when no operation uses it); nothing when an operation of
  // that tool, or the operations themselves, cannot be read. An operation whose "ToolID" cannot be
  // read counts for no tool.
  std::optional<double> of(const std::wstring& tool_id);

 private:
  void read_operations();

  host::com_ptr<host::IDocument> document_;
  bool read_ = false;
  bool readable_ = true;
  std::unordered_map<std::wstring, std::optional<double>> sums_;
};

// The minutes rounded to two decimal places as a person reads them (15 significant digits, a half
// going to the even digit: 0.125 gives "0.12", 0.135 "0.14", 2.675 "2.68"), written with "." and
// without trailing zeros ("2.5", "3").
std::wstring operating_time_text(double minutes);

}  // namespace addin
