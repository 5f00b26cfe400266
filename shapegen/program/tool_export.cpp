/*
 * Opens the tool database that a registry value names and turns a tool number, a tool list's
 * number or the active list or tool of UserSettings into shape files. Each export opens a query
 * with its number bound as the single parameter, looks the machine up, then hands the tool row to
 * WriteTool, which passes the tool's nr to the assembly's catmain. OpenToolDatabase must succeed
 * before any export, since every export dereferences state_.tool_database. ExportTool and
 * WriteTool record their progress in state_.step, so their handlers can report through
 * routine_error_text where an error arose.
 */
#include "shapegen/program/tool_export.h"

#include <filesystem>
#include <string_view>

#include "foundation/wl_registry/wl_registry.h"
#include "platform/com/exception_description.h"
#include "platform/file/path_text.h"
#include "platform/system/run_time_errors.h"
#include "shapegen/program/messages.h"
#include "shapegen/program/program_texts.h"
#include "shapegen/program/tool_queries.h"

namespace shapegen {
namespace {

namespace dao = platform::dao;
namespace window = platform::window;
using platform::_variant_t;

const std::wstring quillmark_key = L"Software\\Harlund\\Quillmark";

// A Null, an Empty or an empty string counts as empty, while a number 0 does not and so goes on to
// to_number.
bool is_empty_value(const _variant_t& v) {
  return v.is_null() || v.is_empty() || (v.vt() == platform::VT_BSTR && v.text().empty());
}

// A database value as a 32-bit number, converted as the program converts any value.
std::int32_t to_number(const _variant_t& v) {
  // A Null is turned into a run-time error before any conversion, so the caller's handler reports
  // "Invalid use of Null" with its step.
  if (v.is_null()) throw platform::run_time_exception(platform::run_time_error::invalid_use_of_null);
  return v.to_int();
}

// One 4-byte integer binds the query's single "?".
std::vector<_variant_t> bound(std::int32_t n) { return {_variant_t::of_i4(n)}; }

// The handler of GetActiveList and GetActiveTool: the error's text under a caption of its own.
void show_global_error(std::wstring_view caption) {
  window::show_message_box({.text = platform::com::describe_current_exception().text,
                            .caption = std::wstring(caption),
                            .style = window::MB_OK | window::MB_ICONINFORMATION});
}

}  // namespace

bool tool_export::OpenToolDatabase() {
  // The folder value is joined to the file name with no separator added, so it must end in one
  // itself.
  const std::wstring folder = ucl::WLRegistry().getValue(ucl::hkey_current_user, quillmark_key, L"QMAppPath").to_text();
  const std::wstring file = folder + L"Quillmark.mde";
  const std::filesystem::path path = platform::file::text_to_path(file);
  std::error_code ignored;
  // The error code is dropped so that an unreadable path counts as a missing file instead of
  // throwing.
  if (!std::filesystem::is_regular_file(path, ignored)) {
    ShowMessage(L"Quillmark could not be found " + file + L"\rPlease configure the Path with Quillmark.");
    return false;
  }
  state_.tool_database = dao::DBEngine().OpenDatabase(path);
  return true;
}

void tool_export::find_machine(const _variant_t& machine) {
  state_.tool_database->OpenRecordset(machine_query, dao::dbOpenSnapshot, 0, bound(to_number(machine)));
}

void tool_export::ExportTool(std::int32_t n) {
  try {
    // The handler reports the last step reached: a Null MachineNR fails after step 28, giving a
    // text such as "Invalid use of Null 28 ExportTool".
    state_.step = 23;
    auto& db = *state_.tool_database;
    state_.step = 24;
    const auto tool = db.OpenRecordset(tool_query, dao::dbOpenSnapshot, 0, bound(n));
    state_.step = 25;
    // The query joins the tool's parts, so a tool without parts also gives no row.
    if (tool->IsEOF()) {
      ShowMessage(L"Tool Nb " + std::to_wstring(n) + L" could not be found.");
      return;
    }
    state_.step = 28;
    find_machine(tool->GetValue(L"MachineNR"));
    state_.step = 29;
    // WriteTool handles its own errors, so none of them reach the handler below.
    WriteTool(*tool);
    state_.step = 30;
  } catch (...) {
    ShowMessage(routine_error_text(platform::com::describe_current_exception().text, state_.step, L"ExportTool"));
  }
}

void tool_export::ExportToolList(std::int32_t n) {
  auto& db = *state_.tool_database;
  // Without a handler here, any error, such as a Null ToolNr, goes to the caller.
  const auto list = db.OpenRecordset(tool_list_query, dao::dbOpenDynaset, 0, bound(n));
  if (list->IsEOF()) {
    ShowMessage(L"Toollist with Ident=<" + std::to_wstring(n) + L"> not found.", window::MB_ICONSTOP);
    return;
  }
  const auto rows = db.OpenRecordset(tool_list_rows_query, dao::dbOpenSnapshot, 0, bound(n));
  // A list without rows ends without a message.
  if (rows->IsEOF()) return;
  const _variant_t machine = list->GetValue(L"MachineNR");
  if (is_empty_value(machine)) {
    ShowMessage(L"No machine assigned to this toollist", window::MB_ICONSTOP);
    return;
  }
  find_machine(machine);
  // Rows come in the order of T set by the query, so the files are written in that order.
  for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
    const auto tool =
        db.OpenRecordset(named_tool_query, dao::dbOpenSnapshot, 0, bound(to_number(rows->GetValue(L"ToolNr"))));
    if (tool->IsEOF()) continue;      // a tool without a naming part has no shape
    to_number(rows->GetValue(L"T"));  // the list's T must be a number, although it plays no further part
    WriteTool(*tool);
  }
}

void tool_export::WriteTool(dao::Recordset& tool) {
  try {
    state_.step = 31;
    if (tool.IsEOF()) {
      ShowMessage(L"ERROR. Tool not found.");
      return;
    }
    state_.step = 35;
    assembly_.catmain(to_number(tool.GetValue(L"nr")));
    state_.step = 36;
  } catch (...) {
    ShowMessage(routine_error_text(platform::com::describe_current_exception().text, state_.step, L"WriteTool"));
  }
}

std::int32_t tool_export::GetActiveList(dao::Database& db) {
  try {
    const auto settings = db.OpenRecordset(active_list_query, dao::dbOpenSnapshot, dao::dbSeeChanges);
    // With no UserSettings row the result is 0 without a message; otherwise the descending order
    // puts the largest number on the first row.
    if (settings->IsEOF()) return 0;
    const _variant_t active = settings->GetValue(L"ActiveToolListNr");
    if (is_empty_value(active)) {
      ShowMessage(L"No list selected. Select a list in Quillmark first.", window::MB_ICONSTOP);
      return 0;
    }
    return to_number(active);
  } catch (...) {
    show_global_error(L"Quillmark (GetActiveList/Global)");
    return 0;
  }
}

std::int32_t tool_export::GetActiveTool(dao::Database& db) {
  try {
    const auto settings = db.OpenRecordset(active_tool_query, dao::dbOpenSnapshot, dao::dbSeeChanges);
    const _variant_t active = settings->GetValue(L"ActiveToolNr");  // no row: "No current record."
    return is_empty_value(active) ? 0 : to_number(active);
  } catch (...) {
    // A missing row also ends here, as a box and a result of 0.
    show_global_error(L"Quillmark (GetActiveTool/Global)");
    return 0;
  }
}

}  // namespace shapegen
