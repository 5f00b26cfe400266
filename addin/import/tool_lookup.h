#pragma once
// Finding the document tool that a tool-file row stands for. A ToolID, as the export program writes it, is the tool's description, " #" and its
// number; a row finds its tool by the part after the last "#", whatever stands before it.
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "host/interfaces/tools.h"

namespace addin {

using host::com_ptr;

namespace mQuillmark {

// The part of a ToolID after its last "#"; the whole ToolID when it holds none.
std::wstring_view lookup_key(std::wstring_view tool_id);

// The first tool, in collection order, whose ToolID has the identifier's key (exactly: letter case
// counts, nothing trimmed), or null. An empty identifier matches nothing, and a tool with an empty
// ToolID is matched by nothing.
com_ptr<host::ITool> FindToolById(host::ITools& tools, const std::wstring& identifier);

// "0" for the empty text; any other text, blanks included, unchanged.
std::wstring ZeroIfEmpty(const std::wstring& text);

}  // namespace mQuillmark

// The document's tools as one import run keeps them (the collection taken at its start). Looking a
// row's tool up and searching a free tool number go through indexes made in one pass over the
// tools, so a run costs time in proportion to its rows plus the document's tools, not their
// product. The indexes give the answers a walk over the tools would give; they are made anew when
// the collection's count is not what the run left it at (someone else added or removed a tool).
class kept_tools {
 public:
  explicit kept_tools(com_ptr<host::ITools> tools);

  const com_ptr<host::ITools>& collection() const noexcept { return tools_; }

  // As mQuillmark::FindToolById.
  com_ptr<host::ITool> FindToolById(const std::wstring& identifier);
  // The smallest number from 1 upwards that no tool of the collection carries.
  long smallest_free_number();
  // Adds the tool to the document (the collection's "Add") and to the indexes.
  void Add(const com_ptr<host::ITool>& tool);

 private:
  void refresh();
  void index(const com_ptr<host::ITool>& tool);

  com_ptr<host::ITools> tools_;
  long indexed_count_ = -1;
  std::unordered_map<std::wstring, com_ptr<host::ITool>> by_key_;
  std::unordered_set<long> numbers_;
  long lowest_free_ = 1;
};

}  // namespace addin
