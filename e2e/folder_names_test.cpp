// The roads in folders named as shops name them (blanks, umlauts, "Ø", two folders deep) and in a
// folder whose name is no valid UTF-8, and the same road under each locale a machine may run it in.
#include <gtest/gtest.h>

#include <algorithm>
#include <locale>
#include <stdexcept>

#include "e2e/workstation.h"
#include "platform/process/tests/test_support.h"
#include "platform/testing/folder_names.h"
#include "platform/text/text.h"

namespace e2e {
namespace {

using platform::process::test_support::read_file;
using platform::test_support::folder_name;
using platform::test_support::folder_names;
using strings = std::vector<std::string>;

const std::string document_file =
    "Gr\xC3\xB6\xC3\x9F"
    "e \xC3\x98 12.json";
const std::string drill = "Drill D8.5 carbide #1001";

strings with_setup(strings actions) {
  actions.insert(actions.begin() + 3, document_setup.begin(), document_setup.end());
  return actions;
}

// Whether the ANSI code page holds the name: the export program and the picker read their folders
// in it, as their registry and environment values come.
bool ansi_holds(const folder_name& name) {
  std::wstring lost;
  platform::text::wide_to_ansi(name.text, lost);
  return lost.empty();
}

// A path as the programs show it: the name's bytes that are no UTF-8 as replacement characters.
std::string shown(const fs::path& path, const folder_name& name) {
  std::string text = path.string();
  const std::size_t at = text.find(name.bytes);
  return at == std::string::npos ? text : text.replace(at, name.bytes.size(), name.shown);
}

class FolderNames : public ::testing::TestWithParam<folder_name> {};

TEST_P(FolderNames, BothRoadsRunThereOrTheProgramsSayWhyNot) {
  const folder_name& name = GetParam();
  workstation w(name.bytes);
  const fs::path document = w.root() / "4711.json";  // the list's name
  const auto tools_in = w.camhost(with_setup(
      {"--new", "mm", "mill", "--connect", "--command", "Tool from Quillmark", "--save", document.string()}));
  ASSERT_EQ(tools_in.exit_code, 0) << tools_in.messages;
  EXPECT_TRUE(fs::exists(document));
  // The add-in's files beside it in the install folder, shown as the folder is named.
  std::string bitmap = "\"";  // appended, not "\"" + text, which GCC 12 warns about (-Wrestrict)
  bitmap += shown(w.install() / "Bitmaps" / "QMEsprit16-1.bmp", name);
  bitmap += '"';
  EXPECT_NE(tools_in.report.find(bitmap), std::string::npos) << tools_in.report;
  if (!ansi_holds(name)) {
    // The picker reads the database's folder in the ANSI code page, which has "?" for the stray
    // byte, and says that it cannot find it; nothing is exported, and the add-in says so.
    const std::string in_ansi = platform::text::wide_to_utf8(platform::text::ansi_to_wide(
        platform::text::wide_to_ansi(platform::text::system_to_wide(w.database().string()))));
    EXPECT_NE(tools_in.messages.find("| Could not find file '" + in_ansi + "/'."), std::string::npos)
        << tools_in.messages;
    EXPECT_NE(tools_in.messages.find("| File not found " + shown(w.exported() / "QM-Esprit-Export.csv", name)),
              std::string::npos)
        << tools_in.messages;
    EXPECT_NE(tools_in.report.find("Tools: 0"), std::string::npos) << tools_in.report;
    return;
  }
  EXPECT_NE(tools_in.report.find("Tools: 4"), std::string::npos) << tools_in.report;
  EXPECT_NE(tools_in.messages.find("| Export completed successfully"), std::string::npos) << tools_in.messages;
  // Tool 1004 has no shape (its class says "/ES"): the loader names the file it looked for.
  EXPECT_NE(tools_in.messages.find("| '" + w.shapes().string() + "/1004.dxf'\n| doesn't exist"), std::string::npos)
      << tools_in.messages;
  for (const char* shape : {"1001.dxf", "1002.dxf", "1003.dxf"}) EXPECT_TRUE(fs::exists(w.shapes() / shape)) << shape;
  EXPECT_NE(tools_in.report.find("Knowledge base " + w.knowledge_base().string() + ":\n  tblPartMaterialStandard:"),
            std::string::npos)
      << tools_in.report;

  const auto list_out = w.camhost({"--open", document.string(), "--connect", "--operation", "Drill", drill, "2.5",
                                   "--command", "ToolList -> Quillmark"});
  ASSERT_EQ(list_out.exit_code, 0) << list_out.messages;
  EXPECT_EQ(w.quillmark_rows("SELECT l.ToolNr, l.OperatingTime FROM ToolList l JOIN ToolLists h ON h.Nr = l.ToolListNr "
                             "WHERE h.Ident = '4711'"),
            strings{"1001|2.5"});
}

TEST_P(FolderNames, TheHostKeepsItsDocumentThere) {
  // A document never passes through the ANSI code page: a folder of any name holds it.
  const folder_name& name = GetParam();
  workstation w(name.bytes);
  const fs::path document = w.root() / document_file;
  const auto saved = w.camhost({"--new", "mm", "lathe", "--save", document.string()});
  ASSERT_EQ(saved.exit_code, 0) << saved.messages;
  const auto opened = w.camhost({"--open", document.string(), "--connect", "--print"});
  ASSERT_EQ(opened.exit_code, 0) << opened.messages;
  EXPECT_NE(opened.report.find("Document \"" + document_file + "\": millimetre, lathe"), std::string::npos)
      << opened.report;
  const auto missing = w.camhost({"--open", (w.root() / "none.json").string()});
  EXPECT_EQ(missing.exit_code, 1);
  EXPECT_NE(missing.messages.find(shown(w.root() / "none.json", name) + " cannot be read: there is no such file"),
            std::string::npos)
      << missing.messages;
}

// The text of a file of the workstation, its folder written as "<root>" so that two workstations
// compare.
std::string without_root(std::string text, const workstation& w) {
  const std::string root = w.root().string();
  for (std::size_t at = text.find(root); at != std::string::npos; at = text.find(root, at))
    text.replace(at, root.size(), "<root>");
  return text;
}

// The first line in which two texts differ, from both, or empty when they are the same.
std::string first_difference(const std::string& a, const std::string& b) {
  const strings lines_a = lines_of(a), lines_b = lines_of(b);
  for (std::size_t i = 0; i < std::max(lines_a.size(), lines_b.size()); ++i) {
    const std::string line_a = i < lines_a.size() ? lines_a[i] : "(none)";
    const std::string line_b = i < lines_b.size() ? lines_b[i] : "(none)";
    if (line_a != line_b) return "line " + std::to_string(i + 1) + ":\n  " + line_a + "\n  " + line_b;
  }
  return "";
}

TEST(Locales, TheRoadGivesTheSameFilesUnderEveryLocale) {
  const char* const locales[] = {"C", "C.UTF-8", "de_DE.UTF-8"};
  std::vector<strings> outcomes;
  for (const char* locale : locales) {
    try {
      std::locale installed(locale);
    } catch (const std::runtime_error&) {
      GTEST_SKIP() << "the locale " << locale << " is not installed (scripts/setup.sh makes de_DE.UTF-8)";
    }
    workstation w;
    w.set_variable("LANG", locale);
    w.set_variable("LC_ALL", locale);
    const fs::path document = w.root() / document_file;
    const auto run = w.camhost(with_setup({"--new", "mm", "mill", "--connect", "--command", "Tool from Quillmark",
                                           "--simulate", "--save", document.string()}));
    ASSERT_EQ(run.exit_code, 0) << locale << "\n" << run.messages;
    outcomes.push_back({read_file(w.exported() / "QM-Esprit-Export.csv"),
                        read_file(w.exported() / "QM-Esprit-KB-Integration.csv"), read_file(w.shapes() / "1002.dxf"),
                        without_root(read_file(document), w), without_root(run.report, w),
                        without_root(run.messages, w)});
  }
  ASSERT_NE(outcomes.front()[0].find("End mill D12 Z4 #1002"), std::string::npos) << outcomes.front()[0];
  const char* const what[] = {"tool file", "cutting-data file", "shape file", "document", "report", "messages"};
  for (std::size_t i = 1; i < outcomes.size(); ++i)
    for (std::size_t item = 0; item < outcomes[i].size(); ++item)
      EXPECT_EQ(first_difference(outcomes.front()[item], outcomes[i][item]), "")
          << what[item] << " under " << locales[i];
}

INSTANTIATE_TEST_SUITE_P(, FolderNames, ::testing::ValuesIn(folder_names), [](const auto& info) {
  std::string test_name;
  for (const char c : std::string(info.param.what)) test_name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return test_name;
});

}  // namespace
}  // namespace e2e
