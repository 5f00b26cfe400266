/*
 * Turns six configured identifiers into the tool-list header. read_header_parameters checks each
 * configured text before anything is written. write_list_header then writes fixed lines in order,
 * fills each value by asking GetMachineSetupParameter with one identifier, and puts the material
 * line between the description and the machine name.
 */
#include "addin/toollist/list_header.h"

#include "addin/services/messages.h"
#include "addin/services/settings.h"
#include "addin/services/value_text.h"
#include "addin/setup/machine_setup_parameter.h"
#include "addin/toollist/material_line.h"

namespace addin {
namespace {

using platform::_variant_t;

// The member pointer lets one loop fill whichever field of header_parameters the key belongs to.
struct parameter_key {
  const wchar_t* key;
  const wchar_t* default_value;
  long header_parameters::*parameter;
};

// The header's configuration keys, in the order the command reads them.
constexpr parameter_key parameter_keys[] = {
    {L"ToolListsIdent", L"328", &header_parameters::ident},
    {L"ToolListsDescript", L"462", &header_parameters::description},
    {L"MachineName", L"1592", &header_parameters::machine_name},
    {L"MachineNr", L"1570", &header_parameters::machine_number},
    {L"ToolListsWho", L"1593", &header_parameters::who},
    {L"ToolListsNCP", L"155", &header_parameters::nc_program},
};

// The identifier, or none when the text is no whole number.
std::optional<long> whole_number(const std::wstring& text) {
  // A text that to_int rejects with a _com_error gives none instead of ending the command.
  try {
    return _variant_t(text).to_int();
  } catch (const platform::_com_error&) {
    return std::nullopt;
  }
}

std::wstring parameter_text(list_writing& writing, long parameter) {
  return value_text(GetMachineSetupParameter(writing.document, parameter, _variant_t::of_i4(1)));
}

}  // namespace

std::optional<header_parameters> read_header_parameters(module_state& state) {
  header_parameters parameters;
  // The first bad key ends the reading: the keys after it are not read, and no partial parameters
  // come back.
  for (const parameter_key& entry : parameter_keys) {
    const std::wstring text = global::config_value(state, entry.key, entry.default_value);
    const auto number = whole_number(text);
    if (!number) {
      show_message(global::language_text(state, L"MSG", L"NotANumber",
                                         L"the following setting in QMEsprit.cfg is not a whole number: ") +
                   entry.key + L"=" + text);
      return std::nullopt;
    }
    parameters.*entry.parameter = *number;
  }
  return parameters;
}

// A value that cannot be read throws out of this function to the caller, with the lines before it
// collected only in the file's memory.
void write_list_header(list_writing& writing, const header_parameters& parameters) {
  tool_list_file& file = writing.file;
  file.line(L"*------- Quillmark MakeList File -------");
  file.header(L"FileVersion", L"2.0");
  file.line(L"*------- Quillmark tool list -------");
  // A document named "4712.json" gives ToolListsIdent:"4712".
  file.header(L"ToolListsIdent", StripExtension(parameter_text(writing, parameters.ident)));
  // A fixed line with no value, not passed through header_line.
  file.line(L"ToolListVersion:");
  file.header(L"ToolListsDescript", parameter_text(writing, parameters.description));
  write_material_line(writing);
  file.header(L"MachineName", parameter_text(writing, parameters.machine_name));
  file.header(L"MachineNr", parameter_text(writing, parameters.machine_number));
  file.header(L"ToolListsWho", parameter_text(writing, parameters.who));
  file.header(L"ToolListsNCP", parameter_text(writing, parameters.nc_program));
  file.line(L"*------- Quillmark tool assemblies -------");
  file.line(L"* Ident; Ver; T; D; H; R; Operating Time; StationID; Orientation");
  file.line(L"Tools:");
}

std::wstring StripExtension(const std::wstring& text) {
  // rfind takes the last point: "a.b.c" gives "a.b", and ".x" gives the empty text.
  const std::size_t point = text.rfind(L'.');
  return point == std::wstring::npos ? text : text.substr(0, point);
}

}  // namespace addin
