#pragma once
// The document's tools by the number their ToolID carries after its only "#" ("Drill #12" is tool
// "12"), taken once for a whole import instead of walking every tool for every record.
#include <string>
#include <unordered_map>
#include <vector>

#include "host/interfaces/tools.h"

namespace addin {

class tools_by_number {
 public:
  // The tools in collection order; a ToolID with no "#" or more than one names no number.
  explicit tools_by_number(const std::vector<host::com_ptr<host::ITool>>& tools);

  // The tools whose ToolID ends in "#" and exactly this text (letter case and blanks count), in
  // collection order.
  const std::vector<host::com_ptr<host::ITool>>& find(const std::wstring& number) const;

 private:
  std::unordered_map<std::wstring, std::vector<host::com_ptr<host::ITool>>> tools_;
};

}  // namespace addin
