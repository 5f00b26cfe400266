// The naming check: its list of given names, and small trees read by ctags in which each kind of
// name passes or fails as the rule says.
#include "scripts/naming/naming_rules.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/testing/temp_folder.h"

namespace scripts::naming {
namespace {

// Parses a list written inline, as given_names.txt would hold it.
given_names list_of(const std::string& text) {
  std::istringstream in(text);
  return given_names::parse(in);
}

TEST(GivenNames, AllowAGivenNameOnlyInTheFoldersItsGroupNames) {
  const given_names given = list_of(
      "# Windows\n"
      "[*]\n"
      "HRESULT\n"
      "[addin shapeload]  # where the loader's interface is declared\n"
      "GetQuillmarkShape\n"
      "[export/rules]\n"
      "Tool_C14  # a column\n");
  EXPECT_TRUE(given.allows("HRESULT", "picker/db/query.cpp"));
  EXPECT_TRUE(given.allows("GetQuillmarkShape", "addin/import/import_tools.cpp"));
  EXPECT_TRUE(given.allows("GetQuillmarkShape", "shapeload/interface/qm_esprit_get_shape.h"));
  EXPECT_FALSE(given.allows("GetQuillmarkShape", "picker/db/query.cpp"));
  // "addin" also begins "addin_extra", but the path must continue with "/" after the folder.
  EXPECT_FALSE(given.allows("GetQuillmarkShape", "addin_extra/x.cpp")) << "a folder, not a prefix of a name";
  EXPECT_TRUE(given.allows("Tool_C14", "export/rules/tables/x.cpp"));
  // A folder of several parts: "export/rules" covers its own subfolders but not a sibling under
  // "export".
  EXPECT_FALSE(given.allows("Tool_C14", "export/frame/x.cpp"));
  EXPECT_FALSE(given.allows("ReadTools", "addin/x.cpp"));
}

TEST(NameSpelling, SnakeCaseUpperCaseAndTheSnakeSpellingOfAGivenName) {
  EXPECT_TRUE(is_snake_case("tool_record"));
  EXPECT_TRUE(is_snake_case("number_"));
  EXPECT_TRUE(is_snake_case("kinds_1_to_4"));
  EXPECT_FALSE(is_snake_case("toolRecord"));
  EXPECT_FALSE(is_snake_case("ToolRecord"));
  // is_snake_case needs a small first letter, so a leading underscore fails.
  EXPECT_FALSE(is_snake_case("_variant_t")) << "a leading underscore is the implementation's";
  EXPECT_TRUE(is_upper_case("QM_COM_SERVER"));
  EXPECT_FALSE(is_upper_case("QmComServer"));
  const std::pair<const char*, const char*> spellings[] = {{"PortName", "port_name"},
                                                           {"ReadDWORD", "read_dword"},
                                                           {"IsEOF", "is_eof"},
                                                           {"QuillmarkAppPath", "quillmark_app_path"},
                                                           {"DBRecordset", "db_recordset"},
                                                           {"clsIniFile", "cls_ini_file"}};
  for (const auto& [given, snake] : spellings) EXPECT_EQ(snake_spelling(given), snake) << given;
}

// A tree of a few files, checked by the real ctags.
class NamingCheck : public ::testing::Test {
 protected:
  void write(const std::string& file, const std::string& text) {
    std::filesystem::create_directories((tree_ / file).parent_path());
    // The temporary stream is flushed and closed at the end of the statement, so the file is
    // complete before check_tree runs.
    std::ofstream(tree_ / file) << text;
  }
  // The findings as "file: name".
  std::set<std::string> findings(const std::string& list = "") {
    std::set<std::string> found;
    for (const finding& f : check_tree(tree_.path(), list_of(list))) found.insert(f.file + ": " + f.name);
    return found;
  }

