/*
 * Runs one import over the tool file's rows. read_rows passes the reader to import_rows, which
 * stops with a message on a short row or a failed read, passes over rows with an unreadable number
 * and sends each other row to import_row. The passed-over tools are reported together at the end.
 * import_row finds the row's tool by its ToolID key or makes a new one, then runs each later step
 * on its own, so one failing step does not stop the rest. finish follows the last row.
 */
#include "addin/import/tool_import.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "addin/import/parameter_mapping.h"
#include "addin/import/placement.h"
#include "addin/import/tool_columns.h"
#include "addin/import/tool_orientation.h"
#include "addin/import/user_models.h"
#include "addin/knowledge/kbm.h"
#include "addin/knowledge/knowledge_base_import.h"
#include "addin/services/messages.h"
#include "addin/services/run_time_errors.h"
#include "addin/services/settings.h"
#include "host/interfaces/class_ids.h"
#include "platform/com/activation.h"
#include "platform/com/com_error.h"
#include "platform/file/path_text.h"

namespace addin {
namespace {

using platform::_variant_t;
namespace column = tool_file::column;

// The tool types whose tools get no contour from the shape loader, compared as text, exactly.
constexpr std::array<std::wstring_view, 7> shape_less_types{L"16", L"17", L"18", L"19", L"22", L"23", L"24"};

}  // namespace

// The tool collection is taken once here; kept_tools builds its indexes on the first look-up, not
// now.
tool_import::tool_import(module_state& state, com_ptr<host::IDocument> document, std::filesystem::path tool_file)
    : state_(state),
      document_(std::move(document)),
      tool_file_(std::move(tool_file)),
      tools_(must(document_).Tools()) {}

bool tool_import::read_rows(tool_file::reader& rows) {
  std::vector<std::wstring> passed_over;
  // The report runs even when the rows stop early, so tools passed over before a short row are
  // still named.
  const bool to_the_end = import_rows(rows, passed_over);
  report_passed_over(state_, L"ToolsPassedOver",
                     L"these tools were not imported: a number of theirs in the tool file does not read as one: ",
                     tool_file_, passed_over);
  return to_the_end;
}

bool tool_import::import_rows(tool_file::reader& rows, std::vector<std::wstring>& passed_over) {
  for (;;) {
    std::optional<tool_file::row> row;
    try {
      // Only reading is guarded here: an error raised by import_row, such as a tool that cannot be
      // made, leaves read_rows before the passed-over tools are reported.
      row = rows.next_row();
    } catch (const tool_file::short_row&) {
      show_message(global::language_text(state_, L"MSG", L"ErrFormat", L" wrong Format!") +
                   platform::file::path_to_text(tool_file_));
      return false;
    } catch (const platform::_com_error& e) {
      show_message(platform::com::description_of(e) + L" " + platform::file::path_to_text(tool_file_));
      return false;
    }
    if (!row) return true;
    if (const auto unreadable = tool_file::first_unreadable_number(*row)) {
      // The tool is named by its ToolID text as it stands, e.g. ToolID "Drill #12", followed by
      // the column name and the field text that did not read.
      passed_over.push_back(unreadable_number_line(L"ToolID \"" + (*row)[column::tool_id] + L"\"", *unreadable));
      continue;
    }
    import_row(*row);
  }
}

void tool_import::finish() {
  // A failed refresh does not stop the cutting data from being imported, and the factory is
  // released here, not when the import object ends.
  skip_failure([&] { document_->Refresh(); });
  factory_ = nullptr;
  ImportKnowledgeBase(state_);
}

com_ptr<host::ITool> tool_import::make_tool(const tool_file::row& row) {
  try {
    // The factory is created for the first new tool only, so a run that only updates existing
    // tools never creates one.
    if (!factory_) factory_ = platform::com::create_instance<host::IToolFactory>(host::CLSID_ToolFactory);
    com_ptr<host::ITool> tool = factory_->CreateTool(_variant_t(row[column::operation]).to_int(), host::unit_metric);
    must(tool);
    return tool;
  } catch (const platform::_com_error& e) {
    // The host's error code is kept and the text names the row, e.g. The tool "Drill #12" cannot
    // be made with the style "99": followed by the host's description.
    raise_error(e.Error(), L"The tool \"" + row[column::tool_id] + L"\" cannot be made with the style \"" +
                               row[column::operation] + L"\": " + platform::com::description_of(e));
  }
}

bool tool_import::has_user_model(const std::wstring& model) noexcept {
  bool exists = false;
  // Any failure while looking the model up counts as no model.
  skip_failure([&] { exists = mQuillmark::existing_user_model(state_, model).has_value(); });
  return exists;
}

void tool_import::import_row(const tool_file::row& row) {
  const row_values values = read_row_values(row);
  // The look-up compares only the part after the last "#", so "Drill #12" finds a document tool
  // named "Old name #12".
  com_ptr<host::ITool> tool = tools_.FindToolById(row[column::tool_id]);
  const bool is_new = !tool;
  // make_tool is outside the error-tolerant steps, so a tool that cannot be made ends the whole
  // run.
  if (is_new) tool = make_tool(row);

  // From here on a failing step is skipped and the next one runs.
  com_ptr<host::IToolParameters> parameters;
  skip_failure([&] { parameters = tool->Parameters(); });
  // Without parameters, the style, ID, placement and parameter writing are skipped, but the steps
  // after this block still run.
  if (parameters) {
    write_parameter(*parameters, L"ToolStyle", _variant_t(row[column::tool_style]));
    write_parameter(*parameters, L"ToolID", _variant_t(row[column::tool_id]));
    // Placement runs only for new tools and before tools_.Add, while the new tool is not yet in
    // the collection.
    if (is_new) place_new_tool(state_, tools_, *document_, *parameters, row, values);
    const bool has_model = has_user_model(mQuillmark::user_model_name(row[column::tool_id]));
    write_tool_parameters(state_, tool, *parameters, row, values, has_model);
  }
  // Adding through kept_tools updates its indexes, so a later row with the same key finds this
  // tool without a new pass over the collection.
  if (is_new) skip_failure([&] { tools_.Add(tool); });
  write_saved_values(tool, row);
  write_holder_base(state_, *document_, *tool);
  // The orientation update runs after the parameters are written, because it compares the
  // orientation parameters with the Old custom properties.
  mQuillmark::UpdateToolOrientation(state_, tool);
  attach_model_or_contour(tool, row);
  skip_failure([&] { kbm::AddToolToCuttingToolGroup(tool, row[column::machine_name]); });
}

void tool_import::attach_model_or_contour(const com_ptr<host::ITool>& tool, const tool_file::row& row) {
  if (mQuillmark::place_user_model(state_, tool, mQuillmark::user_model_name(row[column::tool_id]))) return;
  const std::wstring& type = row[column::tool_style];
  // Tool Style is compared as the file's text, so "16" matches but "016" does not; these are the
  // numbers is_turning_type lists.
  if (std::find(shape_less_types.begin(), shape_less_types.end(), type) != shape_less_types.end()) return;
  // The shape loader reports its own failures; its result is not used.
  skip_failure([&] { must(state_.ShapeLoader).GetQuillmarkShape(tool, false); });
}

}  // namespace addin
