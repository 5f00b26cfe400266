#include "export/frame/transfer_marks.h"

#include <vector>

namespace qmesprit {

bool mark_tool_transferred(long tool_number, const platform::ado::ConnectionPtr& connection) {
  if (!connection) throw platform::_com_error(platform::E_POINTER);
  const std::vector<platform::_variant_t> row_key{platform::_variant_t(esprit_cam_id),
                                                  platform::_variant_t(static_cast<long long>(tool_number))};
  const platform::ado::RecordsetPtr marks = platform::ado::Recordset::create();
  marks->Open(L"SELECT [ZURazuvo].[transferred] AS [cmt_transferred] FROM ZURazuvo "
              L"WHERE zurazuvo.camid = ? AND zurazuvo.toolnr = ?",
              connection, platform::ado::adOpenDynamic, platform::ado::adLockOptimistic, platform::ado::adCmdText,
              row_key);
  if (marks->IsEOF()) {
    marks->Close();
    connection->Execute(L"INSERT INTO ZURazuvo (camid, toolnr, transferred, userModel, usermodelname) "
                        L"VALUES (?, ?, 1, 0, '') ",
                        platform::ado::adCmdText | platform::ado::adExecuteNoRecords, row_key);
    return false;
  }
  marks->GetFields()->GetItem(L"cmt_transferred")->PutValue(platform::_variant_t(true));
  marks->Update();
  return true;
}

}  // namespace qmesprit
