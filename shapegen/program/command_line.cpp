/*
 * Reads the shape generator's argument vector into one of two forms. parse_command_line converts
 * each argument to wide text and returns the empty form when every argument is blank. It picks the
 * port form when any argument begins exactly with "/Application:", and the option form otherwise.
 * The port reader takes each value from the rest of its own argument, while the option reader
 * takes each switch's value from the argument after it.
 */
#include "shapegen/program/command_line.h"

#include <string_view>

#include "platform/text/text.h"

namespace shapegen {
namespace {

constexpr std::wstring_view blanks = L" \t";

// Only spaces and tabs are removed; an all-blank text gives the empty string.
std::wstring trimmed(std::wstring_view text) {
  const auto first = text.find_first_not_of(blanks);
  if (first == std::wstring_view::npos) return {};
  return std::wstring(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

bool starts_with(std::wstring_view text, std::wstring_view start) { return text.substr(0, start.size()) == start; }

// The value of a port-form switch: the rest of the first argument that begins with its name.
std::optional<std::wstring> port_value(const std::vector<std::wstring>& args, std::wstring_view name) {
  // The first argument with the name wins, so "/Path:  out " gives "out".
  for (const auto& arg : args)
    if (starts_with(arg, name)) return trimmed(std::wstring_view(arg).substr(name.size()));
  return std::nullopt;
}

port_form read_port_form(const std::vector<std::wstring>& args) {
  return {.application = port_value(args, L"/Application:").value_or(L""),
          .instance = port_value(args, L"/Instance:"),
          .path = port_value(args, L"/Path:")};
}

option_form read_option_form(const std::vector<std::wstring>& args) {
  option_form form;
  struct switch_field {
    std::wstring_view name;
    std::optional<std::wstring> option_form::*value;
  };
  // Names compare as whole arguments, so "/P" never matches "/PREFIX".
  const switch_field switches[] = {{L"/T", &option_form::tool},
                                   {L"/L", &option_form::tool_list},
                                   {L"/P", &option_form::export_path},
                                   {L"/PREFIX", &option_form::prefix}};
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (platform::text::iequals(args[i], L"/GEO")) {
      form.geo = true;
      continue;
    }
    for (const auto& s : switches) {
      if (!platform::text::iequals(args[i], s.name)) continue;
      // The next argument is the value, whatever it looks like.
      std::wstring value = i + 1 < args.size() ? trimmed(args[++i]) : std::wstring();
      // Only the first occurrence is stored; a repeated switch still consumes its value argument.
      if (!(form.*s.value)) form.*s.value = std::move(value);
      break;
    }
  }
  return form;
}

}  // namespace

command_line parse_command_line(std::span<const std::string> arguments) {
  std::vector<std::wstring> args;
  bool blank = true;
  for (const auto& argument : arguments) {
    args.push_back(platform::text::system_to_wide(argument));
    if (!trimmed(args.back()).empty()) blank = false;
  }
  command_line line;
  if (blank) return line;
  bool port = false;
  // The port switch may be at any position, and its case must match exactly.
  for (const auto& arg : args) port = port || starts_with(arg, L"/Application:");
  if (port) {
    line.form = command_line::form_kind::port;
    line.port = read_port_form(args);
  } else {
    line.form = command_line::form_kind::option;
    line.options = read_option_form(args);
  }
  return line;
}

std::wstring folder_with_separator(std::wstring_view folder) {
  std::wstring path = trimmed(folder);
  // "out" becomes "out/", "out/" stays, and blank text stays empty.
  if (!path.empty() && path.back() != L'/') path += L'/';
  return path;
}

bool is_allowed_prefix(std::wstring_view prefix) {
  // Any "..", even inside a name such as "a..b", is refused.
  return prefix.find(L'/') == std::wstring_view::npos && prefix.find(L"..") == std::wstring_view::npos;
}

std::wstring usage_text() {
  // Lines of the box text are separated by a lone carriage return.
  return L"Parameter format not correct\r"
         L"QMXTShape </T XXXX | /L NN> "
         L"</P Exportpath> [/PREFIX nnn] "
         L"[/GEO | /DXF (default)]";
}

}  // namespace shapegen
