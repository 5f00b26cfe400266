#include "addin/knowledge/kbm.h"

#include <limits>

#include "addin/knowledge/kb_lookups.h"
#include "addin/services/run_time_errors.h"
#include "host/interfaces/class_ids.h"
#include "host/interfaces/knowledge_base.h"
#include "platform/com/activation.h"

namespace addin::kbm {
namespace {

using platform::_variant_t;

// Each call has a knowledge-base object of its own, released when it returns.
com_ptr<host::IKnowledgeBase> open_knowledge_base() {
  return platform::com::create_instance<host::IKnowledgeBase>(host::CLSID_KnowledgeBase);
}

// The knowledge base keeps these numbers in 16 bits; a larger one is an overflow.
std::int16_t to_16_bits(long value) {
  if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
    raise_error(platform::run_time_error::overflow);
  return static_cast<std::int16_t>(value);
}

// One record per parameter of the tool: its identifier and its value as text (numbers with "."
// whatever the locale). A parameter that cannot be read is left out.
std::vector<host::ToolParameterRecord> parameter_records(host::IToolParameters& parameters,
                                                         const std::wstring& cutting_tool_id) {
  std::vector<host::ToolParameterRecord> records;
  const long count = parameters.Count();
  for (long i = 1; i <= count; ++i)
    skip_failure([&] {
      const auto parameter = parameters.Item(_variant_t::of_i4(static_cast<std::int32_t>(i)));
      records.push_back({cutting_tool_id, parameter->Value().to_text(), to_16_bits(parameter->Id())});
    });
  return records;
}

}  // namespace

std::wstring GetCutterMaterialId(const std::wstring& name) {
  const auto kb = open_knowledge_base();
  host::StandardRecord standard{L"Quillmark CC", L""};
  kb::find_or_add_standard(*kb, standard);
  host::NamedItemRecord cutter_material{name, L"", standard.Identifier};
  kb::find_or_add_cutter_material(*kb, cutter_material);
  return cutter_material.Identifier;
}

void AddToolToCuttingToolGroup(const com_ptr<host::ITool>& tool, const std::wstring& machine_name) {
  const auto kb = open_knowledge_base();
  host::NamedItemRecord group{L"Quillmark - " + machine_name, L"", L"Quillmark - Tools"};
  kb::find_or_add_cutting_tool_group(*kb, group);

  const auto parameters = must(tool).Parameters();
  const std::wstring tool_id = must(parameters).Item(_variant_t(L"ToolId"))->Value().to_text();
  host::CuttingToolRecord cutting_tool = kb->GetCuttingTool(tool_id);
  cutting_tool.Style = to_16_bits(parameters->Style());
  if (cutting_tool.Identifier.empty() && !kb->AddCuttingTool(cutting_tool)) return;

  // From here on a failing step is skipped and the next one runs.
  std::vector<host::ToolParameterRecord> records;
  skip_failure([&] { records = parameter_records(*parameters, cutting_tool.Identifier); });
  skip_failure([&] {
    if (kb->ParameterToolId(tool_id) == tool_id) kb->UpdateToolParameters(records);
    else kb->AddToolParameters(records);
  });
  skip_failure([&] { kb->AddToolToGroup(cutting_tool, group.Identifier); });
}

}  // namespace addin::kbm
