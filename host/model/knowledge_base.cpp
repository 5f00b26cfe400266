#include "host/model/knowledge_base.h"

#include <algorithm>
#include <set>

#include "host/model/application.h"
#include "host/model/errors.h"
#include "platform/db/connection_string.h"
#include "platform/db/database_file.h"
#include "platform/db/session.h"
#include "platform/db/transaction_scope.h"
#include "platform/text/text.h"

namespace host::model {
namespace {

using platform::ado::Connection;
using platform::ado::ConnectionPtr;
using platform::ado::Recordset;

ConnectionPtr connect(const std::filesystem::path& file) {
  auto connection = Connection::create();
  connection->Open(platform::db::jet_connection_string(file));
  return connection;
}

bool lacks_a_table(Connection& connection) {
  std::set<std::wstring> present;
  for (const auto& entry : connection.open_session()->catalog()) present.insert(platform::text::fold_case(entry.name));
  return !std::ranges::all_of(knowledge_base_tables, [&](std::wstring_view table) {
    return present.contains(platform::text::fold_case(table));
  });
}

}  // namespace

platform::ado::ConnectionPtr knowledge_base::open() {
  if (!connection_) connection_ = shared_knowledge_base_connection(file_, [this] { return open_file(); });
  return connection_;
}

platform::ado::ConnectionPtr knowledge_base::open_file() {
  if (file_.empty())
    fail(platform::E_FAIL,
         L"No knowledge-base file is set (camhost --kb <file>, or the registry value KnowledgeBaseFile).");
  // A missing file is made, and one that lacks tables (left empty by a kill while it was being
  // made, say) is completed, by the schema in one write transaction that creates only what is
  // missing. The file is never replaced: another process may have filled it meanwhile.
  std::error_code error;
  ConnectionPtr connection = std::filesystem::exists(file_, error) ? connect(file_) : nullptr;
  if (!connection || lacks_a_table(*connection)) {
    platform::db::run_script(file_, knowledge_base_schema);
    connection = connect(file_);
  }
  // An import writes each record in a transaction of its own, thousands of them; what it writes
  // can be imported again, so a power cut may take back the last ones as long as the file stays whole.
  connection->open_session()->sync_commits(platform::db::session::commit_sync::checkpoints);
  return connection;
}

long knowledge_base::execute(std::wstring_view sql, std::vector<_variant_t> values) {
  return open()->Execute(sql, platform::ado::adCmdText, values);
}

_variant_t knowledge_base::scalar(std::wstring_view sql, std::vector<_variant_t> values) {
  const auto rows = Recordset::create();
  rows->Open(sql, open(), platform::ado::adOpenForwardOnly, platform::ado::adLockReadOnly, platform::ado::adCmdText,
             std::move(values));
  _variant_t value;
  if (!rows->IsEOF()) value = rows->GetFields()->GetItem(0L)->GetValue();
  rows->Close();
  return value;
}

std::wstring knowledge_base::NewIdentifier() {
  platform::db::transaction_scope transaction(open()->open_session());
  const long next = scalar(L"SELECT fldNext_tblIdentifierSequence FROM tblIdentifierSequence", {}).to_int();
  execute(L"UPDATE tblIdentifierSequence SET fldNext_tblIdentifierSequence = ?", {_variant_t::of_i4(next + 1)});
  transaction.commit();
  return std::to_wstring(next);
}

std::wstring knowledge_base::insert_with_new_identifier(std::wstring_view sql, std::vector<_variant_t> other_values) {
  const std::wstring identifier = NewIdentifier();
  other_values.insert(other_values.begin(), _variant_t(identifier));
  execute(sql, std::move(other_values));
  return identifier;
}

void knowledge_base::AddStandard(StandardRecord& record) {
  record.Identifier = insert_with_new_identifier(
      L"INSERT INTO tblPartMaterialStandard (fldNameIdentifierId_tblPartMaterialStandard, "
      L"fldName_tblPartMaterialStandard) VALUES (?, ?)",
      {_variant_t(record.Name)});
}

void knowledge_base::AddPartMaterial(PartMaterialRecord& record) {
  record.Identifier = insert_with_new_identifier(
      L"INSERT INTO tblPartMaterial (fldpkNameIdentifierId_tblPartMaterial, fldName_tblPartMaterial, "
      L"fldfkPartMaterialStandardId_tblPartMaterial, fldFlags_tblPartMaterial) VALUES (?, ?, ?, ?)",
      {_variant_t(record.Name), _variant_t(record.StandardIdentifier), _variant_t::of_i4(record.Flags)});
}

// The tables of named items: a text identifier, a name and a third text, in columns named after
// the table (fldName_<table> ...). The names come from here, never from outside.
struct named_item_table {
  const wchar_t* table;
  const wchar_t* identifier_prefix;  // "fldpkNameIdentifierID_"
  const wchar_t* third_prefix;       // "fldStandard_" or "fldCategory_"
};

namespace {
constexpr named_item_table classes{L"tblPartMaterialClass", L"fldpkNameIdentifierID_", L"fldStandard_"};
constexpr named_item_table conditions{L"tblPartMaterialCondition", L"fldpkNameIdentifierID_", L"fldStandard_"};
constexpr named_item_table operations{L"tblOperation", L"fldpkNameIdentifierID_", L"fldStandard_"};
constexpr named_item_table cutter_materials{L"tblCutterMaterial", L"fldpkNameIdentifierID_", L"fldStandard_"};
constexpr named_item_table tool_groups{L"tblCuttingToolGroup", L"fldpkNameIdentifierID_", L"fldCategory_"};

std::wstring insert_named_item(const named_item_table& t) {
  const std::wstring table = t.table;
  return L"INSERT INTO " + table + L" (" + t.identifier_prefix + table + L", fldName_" + table + L", " +
         t.third_prefix + table + L") VALUES (?, ?, ?)";
}
}  // namespace

void knowledge_base::add_named_item(const named_item_table& table, NamedItemRecord& record) {
  record.Identifier =
      insert_with_new_identifier(insert_named_item(table), {_variant_t(record.Name), _variant_t(record.Standard)});
}

void knowledge_base::AddPartMaterialClass(NamedItemRecord& record) { add_named_item(classes, record); }
void knowledge_base::AddPartMaterialCondition(NamedItemRecord& record) { add_named_item(conditions, record); }
void knowledge_base::AddOperation(NamedItemRecord& record) { add_named_item(operations, record); }
void knowledge_base::AddCutterMaterial(NamedItemRecord& record) { add_named_item(cutter_materials, record); }
void knowledge_base::AddCuttingToolGroup(NamedItemRecord& record) { add_named_item(tool_groups, record); }

void knowledge_base::AddPartMaterialGroup(PartMaterialGroupRecord& record) {
  record.Identifier = insert_with_new_identifier(
      L"INSERT INTO tblPartMaterialGroup (fldpkID_tblPartMaterialGroup, fldfkPartMaterialClassID_tblPartMaterialGroup, "
      L"fldfkPartMaterialConditionID_tblPartMaterialGroup, fldStandard_tblPartMaterialGroup) VALUES (?, ?, ?, ?)",
      {_variant_t(record.ClassIdentifier), _variant_t(record.ConditionIdentifier),
       _variant_t(record.StandardIdentifier)});
}

namespace {
// The values of a speed-and-feed row after its identifier, in the table's column order.
std::vector<_variant_t> speed_feed_values(const SpeedFeedRecord& r) {
  return {_variant_t(r.OperationIdentifier),
          _variant_t(r.PartMaterialGroupIdentifier),
          _variant_t(r.CutterMaterialIdentifier),
          _variant_t(r.InchDiameter),
          _variant_t(r.MetricDiameter),
          _variant_t(r.InchDepth),
          _variant_t(r.MetricDepth),
          _variant_t(r.InchCuttingSpeed),
          _variant_t(r.InchFeedPerFlute),
          _variant_t(r.Factor),
          _variant_t(r.Comment),
          _variant_t(r.StandardIdentifier),
          _variant_t(r.MetricFeedPerFlute),
          _variant_t(r.MetricCuttingSpeed)};
}
}  // namespace

void knowledge_base::AddSpeedFeed(const SpeedFeedRecord& record) {
  if (record.Identifier.empty()) fail(platform::E_INVALIDARG, L"A speed-and-feed row needs an identifier.");
  auto values = speed_feed_values(record);
  values.insert(values.begin(), _variant_t(record.Identifier));
  execute(
      L"INSERT INTO tblSpeedFeedData (fldpkID_tblSpeedFeedData, fldfkOperationID_tblSpeedFeedData, "
      L"fldfkPartMaterialGroupID_tblSpeedFeedData, fldfkCutterMaterialID_tblSpeedFeedData, "
      L"fldInchDiameter_tblSpeedFeedData, fldMetricDiameter_tblSpeedFeedData, fldInchDepth_tblSpeedFeedData, "
      L"fldMetricDepth_tblSpeedFeedData, fldInchCuttingSpeed_tblSpeedFeedData, "
      L"fldInchFeedPerFlute_tblSpeedFeedData, fldFactor_tblSpeedFeedData, fldComment_tblSpeedFeedData, "
      L"fldStandard_tblSpeedFeedData, fldMetricFeedPerFlute_tblSpeedFeedData, "
      L"fldMetricCuttingSpeed_tblSpeedFeedData) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
      std::move(values));
}

void knowledge_base::UpdateSpeedFeed(const SpeedFeedRecord& record) {
  auto values = speed_feed_values(record);
  values.push_back(_variant_t(record.Identifier));
  const long changed = execute(
      L"UPDATE tblSpeedFeedData SET fldfkOperationID_tblSpeedFeedData = ?, fldfkPartMaterialGroupID_tblSpeedFeedData = "
      L"?, "
      L"fldfkCutterMaterialID_tblSpeedFeedData = ?, fldInchDiameter_tblSpeedFeedData = ?, "
      L"fldMetricDiameter_tblSpeedFeedData = ?, fldInchDepth_tblSpeedFeedData = ?, fldMetricDepth_tblSpeedFeedData = "
      L"?, "
      L"fldInchCuttingSpeed_tblSpeedFeedData = ?, fldInchFeedPerFlute_tblSpeedFeedData = ?, "
      L"fldFactor_tblSpeedFeedData = ?, fldComment_tblSpeedFeedData = ?, fldStandard_tblSpeedFeedData = ?, "
      L"fldMetricFeedPerFlute_tblSpeedFeedData = ?, fldMetricCuttingSpeed_tblSpeedFeedData = ? "
      L"WHERE fldpkID_tblSpeedFeedData = ?",
      std::move(values));
  if (changed == 0)
    fail(platform::DISP_E_BADINDEX, L"The knowledge base has no speed-and-feed row " + record.Identifier + L".");
}

CuttingToolRecord knowledge_base::GetCuttingTool(const std::wstring& tool_id) {
  CuttingToolRecord record{L"", tool_id, 0};
  const auto rows = Recordset::create();
  rows->Open(
      L"SELECT fldpkNameIdentifierID_tblCuttingTool, fldStyle_tblCuttingTool FROM tblCuttingTool "
      L"WHERE fldToolID_tblCuttingTool = ?",
      open(), platform::ado::adOpenForwardOnly, platform::ado::adLockReadOnly, platform::ado::adCmdText,
      {_variant_t(tool_id)});
  if (!rows->IsEOF()) {
    record.Identifier = rows->GetFields()->GetItem(0L)->GetValue().to_text();
    record.Style = rows->GetFields()->GetItem(1L)->GetValue().to_i2();
  }
  rows->Close();
  return record;
}

bool knowledge_base::AddCuttingTool(CuttingToolRecord& record) {
  if (record.ToolId.empty() || !GetCuttingTool(record.ToolId).Identifier.empty()) return false;
  record.Identifier = insert_with_new_identifier(
      L"INSERT INTO tblCuttingTool (fldpkNameIdentifierID_tblCuttingTool, fldToolID_tblCuttingTool, "
      L"fldStyle_tblCuttingTool) VALUES (?, ?, ?)",
      {_variant_t(record.ToolId), _variant_t(record.Style)});
  return true;
}

std::wstring knowledge_base::ParameterToolId(const std::wstring& tool_id) {
  const _variant_t stored = scalar(
      L"SELECT COUNT(*) FROM tblCuttingToolParameter INNER JOIN tblCuttingTool ON "
      L"tblCuttingToolParameter.fldfkCuttingToolID_tblCuttingToolParameter = "
      L"tblCuttingTool.fldpkNameIdentifierID_tblCuttingTool WHERE tblCuttingTool.fldToolID_tblCuttingTool = ?",
      {_variant_t(tool_id)});
  return stored.to_int() > 0 ? tool_id : std::wstring();
}

void knowledge_base::insert_parameters(const std::vector<ToolParameterRecord>& parameters) {
  for (const auto& p : parameters)
    execute(
        L"INSERT INTO tblCuttingToolParameter (fldfkCuttingToolID_tblCuttingToolParameter, "
        L"fldParameterID_tblCuttingToolParameter, fldValue_tblCuttingToolParameter) VALUES (?, ?, ?)",
        {_variant_t(p.CuttingToolIdentifier), _variant_t(p.ParameterId), _variant_t(p.Value)});
}

void knowledge_base::AddToolParameters(const std::vector<ToolParameterRecord>& parameters) {
  platform::db::transaction_scope transaction(open()->open_session());
  insert_parameters(parameters);
  transaction.commit();
}

void knowledge_base::UpdateToolParameters(const std::vector<ToolParameterRecord>& parameters) {
  std::set<std::wstring> tools;
  for (const auto& p : parameters) tools.insert(p.CuttingToolIdentifier);
  platform::db::transaction_scope transaction(open()->open_session());
  for (const auto& identifier : tools)
    execute(L"DELETE FROM tblCuttingToolParameter WHERE fldfkCuttingToolID_tblCuttingToolParameter = ?",
            {_variant_t(identifier)});
  insert_parameters(parameters);
  transaction.commit();
}

void knowledge_base::AddToolToGroup(const CuttingToolRecord& tool, const std::wstring& group_identifier) {
  const _variant_t present = scalar(
      L"SELECT COUNT(*) FROM tblCuttingToolGroupMember WHERE fldfkCuttingToolGroupID_tblCuttingToolGroupMember = ? "
      L"AND fldfkCuttingToolID_tblCuttingToolGroupMember = ?",
      {_variant_t(group_identifier), _variant_t(tool.Identifier)});
  if (present.to_int() > 0) return;
  execute(
      L"INSERT INTO tblCuttingToolGroupMember (fldfkCuttingToolGroupID_tblCuttingToolGroupMember, "
      L"fldfkCuttingToolID_tblCuttingToolGroupMember) VALUES (?, ?)",
      {_variant_t(group_identifier), _variant_t(tool.Identifier)});
}

}  // namespace host::model
