/*
 * Finds knowledge-base rows by name and standard through parameterised SQL on the knowledge base's
 * connection, and adds a record when none matches. Each find_or_add function names a table's
 * identifier column and the columns that key it, and passes the record's fields in the order of
 * the question marks. The first matching row's identifier is written back into the record;
 * otherwise the knowledge base's own add method gets the record. link_material_to_group and
 * speed_feed_rows use the connection directly: one inserts an index row and drops any failure, the
 * other lists the matching speed-and-feed identifiers in order.
 */
#include "addin/knowledge/kb_lookups.h"

#include <optional>
#include <string_view>

#include "addin/services/run_time_errors.h"
#include "platform/db/ado.h"

namespace addin::kb {
namespace {

using host::NamedItemRecord;
using platform::_variant_t;
using platform::ado::Recordset;

// The first column of the first row the statement selects, as text; nothing without a row.
std::optional<std::wstring> first_value(IKnowledgeBase& kb, std::wstring_view sql, std::vector<_variant_t> values) {
  const auto rows = Recordset::create();
  rows->Open(sql, kb.Connection(), platform::ado::adOpenForwardOnly, platform::ado::adLockReadOnly,
             platform::ado::adCmdText, std::move(values));
  std::optional<std::wstring> value;
  // Only column 0 of the first row is read; the statements have no ordering, so with several
  // matching rows the first one the database returns wins.
  if (!rows->IsEOF()) value = rows->GetFields()->GetItem(0L)->GetValue().to_text();
  rows->Close();
  return value;
}

// Fills in the record's identifier from the first row the statement selects, or adds the record.
template <class record_type>
void find_or_add(IKnowledgeBase& kb, record_type& record, std::wstring_view select, std::vector<_variant_t> keys,
                 void (IKnowledgeBase::*add)(record_type&)) {
  // The add method runs only when the select finds nothing; callers read Identifier right after,
  // so after an add it holds whatever that method left in the record.
  if (auto found = first_value(kb, select, std::move(keys))) record.Identifier = std::move(*found);
  else (kb.*add)(record);
}

}  // namespace

void find_or_add_standard(IKnowledgeBase& kb, host::StandardRecord& standard) {
  // Standards match by name alone.
  find_or_add(kb, standard,
              L"select fldNameIdentifierId_tblPartMaterialStandard from tblPartMaterialStandard "
              L"where fldName_tblPartMaterialStandard=?",
              {_variant_t(standard.Name)}, &IKnowledgeBase::AddStandard);
}

void find_or_add_part_material(IKnowledgeBase& kb, host::PartMaterialRecord& material) {
  // A part material matches by its name within one standard, so the same name under two standards
  // gives two rows.
  find_or_add(kb, material,
              L"select fldpkNameIdentifierId_tblPartMaterial from tblPartMaterial "
              L"where fldName_tblPartMaterial=? and fldfkPartMaterialStandardId_tblPartMaterial=?",
              {_variant_t(material.Name), _variant_t(material.StandardIdentifier)}, &IKnowledgeBase::AddPartMaterial);
}

void find_or_add_class(IKnowledgeBase& kb, NamedItemRecord& material_class) {
  // A class matches by name and by its Standard field, where the writer puts the standard's
  // identifier.
  find_or_add(kb, material_class,
              L"select fldpkNameIdentifierID_tblPartMaterialClass from tblPartMaterialClass "
              L"where fldName_tblPartMaterialClass=? and fldStandard_tblPartMaterialClass=?",
              {_variant_t(material_class.Name), _variant_t(material_class.Standard)},
              &IKnowledgeBase::AddPartMaterialClass);
}

void find_or_add_condition(IKnowledgeBase& kb, NamedItemRecord& condition) {
  // Conditions match by name alone, so one condition name used under two standards resolves to a
  // single row.
  find_or_add(kb, condition,
              L"select fldpkNameIdentifierID_tblPartMaterialCondition from tblPartMaterialCondition "
              L"where fldName_tblPartMaterialCondition=?",
              {_variant_t(condition.Name)}, &IKnowledgeBase::AddPartMaterialCondition);
}

void find_or_add_group(IKnowledgeBase& kb, host::PartMaterialGroupRecord& group) {
  // A group matches by the identifiers of its class, its condition and its standard; the group's
  // name is not compared.
  find_or_add(
      kb, group,
      L"select fldpkID_tblPartMaterialGroup from tblPartMaterialGroup "
      L"where fldfkPartMaterialClassID_tblPartMaterialGroup=? "
      L"and fldfkPartMaterialConditionID_tblPartMaterialGroup=? and fldStandard_tblPartMaterialGroup=?",
      {_variant_t(group.ClassIdentifier), _variant_t(group.ConditionIdentifier), _variant_t(group.StandardIdentifier)},
      &IKnowledgeBase::AddPartMaterialGroup);
}

void find_or_add_operation(IKnowledgeBase& kb, NamedItemRecord& operation) {
  // Operations match by name alone.
  find_or_add(kb, operation,
              L"select fldpkNameIdentifierID_tblOperation from tblOperation where fldName_tblOperation=?",
              {_variant_t(operation.Name)}, &IKnowledgeBase::AddOperation);
}

void find_or_add_cutter_material(IKnowledgeBase& kb, NamedItemRecord& cutter_material) {
  // Cutter materials match by name alone; the writer names them by the tool's number.
  find_or_add(
      kb, cutter_material,
      L"select fldpkNameIdentifierID_tblCutterMaterial from tblCutterMaterial where fldName_tblCutterMaterial=?",
      {_variant_t(cutter_material.Name)}, &IKnowledgeBase::AddCutterMaterial);
}

void find_or_add_cutting_tool_group(IKnowledgeBase& kb, NamedItemRecord& group) {
  // Cutting-tool groups match by name alone.
  find_or_add(kb, group,
              L"select fldpkNameIdentifierID_tblCuttingToolGroup from tblCuttingToolGroup "
              L"where fldName_tblCuttingToolGroup=?",
              {_variant_t(group.Name)}, &IKnowledgeBase::AddCuttingToolGroup);
}

void link_material_to_group(IKnowledgeBase& kb, const std::wstring& group_id, const std::wstring& standard_id,
                            const std::wstring& material_id) noexcept {
  // The insert runs on every call without a check first, and whatever failure it raises is
  // dropped; noexcept keeps any exception from leaving.
  skip_failure([&] {
    const _variant_t values[] = {_variant_t(group_id), _variant_t(standard_id), _variant_t(material_id)};
    kb.Connection()->Execute(
        L"insert into tblPartMaterialIndex (fldpkPartMaterialGroupId_tblPartMaterialIndex,"
        L"fldStandard_tblPartMaterialIndex,fldpkPartmaterialId_tblPartMaterialIndex) values (?,?,?)",
        platform::ado::adCmdText, values);
  });
}

std::vector<std::wstring> speed_feed_rows(IKnowledgeBase& kb, const host::SpeedFeedRecord& key) {
  const auto rows = Recordset::create();
  // The rows are sorted by the numeric value of the identifier first and by its text second, so
  // "9" comes before "10", the order the writer uses to pair the n-th record with the n-th row.
  rows->Open(
      L"select fldpkID_tblSpeedFeedData from tblSpeedFeedData "
      L"where fldfkOperationID_tblSpeedFeedData=? and fldfkPartMaterialGroupID_tblSpeedFeedData=? "
      L"and fldfkCutterMaterialID_tblSpeedFeedData=? and fldStandard_tblSpeedFeedData=? "
      L"order by Val(fldpkID_tblSpeedFeedData), fldpkID_tblSpeedFeedData",
      kb.Connection(), platform::ado::adOpenForwardOnly, platform::ado::adLockReadOnly, platform::ado::adCmdText,
      {_variant_t(key.OperationIdentifier), _variant_t(key.PartMaterialGroupIdentifier),
       _variant_t(key.CutterMaterialIdentifier), _variant_t(key.StandardIdentifier)});
  std::vector<std::wstring> identifiers;
  // Every matching identifier is collected, and an empty list means no row of these keys is stored
  // yet.
  for (; !rows->IsEOF(); rows->MoveNext()) identifiers.push_back(rows->GetFields()->GetItem(0L)->GetValue().to_text());
  rows->Close();
  return identifiers;
}

}  // namespace addin::kb
