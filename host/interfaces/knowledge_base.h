#pragma once
// The knowledge base: the host's store of materials, operations, cutter materials, speeds and
// feeds and cutting tools. It is a SQLite file - the running application's knowledge-base file
// (camhost --kb), else the registry value "knowledge_base_file" of
// HKCU\Software\D.P.Technology\Esprit - made with its tables when missing. A client reads its
// tables with SQL through the ADO connection and adds rows through the add operations, which give
// each new row its identifier. Identifiers are texts. Every failure is a _com_error; a file that
// lacks one of the tables is refused, untouched, naming the table.
//
// Tables, with their identifier column first:
//   tblPartMaterialStandard   fldNameIdentifierId_, fldName_
//   tblPartMaterial           fldpkNameIdentifierId_, fldName_, fldfkPartMaterialStandardId_, fldFlags_
//   tblPartMaterialClass      fldpkNameIdentifierID_, fldName_, fldStandard_
//   tblPartMaterialCondition  fldpkNameIdentifierID_, fldName_, fldStandard_
//   tblPartMaterialGroup      fldpkID_, fldfkPartMaterialClassID_, fldfkPartMaterialConditionID_, fldStandard_
//   tblPartMaterialIndex      fldpkPartMaterialGroupId_, fldStandard_, fldpkPartmaterialId_ (no
//                             identifier; a unique index refuses a second link of the same group
//                             and material)
//   tblOperation              fldpkNameIdentifierID_, fldName_, fldStandard_
//   tblCutterMaterial         fldpkNameIdentifierID_, fldName_, fldStandard_
//   tblSpeedFeedData          fldpkID_, fldfkOperationID_, fldfkPartMaterialGroupID_, fldfkCutterMaterialID_,
//                             fldInchDiameter_, fldMetricDiameter_, fldInchDepth_, fldMetricDepth_,
//                             fldInchCuttingSpeed_, fldInchFeedPerFlute_, fldFactor_, fldComment_,
//                             fldStandard_, fldMetricFeedPerFlute_, fldMetricCuttingSpeed_
//   tblCuttingToolGroup       fldpkNameIdentifierID_, fldName_, fldCategory_
//   tblCuttingTool            fldpkNameIdentifierID_, fldToolID_, fldStyle_
//   tblCuttingToolParameter   fldfkCuttingToolID_, fldParameterID_, fldValue_
//   tblCuttingToolGroupMember fldfkCuttingToolGroupID_, fldfkCuttingToolID_
// (each column name ends with its table's name, as in fldName_tblOperation).
#include <string_view>

#include "host/interfaces/common.h"
#include "platform/db/ado.h"

namespace host {

// Every table a knowledge-base file has: the identifier counter (tblIdentifierSequence), then the
// tables above.
// clang-format off
inline constexpr std::wstring_view knowledge_base_tables[] = {
    L"tblIdentifierSequence",    L"tblPartMaterialStandard", L"tblPartMaterial",      L"tblPartMaterialClass",
    L"tblPartMaterialCondition", L"tblPartMaterialGroup",    L"tblPartMaterialIndex", L"tblOperation",
    L"tblCutterMaterial",        L"tblSpeedFeedData",        L"tblCuttingToolGroup",  L"tblCuttingTool",
    L"tblCuttingToolParameter",  L"tblCuttingToolGroupMember"};
// clang-format on

struct StandardRecord {
  std::wstring Name;
  std::wstring Identifier;
};

struct PartMaterialRecord {
  std::wstring Name;
  std::wstring Identifier;
  std::wstring StandardIdentifier;
  long Flags = 0;
};

// A class, condition, operation, cutter material or cutting-tool group: its name, identifier and
// a third text (the standard's identifier; a group's category).
struct NamedItemRecord {
  std::wstring Name;
  std::wstring Identifier;
  std::wstring Standard;
};

struct PartMaterialGroupRecord {
  std::wstring Identifier;
  std::wstring ClassIdentifier;
  std::wstring ConditionIdentifier;
  std::wstring StandardIdentifier;
};

struct SpeedFeedRecord {
  std::wstring Identifier;
  std::wstring OperationIdentifier;
  std::wstring PartMaterialGroupIdentifier;
  std::wstring CutterMaterialIdentifier;
  double InchDiameter = 0;
  double MetricDiameter = 0;
  double InchDepth = 0;
  double MetricDepth = 0;
  double InchCuttingSpeed = 0;
  double InchFeedPerFlute = 0;
  double Factor = 0;
  std::wstring Comment;
  std::wstring StandardIdentifier;
  double MetricFeedPerFlute = 0;
  double MetricCuttingSpeed = 0;
};

// A cutting tool: stored under the ToolID of the document tool it was made from.
struct CuttingToolRecord {
  std::wstring Identifier;
  std::wstring ToolId;
  std::int16_t Style = 0;
};

struct ToolParameterRecord {
  std::wstring CuttingToolIdentifier;
  std::wstring Value;
  std::int16_t ParameterId = 0;
};

struct IKnowledgeBase : IDispatch {
  QM_INTERFACE(IKnowledgeBase, IDispatch, "{75CE049A-F803-454B-91CA-D5EB8C49A912}");

  // The open connection to the knowledge base's file (ADO over platform/db).
  virtual platform::ado::ConnectionPtr Connection() = 0;

  // Each add writes the record as a new row and fills in the record's identifier with a new one
  // (whatever it held before).
  virtual void AddStandard(StandardRecord& record) = 0;
  virtual void AddPartMaterial(PartMaterialRecord& record) = 0;
  virtual void AddPartMaterialClass(NamedItemRecord& record) = 0;
  virtual void AddPartMaterialCondition(NamedItemRecord& record) = 0;
  virtual void AddPartMaterialGroup(PartMaterialGroupRecord& record) = 0;
  virtual void AddOperation(NamedItemRecord& record) = 0;
  virtual void AddCutterMaterial(NamedItemRecord& record) = 0;
  virtual void AddCuttingToolGroup(NamedItemRecord& record) = 0;
  // Speed-and-feed rows keep the identifier the record holds (take one from NewIdentifier).
  virtual void AddSpeedFeed(const SpeedFeedRecord& record) = 0;
  // Overwrites the row of the record's identifier; an identifier without a row fails with
  // DISP_E_BADINDEX.
  virtual void UpdateSpeedFeed(const SpeedFeedRecord& record) = 0;
  // A new identifier, never given before by this knowledge base.
  virtual std::wstring NewIdentifier() = 0;

  // The cutting tool stored under the ToolID, or a record with that ToolID and an empty identifier.
  virtual CuttingToolRecord GetCuttingTool(const std::wstring& tool_id) = 0;
  // Stores the cutting tool under its ToolId with a new identifier; false (nothing stored) when a
  // cutting tool is stored under that ToolId already or the ToolId is empty.
  virtual bool AddCuttingTool(CuttingToolRecord& record) = 0;
  // The ToolID whose cutting tool has parameters stored, when it is this one; else empty.
  virtual std::wstring ParameterToolId(const std::wstring& tool_id) = 0;
  virtual void AddToolParameters(const std::vector<ToolParameterRecord>& parameters) = 0;
  // Replaces the stored parameters of the cutting tools the records name.
  virtual void UpdateToolParameters(const std::vector<ToolParameterRecord>& parameters) = 0;
  // Puts the cutting tool into the group (once; a second time changes nothing).
  virtual void AddToolToGroup(const CuttingToolRecord& tool, const std::wstring& group_identifier) = 0;
};

}  // namespace host
