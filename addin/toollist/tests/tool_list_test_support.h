#pragma once
// What the tool-list writer's tests share: the host with the add-in's folder, an exchange folder
// and an install folder (both with blanks in their paths) named by QMMakeListPath and
// QMEspritInstallPath, a stub in place of QMMakeList that records its arguments and the file it
// was given, and tools made the way the tool-file import makes them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "addin/services/tool_services.h"
#include "addin/tests/addin_test_support.h"
#include "platform/ini/profile.h"
#include "platform/process/tests/test_support.h"
#include "platform/text/text.h"

namespace addin::testing {

namespace fs = std::filesystem;
using platform::_variant_t;
using platform::process::test_support::environment_variable;
using platform::process::test_support::read_file;
using platform::process::test_support::write_file;

// A tool as the import leaves it: its ToolID "<description> #<number>", its tool type in
// "ToolStyle", its numbers, and the import's own custom properties.
struct tool_setup {
  long style = 155;  // the host's tool style: 155 a drill, 137 a grooving tool, 157 a boring bar
  long type = 1;     // the tool type: up to 14 milling, 16 to 19 turning
  std::wstring tool_id;
  long number = 0;
  long turret = 1;
  long station = 1;
  long length_comp = 0;
  long orientation = 1;  // "Orientation" of a milling tool, "LatheToolOrientation" of a turning tool
};

// The file's lines, each of which must end with CR LF.
inline std::vector<std::string> crlf_lines(const std::string& content) {
  std::vector<std::string> lines;
  std::size_t begin = 0;
  for (std::size_t end; (end = content.find("\r\n", begin)) != std::string::npos; begin = end + 2)
    lines.push_back(content.substr(begin, end - begin));
  EXPECT_EQ(begin, content.size()) << "the last line ends with CR LF too";
  return lines;
}

// The header as the writer lays it out, with the given header values and material line.
struct header_values {
  std::string ident, description, material_line, machine_name, machine_nr, who, ncp;
};
inline std::vector<std::string> header_lines(const header_values& v) {
  std::vector<std::string> lines{
      "*------- Quillmark MakeList File -------", "FileVersion:\"2.0\"", "*------- Quillmark tool list -------",
      "ToolListsIdent:\"" + v.ident + "\"",       "ToolListVersion:",    "ToolListsDescript:\"" + v.description + "\""};
  if (!v.material_line.empty()) lines.push_back(v.material_line);
  lines.insert(lines.end(), {"MachineName:\"" + v.machine_name + "\"", "MachineNr:\"" + v.machine_nr + "\"",
                             "ToolListsWho:\"" + v.who + "\"", "ToolListsNCP:\"" + v.ncp + "\"",
                             "*------- Quillmark tool assemblies -------",
                             "* Ident; Ver; T; D; H; R; Operating Time; StationID; Orientation", "Tools:"});
  return lines;
}

class tool_list_environment : public addin_environment {
 protected:
  tool_list_environment()
      : exchange_(host_.folder() / "make list"),
        install_(host_.folder() / "quillmark programs"),
        exchange_variable_("QMMakeListPath", exchange_.string()),
        install_variable_("QMEspritInstallPath", install_.string() + "/") {
    fs::create_directories(exchange_);
    fs::create_directories(install_);
    fs::copy_file(QM_ADDIN_STUB_PROGRAM, program());
  }

  fs::path program() const { return install_ / "QMMakeList"; }
  fs::path list_file() const { return exchange_ / "QMEspritList.tls"; }

  // Sets a key of section "Default" in the add-in's configuration.
  void configure(const std::wstring& key, const std::wstring& value) {
    ASSERT_TRUE(platform::ini::write_private_profile_string(L"Default", key, value, folder_ / "QMEsprit.cfg"));
  }

  com_ptr<host::ITool> add_tool(const tool_setup& wanted) {
    const com_ptr<host::ITool> tool = host_.add_tool(wanted.style, wanted.tool_id, wanted.number);
    set_parameter(tool, L"ToolStyle", _variant_t::of_i4(wanted.type));
    tool->TurretNumber(wanted.turret);
    tool->StationNumber(wanted.station);
    set_parameter(tool, L"LengthCompRegister", _variant_t::of_i4(wanted.length_comp));
    set_parameter(tool, global::IsMillTool(tool) ? L"Orientation" : L"LatheToolOrientation",
                  _variant_t::of_i4(wanted.orientation));
    global::EnsureCustomProperty(tool, L"ToolStyle", host::property_long)->Value(_variant_t::of_i4(wanted.type));
    global::EnsureCustomProperty(tool, L"UserModelFlag", host::property_long);
    return tool;
  }
  static void set_parameter(const com_ptr<host::ITool>& tool, const wchar_t* name, const _variant_t& value) {
    tool->Parameters()->Item(_variant_t(name))->Value(value);
  }
  // The document's material as the knowledge-base setup leaves it.
  void set_material(const std::wstring& standard, const std::wstring& condition) {
    const auto properties = host_.document()->CustomProperties();
    properties->Add(L"KBM_StandardName", L"KBM_StandardName", host::property_text, _variant_t(standard));
    properties->Add(L"KBM_PartMaterialConditionName", L"KBM_PartMaterialConditionName", host::property_text,
                    _variant_t(condition));
  }

  bool import_started() const { return fs::exists(program().string() + ".args"); }
  // The arguments QMMakeList received.
  std::vector<std::string> import_arguments() const {
    const std::string content = read_file(program().string() + ".args");
    std::vector<std::string> pieces;
    for (std::size_t begin = 0, end; (end = content.find('\0', begin)) != std::string::npos; begin = end + 1)
      pieces.push_back(content.substr(begin, end - begin));
    return pieces;
  }
  // The list as QMMakeList found it when it started.
  std::vector<std::string> imported_lines() const { return crlf_lines(read_file(program().string() + ".list")); }
  // The tool lines: what follows "Tools:".
  std::vector<std::string> imported_tool_lines() const {
    const std::vector<std::string> lines = imported_lines();
    const auto tools = std::find(lines.begin(), lines.end(), "Tools:");
    EXPECT_NE(tools, lines.end());
    return tools == lines.end() ? std::vector<std::string>{} : std::vector<std::string>(tools + 1, lines.end());
  }

  std::vector<std::wstring> tool_ids() const {
    std::vector<std::wstring> ids;
    for (const auto& tool : host_.document()->Tools()->Items()) ids.push_back(tool->ToolID());
    return ids;
  }

  fs::path exchange_;
  fs::path install_;
  environment_variable exchange_variable_;
  environment_variable install_variable_;
};

}  // namespace addin::testing
