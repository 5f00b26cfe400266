#pragma once
// The knowledge base over its SQLite file: opened on first use, made with its tables when missing
// and completed when it lacks some.
#include <filesystem>

#include "host/interfaces/knowledge_base.h"
#include "platform/com/object.h"

namespace host::model {

struct named_item_table;

// The SQL text that makes or completes a knowledge base (data/esprit/knowledge_base.sql, built into
// the library).
extern const char* const knowledge_base_schema;

class knowledge_base final : public platform::com::object<knowledge_base, IKnowledgeBase> {
 public:
  // Without a file, every use fails with the reason.
  explicit knowledge_base(std::filesystem::path file) : file_(std::move(file)) {}

  platform::ado::ConnectionPtr Connection() override { return open(); }
  void AddStandard(StandardRecord& record) override;
  void AddPartMaterial(PartMaterialRecord& record) override;
  void AddPartMaterialClass(NamedItemRecord& record) override;
  void AddPartMaterialCondition(NamedItemRecord& record) override;
  void AddPartMaterialGroup(PartMaterialGroupRecord& record) override;
  void AddOperation(NamedItemRecord& record) override;
  void AddCutterMaterial(NamedItemRecord& record) override;
  void AddCuttingToolGroup(NamedItemRecord& record) override;
  void AddSpeedFeed(const SpeedFeedRecord& record) override;
  void UpdateSpeedFeed(const SpeedFeedRecord& record) override;
  std::wstring NewIdentifier() override;
  CuttingToolRecord GetCuttingTool(const std::wstring& tool_id) override;
  bool AddCuttingTool(CuttingToolRecord& record) override;
  std::wstring ParameterToolId(const std::wstring& tool_id) override;
  void AddToolParameters(const std::vector<ToolParameterRecord>& parameters) override;
  void UpdateToolParameters(const std::vector<ToolParameterRecord>& parameters) override;
  void AddToolToGroup(const CuttingToolRecord& tool, const std::wstring& group_identifier) override;

 private:
  // The application's kept connection (opened by open_file the first time).
  platform::ado::ConnectionPtr open();
  platform::ado::ConnectionPtr open_file();
  long execute(std::wstring_view sql, std::vector<_variant_t> values);
  // The first column of the first row, or empty when there is none.
  _variant_t scalar(std::wstring_view sql, std::vector<_variant_t> values);
  // Inserts a row whose first value is a new identifier, which it returns.
  std::wstring insert_with_new_identifier(std::wstring_view sql, std::vector<_variant_t> other_values);
  void insert_parameters(const std::vector<ToolParameterRecord>& parameters);
  void add_named_item(const named_item_table& table, NamedItemRecord& record);

  std::filesystem::path file_;
  platform::ado::ConnectionPtr connection_;
};

}  // namespace host::model
