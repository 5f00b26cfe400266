// Documents saved as JSON and read back; bad files give a clear error and lose nothing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "host/testing/host_fixture.h"
#include "host/tests/host_test_support.h"
#include "platform/file/path_text.h"

namespace host {
namespace {

using testing::content_of;
using testing::error_of;
using testing::write_file;

// fill builds one document that uses every part the file format keeps. Each test then saves it,
// changes the text and reads it back.
class DocumentFileTest : public ::testing::Test {
 protected:
  // A lathe document with something of everything a document keeps.
  void fill() {
    // The inch lathe document is also the base for the exact-text replacements in
    // BadFilesGiveAClearErrorAndLoseNothing.
    const auto document = host_.new_document(unit_inch, machine_lathe);
    const auto tool = host_.add_tool(137, L"Boring bar #2003", 4);
    tool->Parameters()->Item(L"InsertShape")->Value(_variant_t(3));
    tool->Parameters()->Item(L"Comment")->Value(_variant_t(L"Stahl \u00FC \"quoted\""));
    // Modified is set by hand so the reopened document can show that the flag is kept.
    tool->Parameters()->Item(L"Comment")->Modified(true);
    tool->Parameters()->RebuildGraphics(true);
    // 0.1 + 0.2 is not exactly 0.3 in binary, so the round trip shows that reals are written to
    // full precision.
    tool->ToolShiftX(0.1 + 0.2);
    const auto group = tool->CustomProperties()->Add(L"QuillmarkGeometry", L"QuillmarkGeometry", property_group);
    group->Visible(true);
    group->Properties()->Add(L"IsCut", L"IsCut", property_long, _variant_t(2));
    tool->CustomProperties()->Add(L"ToolShiftXSave", L"ToolShiftXSave", property_double, _variant_t(12.5));
    document->CustomProperties()->Add(L"KBM_StandardName", L"KBM_StandardName", property_text, _variant_t(L"None"));
    const auto turret = document->LatheSetup()->Turrets()->Item(1);
    turret->Stations()->Item(3)->ReferenceKind(2);
    turret->Stations()->Item(3)->D1(40);
    const auto solid = turret->Solids()->Add();
    solid->Name(L"2003.stl");
    solid->ModelFile(L"/models/2003.stl");
    solid->Station(turret->Stations()->Item(3));
    // This setting is set by name through late binding, and it is read back the same way after
    // reopening.
    platform::com::invoke_put(document->LatheSetup().get(), L"CustomSettingStr2", {_variant_t(L"Index G200")});
    document->Simulation()->ShankTransparent(true);
    // This operation names the tool by its ID, which is why IsToolUsed holds after reopening.
    host_.add_operation(L"Boring", L"Boring bar #2003", 2.5);
    const auto arc = document->Arcs()->Add(document->GetPoint(1, 2, 0), 3, 0, 1.5);
    arc->Color(rgb(255, 255, 0));
    arc->CustomProperties()->Add(L"QMEspToolGeometry", L"QMEspToolGeometry", property_text, _variant_t(L"T.1.1"));
  }

