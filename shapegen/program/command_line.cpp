#include "shapegen/program/command_line.h"

#include <string_view>

#include "platform/text/text.h"

namespace shapegen {
namespace {

constexpr std::wstring_view kBlanks = L" \t";

std::wstring Trimmed(std::wstring_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::wstring_view::npos) return {};
  return std::wstring(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

bool StartsWith(std::wstring_view text, std::wstring_view start) { return text.substr(0, start.size()) == start; }

// The value of a port-form switch: the rest of the first argument that begins with its name.
std::optional<std::wstring> PortValue(const std::vector<std::wstring>& args, std::wstring_view name) {
  for (const auto& arg : args)
    if (StartsWith(arg, name)) return Trimmed(std::wstring_view(arg).substr(name.size()));
  return std::nullopt;
}

PortForm ReadPortForm(const std::vector<std::wstring>& args) {
  return {.application = PortValue(args, L"/Application:").value_or(L""),
          .instance = PortValue(args, L"/Instance:"),
          .path = PortValue(args, L"/Path:")};
}

OptionForm ReadOptionForm(const std::vector<std::wstring>& args) {
  OptionForm form;
  struct Switch {
    std::wstring_view name;
    std::optional<std::wstring> OptionForm::*value;
  };
  const Switch switches[] = {{L"/T", &OptionForm::tool},
                             {L"/L", &OptionForm::tool_list},
                             {L"/P", &OptionForm::export_path},
                             {L"/PREFIX", &OptionForm::prefix}};
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (platform::text::iequals(args[i], L"/GEO")) {
      form.geo = true;
      continue;
    }
    for (const auto& s : switches) {
      if (!platform::text::iequals(args[i], s.name)) continue;
      // The next argument is the value, whatever it looks like.
      std::wstring value = i + 1 < args.size() ? Trimmed(args[++i]) : std::wstring();
      if (!(form.*s.value)) form.*s.value = std::move(value);
      break;
    }
  }
  return form;
}

}  // namespace

CommandLine ParseCommandLine(std::span<const std::string> arguments) {
  std::vector<std::wstring> args;
  bool blank = true;
  for (const auto& argument : arguments) {
    args.push_back(platform::text::system_to_wide(argument));
    if (!Trimmed(args.back()).empty()) blank = false;
  }
  CommandLine line;
  if (blank) return line;
  bool port = false;
  for (const auto& arg : args) port = port || StartsWith(arg, L"/Application:");
  if (port) {
    line.form = CommandLine::Form::port;
    line.port = ReadPortForm(args);
  } else {
    line.form = CommandLine::Form::option;
    line.options = ReadOptionForm(args);
  }
  return line;
}

std::wstring FolderWithSeparator(std::wstring_view folder) {
  std::wstring path = Trimmed(folder);
  if (!path.empty() && path.back() != L'/') path += L'/';
  return path;
}

bool IsAllowedPrefix(std::wstring_view prefix) {
  return prefix.find(L'/') == std::wstring_view::npos && prefix.find(L"..") == std::wstring_view::npos;
}

std::wstring UsageText() {
  return L"Parameter format not correct\r"
         L"QMXTShape </T XXXX | /L NN> "
         L"</P Exportpath> [/PREFIX nnn] "
         L"[/GEO | /DXF (default)]";
}

}  // namespace shapegen
