#include "addin/import/tool_lookup.h"

#include "addin/services/run_time_errors.h"

namespace addin {

namespace mQuillmark {

std::wstring_view lookup_key(std::wstring_view tool_id) {
  const auto hash = tool_id.rfind(L'#');
  return hash == std::wstring_view::npos ? tool_id : tool_id.substr(hash + 1);
}

com_ptr<host::ITool> FindToolById(host::ITools& tools, const std::wstring& identifier) {
  // An empty identifier, or a tool without a ToolID, would have made the look-up fail and taken the
  // whole import down with it; neither can stand for a row's tool, so they match nothing.
  if (identifier.empty()) return nullptr;
  const std::wstring_view key = lookup_key(identifier);
  for (const auto& tool : tools.Items()) {
    const std::wstring id = tool->ToolID();
    if (!id.empty() && lookup_key(id) == key) return tool;
  }
  return nullptr;
}

std::wstring ZeroIfEmpty(const std::wstring& text) { return text.empty() ? L"0" : text; }

}  // namespace mQuillmark

kept_tools::kept_tools(com_ptr<host::ITools> tools) : tools_(std::move(tools)) { must(tools_); }

void kept_tools::refresh() {
  const long count = tools_->Count();
  if (count == indexed_count_) return;
  by_key_.clear();
  numbers_.clear();
  lowest_free_ = 1;
  for (const auto& tool : tools_->Items()) index(tool);
  indexed_count_ = count;
}

void kept_tools::index(const com_ptr<host::ITool>& tool) {
  const std::wstring id = tool->ToolID();
  // The first tool of a key in collection order is the one a walk finds.
  if (!id.empty()) by_key_.try_emplace(std::wstring(mQuillmark::lookup_key(id)), tool);
  numbers_.insert(tool->Number());
}

com_ptr<host::ITool> kept_tools::FindToolById(const std::wstring& identifier) {
  if (identifier.empty()) return nullptr;
  refresh();
  const std::wstring key(mQuillmark::lookup_key(identifier));
  const auto found = by_key_.find(key);
  if (found == by_key_.end()) return nullptr;
  // A tool whose ToolID someone changed since it was indexed: the index is made anew.
  if (mQuillmark::lookup_key(found->second->ToolID()) != key) {
    indexed_count_ = -1;
    return mQuillmark::FindToolById(*tools_, identifier);
  }
  return found->second;
}

long kept_tools::smallest_free_number() {
  refresh();
  // Numbers are only added while the indexes stand, so the smallest free one never goes down.
  while (numbers_.contains(lowest_free_)) ++lowest_free_;
  return lowest_free_;
}

void kept_tools::Add(const com_ptr<host::ITool>& tool) {
  refresh();
  tools_->Add(tool);
  index(tool);
  ++indexed_count_;
}

}  // namespace addin