  // A fresh folder for each test, so no tree carries files over to the next.
  platform::test_support::temp_folder tree_;
};

TEST_F(NamingCheck, PassesSnakeCaseNamesOfEveryKind) {
  // Every kind in snake_case (namespace, enum, enumerator, member, template parameters, parameter
  // and local), with the macro in UPPER_CASE.
  write("lib/tool_record.h",
        "#pragma once\n"
        "#define LIB_MAX_TOOLS 3\n"
        "namespace lib::details {\n"
        "enum class tool_kind { mill, drill };\n"
        "struct tool_record {\n"
        "  int number_ = 0;\n"
        "  static constexpr int max_length = 10;\n"
        "};\n"
        "template <class row_type, int width>\n"
        "row_type read_tools(int count) {\n"
        "  int tools_read = count + width;\n"
        "  return row_type{tools_read};\n"
        "}\n"
        "using tool_list = int;\n"
        "}  // namespace lib::details\n");
  EXPECT_EQ(findings(), std::set<std::string>{});
}

TEST_F(NamingCheck, FailsEveryOtherNameThatTheListDoesNotGive) {
  // "kind" passes but its enumerator "Mill" fails, and the snake_case macro "lib_max" fails
  // because macros must be UPPER_CASE.
  write("lib/tools.cpp",
        "namespace Lib {\n"
        "struct ToolRecord { int toolNumber = 0; };\n"
        "enum class kind { Mill };\n"
        "constexpr int kMaxTools = 3;\n"
        "template <class Row>\n"
        "int ReadTools(int Count) {\n"
        "  int LocalCount = Count;\n"
        "  return LocalCount;\n"
        "}\n"
        "}  // namespace Lib\n"
        "#define lib_max 3\n");
  EXPECT_EQ(findings(),
            (std::set<std::string>{"lib/tools.cpp: Count", "lib/tools.cpp: Lib", "lib/tools.cpp: LocalCount",
                                   "lib/tools.cpp: Mill", "lib/tools.cpp: ReadTools", "lib/tools.cpp: Row",
                                   "lib/tools.cpp: ToolRecord", "lib/tools.cpp: kMaxTools", "lib/tools.cpp: lib_max",
                                   "lib/tools.cpp: toolNumber"}));
}

TEST_F(NamingCheck, PassesAGivenNameInTheFoldersOfItsGroupAndNowhereElse) {
  // "Tool" is a parameter given only for addin; picker's parameter is snake_case "tool".
  write("addin/shapes.h", "void GetQuillmarkShape(long Tool);\nstruct clsIniFile {};\n");
  write("picker/shapes.h", "void GetQuillmarkShape(long tool);\n");
  EXPECT_EQ(findings("[addin]\nGetQuillmarkShape\nTool\nclsIniFile\n"),
            std::set<std::string>{"picker/shapes.h: GetQuillmarkShape"});
  // With "[*]" the same names pass in both folders.
  EXPECT_EQ(findings("[*]\nGetQuillmarkShape\nTool\nclsIniFile\n"), std::set<std::string>{});
}

TEST_F(NamingCheck, FailsAGivenNameThatItsScopeAlsoSpellsInSnakeCase) {
  write("picker/settings.h",
        "struct program_settings {\n  int PortName = 0;\n  int port_name = 0;\n  int StartMode = 0;\n};\n");
  EXPECT_EQ(findings("[picker]\nPortName\nStartMode\n"), std::set<std::string>{"picker/settings.h: PortName"});
}

TEST_F(NamingCheck, HoldsGoogleTestNamesToGoogleTestsConvention) {
  // The fixture ToolReader is excused as a suite in a tests folder; HelperBase is no suite and
  // fails. The commented and quoted TEST calls are blanked out and produce no finding.
  write("lib/tests/tool_test.cpp",
        "#include <gtest/gtest.h>\n"
        "class ToolReader : public ::testing::Test {};\n"
        "TEST_F(ToolReader, ReadsATool) {}\n"
        "TEST(Tool_Writer, writes_a_tool) {}\n"
        "class ToolTable : public ::testing::TestWithParam<int> {};\n"
        "TEST_P(ToolTable, HoldsEveryRow) {}\n"
        "INSTANTIATE_TEST_SUITE_P(\n"
        "    Rows, ToolTable, ::testing::Values(1, 2));\n"
        "class HelperBase {};\n"
        "// TEST(Commented_Out, not_a_test) is no test\n"
        "const char* const text = \"TEST(In_A_String, no_test)\";\n");
  // The macros are defined outside the tree, so check's macro set cannot excuse the names ctags
  // reads from their calls; only the list can.
  EXPECT_EQ(findings("[*]\nTEST\nTEST_F\nTEST_P\nINSTANTIATE_TEST_SUITE_P\n"),
            (std::set<std::string>{"lib/tests/tool_test.cpp: HelperBase", "lib/tests/tool_test.cpp: Tool_Writer",
                                   "lib/tests/tool_test.cpp: writes_a_tool"}));
}

TEST_F(NamingCheck, ExcusesASuitesNameOnlyInTheTests) {
  // A class and a function of the production code that share their names with test suites, and the
  // fixture classes of a tests/ folder and of an end-to-end test program named as their suites.
  write("lib/dxf_arc.h", "class DxfArc {};\nint ReadArc();\n");
  // A tests folder: the fixture DxfArc passes there, while the same names in lib/dxf_arc.h fail.
  write("lib/tests/dxf_arc_test.cpp",
        "#include <gtest/gtest.h>\n"
        "class DxfArc : public ::testing::Test {};\n"
        "TEST_F(DxfArc, ReadsAnArc) {}\n"
        "TEST(ReadArc, ReadsTheCentre) {}\n");
  // A file named *_test.cpp outside any tests folder also counts as a test file.
  write("e2e/both_roads_test.cpp",
        "#include <gtest/gtest.h>\n"
        "class BothRoads : public ::testing::Test {};\n"
        "TEST_F(BothRoads, CarryATool) {}\n");
  const std::string macros = "[*]\nTEST\nTEST_F\n";
  EXPECT_EQ(findings(macros), (std::set<std::string>{"lib/dxf_arc.h: DxfArc", "lib/dxf_arc.h: ReadArc"}));
  // A list entry for "lib" covers lib/dxf_arc.h, and the test files pass either way.
  EXPECT_EQ(findings(macros + "[lib]\nDxfArc\nReadArc\n"), std::set<std::string>{}) << "given, they pass";
}

TEST_F(NamingCheck, HoldsCOMInterfacesToCOMsConvention) {
  // IToolSource has both the shape and QM_INTERFACE; ToolSink declares QM_INTERFACE in the wrong
  // shape; IToolHelper has the shape but no QM_INTERFACE.
  write("lib/interfaces.h",
        "#define QM_INTERFACE(name, base_interface, id_text) using interface_base = base_interface\n"
        "struct IToolSource : IUnknown {\n"
        "  QM_INTERFACE(IToolSource, IUnknown, \"{00000000-0000-0000-0000-000000000001}\");\n"
        "};\n"
        "struct ToolSink : IUnknown {\n"
        "  QM_INTERFACE(ToolSink, IUnknown, \"{00000000-0000-0000-0000-000000000002}\");\n"
        "};\n"
        "struct IToolHelper {};\n");
  EXPECT_EQ(findings(), (std::set<std::string>{"lib/interfaces.h: IToolHelper", "lib/interfaces.h: ToolSink"}));
}

TEST_F(NamingCheck, ReadsHeadersSourcesAndTemplatesButNotBuildTrees) {
  write("lib/a.h", "int BadHeader;\n");
  write("lib/a.cpp", "int BadSource;\n");
  write("lib/a.cpp.in", "int BadTemplate = @VALUE@;\n");
  write("lib/notes.txt", "int BadText;\n");
  // The CMakeCache.txt marks "build" as a build tree, so generated.cpp is not read; the hidden
  // folder is left out as well.
  write("build/CMakeCache.txt", "");
  write("build/generated.cpp", "int BadGenerated;\n");
  write(".hidden/x.cpp", "int BadHidden;\n");
  EXPECT_EQ(findings(),
            (std::set<std::string>{"lib/a.cpp: BadSource", "lib/a.cpp.in: BadTemplate", "lib/a.h: BadHeader"}));
}

}  // namespace
}  // namespace scripts::naming
