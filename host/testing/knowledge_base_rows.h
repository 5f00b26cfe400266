#pragma once
// The rows a statement selects from a knowledge base, for tests that check what was written.
#include <string>
#include <vector>

#include "host/interfaces/knowledge_base.h"

namespace host::testing {

// Each row as its fields' texts joined by "|", in the statement's order.
std::vector<std::wstring> knowledge_base_rows(IKnowledgeBase& kb, const std::wstring& sql);

}  // namespace host::testing
