/*
 * Builds one tool's line of the list file. WriteToolLine takes the text after the single "#" of
 * the tool's ToolID as Ident and writes it only if it reads as a number; fields_after_ident then
 * looks up the tool's operating minutes in writing.times and joins its other values. A COM error
 * while reading drops the line without a message.
 */
#include "addin/toollist/tool_line.h"

#include <algorithm>

#include "addin/services/messages.h"
#include "addin/services/settings.h"
#include "addin/services/tool_services.h"
#include "addin/services/value_text.h"

namespace addin {
namespace {

using platform::_variant_t;

std::wstring parameter_text(host::ITool& tool, const wchar_t* name) {
  return value_text(must(must(tool.Parameters()).Item(_variant_t(name))).Value());
}

// The fields after the Ident; nothing when the tool's operations cannot be read.
std::optional<std::wstring> fields_after_ident(list_writing& writing, const com_ptr<host::ITool>& tool) {
  host::ITool& item = must(tool);
  // The minutes are looked up by the "ToolID" parameter's text; a tool without recorded minutes
  // gets no line.
  const std::optional<double> minutes = writing.times.of(parameter_text(item, L"ToolID"));
  if (!minutes) return std::nullopt;
  const wchar_t* orientation = global::IsMillTool(tool) ? L"Orientation" : L"LatheToolOrientation";
  // The empty fields between ";;" are Ver and H.
  return L";;" + std::to_wstring(item.Number()) + L';' + parameter_text(item, L"LengthCompRegister") + L";;" +
         std::to_wstring(item.TurretNumber()) + L';' + operating_time_text(*minutes) + L';' +
         std::to_wstring(item.StationNumber()) + L';' + parameter_text(item, orientation);
}

}  // namespace

void WriteToolLine(list_writing& writing, const com_ptr<host::ITool>& tool) {
  std::wstring tool_id;
  try {
    tool_id = must(tool).ToolID();
  } catch (const platform::_com_error&) {
    return;
  }
  // "End mill D12 #1002" passes; "A #1 #2" or "A 1002" shows the message.
  if (std::count(tool_id.begin(), tool_id.end(), L'#') != 1) {
    show_message(tool_id + global::language_text(writing.state, L"MSG", L"notAllowedID", L" is not allowed Toolid!"));
    return;
  }
  // "End mill D12 #1002" gives Ident "1002".
  const std::wstring ident = tool_id.substr(tool_id.find(L'#') + 1);
  if (!reads_as_number(ident)) return;
  std::optional<std::wstring> rest;
  try {
    rest = fields_after_ident(writing, tool);
  } catch (const platform::_com_error&) {
    return;
  }
  if (rest) writing.file.line(ident + *rest);
}

}  // namespace addin
