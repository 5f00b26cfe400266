/*
 * Opens the statement as an ADO recordset on the knowledge base's connection and turns every row
 * into one text.
 */
#include "host/testing/knowledge_base_rows.h"

namespace host::testing {

std::vector<std::wstring> knowledge_base_rows(IKnowledgeBase& kb, const std::wstring& sql) {
  const auto set = platform::ado::Recordset::create();
  set->Open(sql, kb.Connection());
  std::vector<std::wstring> rows;
  for (; !set->IsEOF(); set->MoveNext()) {
    std::wstring row;
    for (long f = 0; f < set->GetFields()->Count(); ++f)
      row += (f ? L"|" : L"") + set->GetFields()->GetItem(f)->GetValue().to_text();
    rows.push_back(row);
  }
  return rows;
}

}  // namespace host::testing
