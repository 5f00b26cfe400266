#include "addin/import/tool_events.h"

#include "addin/import/parameter_mapping.h"
#include "addin/import/tool_orientation.h"
#include "addin/import/user_models.h"
#include "addin/services/run_time_errors.h"

namespace addin {
namespace {

using platform::_variant_t;

// The handlers' own changes to a tool (its shifts) raise the host's modify events as well; they are
// left out as the import's are, or each would start the handler anew.
class own_changes {
 public:
  explicit own_changes(module_state& state) : state_(state), was_busy_(state.ImportBusy) { state_.ImportBusy = true; }
  ~own_changes() { state_.ImportBusy = was_busy_; }
  own_changes(const own_changes&) = delete;
  own_changes& operator=(const own_changes&) = delete;

 private:
  module_state& state_;
  bool was_busy_;
};

// The tool's orientation now, kept as the one its shifts belong to.
void remember_orientation(const com_ptr<host::ITool>& tool, const std::wstring& property, const wchar_t* parameter) {
  _variant_t value;
  skip_failure([&] { value = must(must(tool).Parameters()).Item(_variant_t(parameter))->Value(); });
  if (!value.is_empty()) write_custom_property(tool, property, host::property_long, value);
}

}  // namespace

void on_tool_modified(module_state& state, const com_ptr<host::ITool>& tool) {
  if (state.ImportBusy) return;  // the import handles the tools it changes itself
  state.ToolModified = true;
  state.modified_tool = tool;
  const own_changes guard(state);
  mQuillmark::UpdateToolOrientation(state, tool);
  std::wstring model;
  skip_failure([&] { model = mQuillmark::user_model_name(must(tool).ToolID()); });
  mQuillmark::place_user_model(state, tool, model);
}

void on_tool_deleted(module_state& state, const com_ptr<host::ITool>& tool) {
  state.modified_tool = tool;
  skip_failure([&] {
    mQuillmark::DetachUserModel(state, mQuillmark::user_model_name(must(tool).ToolID()), tool->StationNumber(), 1);
  });
  state.modified_tool = nullptr;
}

void apply_pending_tool_update(module_state& state) {
  if (!state.ToolModified) return;
  if (const com_ptr<host::ITool> tool = state.modified_tool) {
    const own_changes guard(state);
    mQuillmark::UpdateToolOrientation(state, tool);
    remember_orientation(tool, L"OldLatheToolOrientation", L"LatheToolOrientation");
    remember_orientation(tool, L"OldOrientation", L"Orientation");
  }
  state.ToolModified = false;
  state.modified_tool = nullptr;
}

}  // namespace addin