  // Each test owns its host and its folder, so saved files and the registry stay separate between
  // tests.
  testing::host_fixture host_;
};

TEST_F(DocumentFileTest, ASavedDocumentOpensWithEverythingItHeld) {
  fill();
  const auto document = host_.save_and_reopen(L"lathe.json");
  // The reopened document takes its name from the file it was read from.
  EXPECT_EQ(document->Name(), L"lathe.json");
  EXPECT_EQ(document->UnitCode(), unit_inch);
  EXPECT_EQ(document->MachineType(), machine_lathe);
  ASSERT_EQ(document->Tools()->Count(), 1);
  const auto tool = document->Tools()->Item(L"Boring bar #2003");
  EXPECT_EQ(tool->Style(), 137);
  EXPECT_EQ(tool->Unit(), unit_inch);
  EXPECT_EQ(tool->Number(), 4);
  EXPECT_EQ(tool->ToolShiftX(), 0.1 + 0.2) << "reals come back to the last bit";
  EXPECT_EQ(tool->Parameters()->Item(L"InsertShape")->Value(), _variant_t::of_i4(3));
  EXPECT_EQ(tool->Parameters()->Item(L"Comment")->Value(), _variant_t(L"Stahl \u00FC \"quoted\""));
  EXPECT_TRUE(tool->Parameters()->Item(L"Comment")->Modified());
  EXPECT_TRUE(tool->Parameters()->RebuildGraphics());
  const auto group = tool->CustomProperties()->Item(L"QuillmarkGeometry");
  EXPECT_TRUE(group->Visible());
  EXPECT_EQ(group->Properties()->Item(L"IsCut")->Value(), _variant_t::of_i4(2));
  EXPECT_EQ(tool->CustomProperties()->Item(L"ToolShiftXSave")->Value(), _variant_t(12.5));
  EXPECT_EQ(document->CustomProperties()->Item(L"KBM_StandardName")->Value(), _variant_t(L"None"));
  const auto turret = document->LatheSetup()->Turrets()->Item(1);
  EXPECT_EQ(turret->Stations()->Item(3)->ReferenceKind(), 2);
  EXPECT_EQ(turret->Stations()->Item(3)->D1(), 40);
  const auto solid = turret->Solids()->Item(1);
  EXPECT_EQ(solid->ModelFile(), L"/models/2003.stl");
  EXPECT_EQ(solid->Station()->Number(), 3);
  EXPECT_EQ(platform::com::invoke(document->LatheSetup().get(), L"CustomSettingStr2"), _variant_t(L"Index G200"));
  EXPECT_TRUE(document->Simulation()->ShankTransparent());
  EXPECT_TRUE(document->IsToolUsed(tool));
  EXPECT_EQ(document->Operations()->Item(1)->OperatingTime(), 2.5);
  const auto arc = document->Arcs()->Item(1);
  EXPECT_EQ(arc->Radius(), 3);
  EXPECT_EQ(arc->Color(), rgb(255, 255, 0));
  EXPECT_EQ(arc->CustomProperties()->Item(1)->Value(), _variant_t(L"T.1.1"));
}

// A file that already exists is replaced. Counting the folder's entries shows that the save keeps
// nothing beside the document: two entries, the registry folder and doc.json.
TEST_F(DocumentFileTest, SavingReplacesTheFileAndLeavesNoTemporaryFileBehind) {
  fill();
  const auto file = host_.folder() / "doc.json";
  write_file(file, "old");
  host_.save_document(file);
  EXPECT_NE(content_of(file), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(host_.folder()), std::filesystem::directory_iterator()),
            2)
      << "the registry folder, the document, and nothing else";
  // Saving into a folder that does not exist fails with E_FAIL.
  EXPECT_EQ(error_of([&] { host_.save_document(host_.folder() / "missing" / "doc.json"); }), platform::E_FAIL);
}

// The saved text must equal what nlohmann gives when it parses the file and dumps it again with
// one-space indents, plus a final newline. So the writer's layout must match that library's
// exactly, for a document with empty lists and for one with two tools and operations.
TEST_F(DocumentFileTest, TheTextIsLaidOutOneBlankPerLevelEveryValueOnItsOwnLine) {
  // Written piece by piece, the text is what one JSON value of the whole document gives, whether
  // its lists are empty, hold one entry or several.
  const auto empty = host_.folder() / "empty.json";
  host_.new_document(unit_metric, machine_mill);
  host_.save_document(empty);
  fill();
  host_.add_tool(155, L"Drill #1001", 7);
  host_.add_operation(L"Drill", L"Drill #1001", 1.25);
  const auto full = host_.folder() / "full.json";
  host_.save_document(full);
  for (const auto& file : {empty, full}) {
    const std::string text = content_of(file);
    EXPECT_EQ(text, nlohmann::ordered_json::parse(text).dump(1) + "\n") << file;
  }
  // An empty list is written as "[]" on the key's own line.
  EXPECT_NE(content_of(empty).find("\"tools\": [],"), std::string::npos);
}

// The extra "tools" and "operations" are placed before "unitCode", which comes earlier in the text
// than the real lists. Only the later, real lists take effect, so the bogus tool and the number 5
// leave no trace.
TEST_F(DocumentFileTest, OfTwoListsOfTheSameNameTheLastCounts) {
  fill();
  const auto file = host_.folder() / "twice.json";
  host_.save_document(file);
  std::string text = content_of(file);
  text.insert(text.find("\n \"unitCode\""), "\n \"tools\": [{\"no\": \"tool\"}],\n \"operations\": 5,");
  write_file(file, text);
  const auto document = host_.open_document(file);
  ASSERT_EQ(document->Tools()->Count(), 1);
  EXPECT_EQ(document->Tools()->Item(1)->ToolID(), L"Boring bar #2003");
  EXPECT_EQ(document->Operations()->Count(), 1);
}

// The document's text with `levels` custom-property groups, one inside the other, before the
// document's own custom properties.
std::string with_nested_groups(const std::string& saved, int levels) {
  // For levels = 2 this gives {G…[{G…[ ]}]}: every group opens before any closes. It goes right
  // after the first "customProperties": [ in the text, which is the document's own list.
  const std::string group = "{\"name\": \"G\", \"caption\": \"\", \"type\": " + std::to_string(property_group) +
                            ", \"visible\": true, \"properties\": [";
  std::string nested;
  for (int level = 0; level < levels; ++level) nested += group;
  for (int level = 0; level < levels; ++level) nested += "]}";
  const std::string list = "\"customProperties\": [";
  // The trailing comma relies on that list already holding an entry, as fill's KBM_StandardName
  // is.
  return std::string(saved).insert(saved.find(list) + list.size(), nested + ",");
}

// 60 levels is read without trouble, which is below the 200-level limit that the 20,000-level case
// below runs into.
TEST_F(DocumentFileTest, GroupsNestedFarDeeperThanTheHostWritesAreRead) {
  fill();
  const auto file = host_.folder() / "nested.json";
  host_.save_document(file);
  write_file(file, with_nested_groups(content_of(file), 60));
  const auto document = host_.open_document(file);
  auto group = document->CustomProperties()->Item(1);
  int levels = 1;
  // The walk goes down through each group's first child until a group has no children, counting
  // one level per group.
  while (group->Properties()->Count() > 0) {
    group = group->Properties()->Item(1);
    ++levels;
  }
  EXPECT_EQ(levels, 60);
  EXPECT_EQ(document->CustomProperties()->Item(L"KBM_StandardName")->Value(), _variant_t(L"None"));
}

// After a good save, a different mill document is opened. Every bad file must fail with E_FAIL,
// name the path and the reason, leave the file's bytes alone, and keep that other document open
// with its tool.
TEST_F(DocumentFileTest, BadFilesGiveAClearErrorAndLoseNothing) {
  fill();
  const auto good = host_.folder() / "good.json";
  host_.save_document(good);
  const std::string saved = content_of(good);
  host_.new_document(unit_metric, machine_mill);
  host_.add_tool(155, L"Still here #1");

  // what names the case in failure output, content is the file's full text, and
  // expected_in_message is a piece that must appear in the error text.
  struct test_case {
    const char* what;
    std::string content;
    std::wstring expected_in_message;
  };
  // The replacements match the saved text exactly, so they depend on the layout fixed by the
  // dump(1) test. 18446744073709551615 is 2^64 − 1, above the largest signed 64-bit value. When a
  // text has several faults, the expected message shows which one is reported: a syntax error
  // comes before a bad tool, and the version before the tools.
  const std::string unit = "\"unitCode\": 70";
  const test_case cases[] = {
      {"truncated", saved.substr(0, saved.size() / 2), L"no complete JSON text"},
      {"a number beyond a double", std::string(saved).replace(saved.find(unit), unit.size(), "\"unitCode\": 1e309"),
       L"number overflow"},
      {"a whole number beyond 64 signed bits",
       std::string(saved).replace(saved.find(unit), unit.size(), "\"unitCode\": 18446744073709551615"),
       L"/unitCode: the number is out of range"},
      {"20,000 nested property groups", with_nested_groups(saved, 20000), L"nested deeper than 200 levels"},
      {"empty", "", L"no complete JSON text"},
      {"not a document", "{\"format\": \"something else\"}", L"/format"},
      {"wrong type", std::string(saved).replace(saved.find("\"unitCode\": 70"), 14, "\"unitCode\": \"70\""),
       L"/unitCode: a whole number is expected"},
      {"unknown parameter", std::string(saved).replace(saved.find("\"InsertShape\""), 13, "\"NoSuchThing\""),
       L"/tools/0/parameters/NoSuchThing"},
      {"unknown style", std::string(saved).replace(saved.find("\"style\": 137"), 12, "\"style\": 999"),
       L"/tools/0: The host knows no tool style 999"},
      // The lists are read while the text is parsed; their faults are told as a reading afterwards
      // would tell them.
      {"a tool after a good one that is no object",
       std::string(saved).insert(saved.find("\n ],\n \"operations\""), ", 7"), L"/tools/1: an object is expected"},
      {"a bad tool and a truncated text",
       std::string(saved).replace(saved.find("\"style\": 137"), 12, "\"style\": 999").substr(0, saved.size() - 20),
       L"no complete JSON text"},
      {"a bad tool and a wrong version",
       std::string(saved)
           .replace(saved.find("\"style\": 137"), 12, "\"style\": 999")
           .replace(saved.find("\"version\": 1"), 12, "\"version\": 2"),
       L"/version: this host reads version 1"},
      {"a later list of tools that is no list",
       std::string(saved).insert(saved.find("\n \"operations\""), "\n \"tools\": 5,"), L"/tools: an array is expected"},
      {"an operation that is no object",
       std::string(saved).replace(saved.find("\"operations\": ["), 15, "\"operations\": [[],"),
       L"/operations/0: an object is expected"},
      {"no list of operations", std::string(saved).replace(saved.find("\"operations\""), 12, "\"operationz\""),
       L"\"operations\" is missing"},
  };
  // The same file name is reused, and each case overwrites the file the previous case left.
  for (const auto& c : cases) {
    const auto file = host_.folder() / "bad.json";
    write_file(file, c.content);
    std::wstring why;
    EXPECT_EQ(error_of([&] { host_.open_document(file); }, &why), platform::E_FAIL) << c.what;
    EXPECT_NE(why.find(platform::file::path_to_text(file)), std::wstring::npos) << c.what << ": " << why;
    EXPECT_NE(why.find(c.expected_in_message), std::wstring::npos) << c.what << ": " << why;
    EXPECT_EQ(content_of(file), c.content) << c.what << ": the file is not touched";
    ASSERT_TRUE(host_.document()) << c.what;
    EXPECT_EQ(host_.document()->Tools()->Item(1)->ToolID(), L"Still here #1") << c.what << ": the open document stays";
  }
  // A missing file, a file in a missing folder, and a path that is a folder all give the same
  // "there is no such file" reason.
  for (const auto& missing : {host_.folder() / "none.json", host_.folder() / "none" / "doc.json", host_.folder()}) {
    std::wstring why;
    EXPECT_EQ(error_of([&] { host_.open_document(missing); }, &why), platform::E_FAIL) << missing;
    EXPECT_NE(why.find(platform::file::path_to_text(missing) + L" cannot be read: there is no such file"),
              std::wstring::npos)
        << why;
  }
}

}  // namespace
}  // namespace host
