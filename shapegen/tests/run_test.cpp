// Whole runs of the shape generator on the demo database, in-process: both command-line forms,
// the files they write, the boxes they show and the helper they start.
#include <gtest/gtest.h>

#include "platform/db/workgroup.h"
#include "platform/file/path_text.h"
#include "platform/registry/registry.h"
#include "shapegen/tests/run_fixture.h"

namespace shapegen::testing {
namespace {

namespace window = platform::window;
using names = std::vector<std::string>;
using texts = std::vector<std::wstring>;

// The file of tool 1002 is written for /T and again as the first tool of list 1, yet the folder
// holds one file per tool, while vec.bat is started for every export: four detached starts, each
// with vec.bat's path and the full path of the written file.
TEST_F(ShapeRun, OptionFormWritesOneFilePerToolAndStartsVecBat) {
  run({"/P", out_.string(), "/T", "1002", "/L", "1"});
  EXPECT_EQ(box_texts(), texts{});
  EXPECT_EQ(output_files(), (names{"1001.dxf", "1002.dxf", "1003.dxf"}));
  // Tool 1002 first, then list 1 in the order of T: 1002 (T 5), 1003 (T 7), 1001 (T 12).
  std::vector<platform::process::argument_vector> started;
  for (const auto& request : runner_.requests()) {
    EXPECT_TRUE(request.detached);
    started.push_back(request.argv);
  }
  auto vec = [&](const char* file) {
    return platform::process::argument_vector{vec_bat_.string(), (out_ / file).string()};
  };
  EXPECT_EQ(started, (std::vector<platform::process::argument_vector>{vec("1002.dxf"), vec("1002.dxf"), vec("1003.dxf"),
                                                                      vec("1001.dxf")}));
  // DXF output ends in group code 0 and EOF, each line closed by CR LF.
  EXPECT_TRUE(read(out_ / "1001.dxf").ends_with("  0\r\nEOF\r\n"));
}

TEST_F(ShapeRun, GeoFilesWithPrefixAndNoHelper) {
  // Option names match in any case and values are trimmed of surrounding spaces; the prefix is put
  // before the tool number in the file name.
  run({"/t", " 1001 ", "/p", " " + out_arg() + " ", "/geo", "/Prefix", "Ab"});
  EXPECT_EQ(box_texts(), texts{});
  EXPECT_EQ(output_files(), names{"Ab1001.geo"});
  EXPECT_TRUE(read(out_ / "Ab1001.geo").starts_with("TYPE="));
  // A .geo export starts nothing, although vec.bat is in the helper folder.
  EXPECT_TRUE(runner_.requests().empty());
}

TEST_F(ShapeRun, AMissingVecBatIsNoError) {
  // Without vec.bat the export still writes its file and shows no box; nothing is started.
  fs::remove(vec_bat_);
  run({"/T", "1001", "/P", out_arg()});
  EXPECT_EQ(box_texts(), texts{});
  EXPECT_EQ(output_files(), names{"1001.dxf"});
  EXPECT_TRUE(runner_.requests().empty());
}

TEST_F(ShapeRun, EmptyCommandLineShowsTheUsage) {
  // With no arguments the run stops at the usage box and writes nothing.
  run({});
  ASSERT_EQ(sink_.requests().size(), 1u);
  EXPECT_EQ(sink_.requests()[0].text,
            L"Parameter format not correct\rQMXTShape </T XXXX | /L NN> </P Exportpath> "
            L"[/PREFIX nnn] [/GEO | /DXF (default)]");
  EXPECT_EQ(sink_.requests()[0].caption, L"Shape");
  EXPECT_EQ(sink_.requests()[0].style, window::MB_OK);
  EXPECT_EQ(output_files(), names{});
}

TEST_F(ShapeRun, PortFormExportsTheLargestActiveList) {
  // A second settings row naming list 2 is added, and the run exports that list's three tools.
  execute_sql(L"INSERT INTO UserSettings (UserID, ActiveToolNr, ActiveToolListNr) VALUES ('anna', NULL, 2)");
  run({"/Application:" + files_.front_end.string(), "/Instance:ToolLists", "/Database:QMData",
       "/Path:" + out_.string()});
  EXPECT_EQ(box_texts(), texts{});
  EXPECT_EQ(output_files(), (names{"2001.dxf", "2002.dxf", "2003.dxf"}));
}

TEST_F(ShapeRun, PortFormInstanceComparesExactly) {
  // Instance is compared case-sensitively, so toollists is not ToolLists and the run takes the
  // tool path; the run succeeds with /Database:x as its database value.
  run({"/Application:" + files_.front_end.string(), "/Instance:toollists", "/Database:x", "/Path:" + out_arg()});
  EXPECT_EQ(box_texts(), texts{});
  EXPECT_EQ(output_files(), names{"1001.dxf"});  // the active tool, not the active list
}

TEST_F(ShapeRun, PortFormWithoutInstanceOrPathIsAWrongCall) {
  // The first call lacks /Instance and the second lacks /Path; each gives its own Wrong Call box
  // and writes nothing.
  run({"/Application:" + files_.front_end.string(), "/Database:x", "/Path:" + out_arg()});
  run({"/Application:" + files_.front_end.string(), "/Instance:ToolLists", "/Database:x"});
  EXPECT_EQ(box_texts(), (texts{L"Wrong Call", L"Wrong Call"}));
  EXPECT_EQ(output_files(), names{});
}

TEST_F(ShapeRun, PortFormWithoutActiveSelectionEndsInNotFound) {
  // With no list selected the run shows its box and then still looks up list 0, giving a second
  // box.
  execute_sql(L"UPDATE UserSettings SET ActiveToolListNr = NULL");
  run({"/Application:" + files_.front_end.string(), "/Instance:ToolLists", "/Path:" + out_arg()});
  // With no settings row at all, reading the active tool fails with No current record, and the run
  // goes on to look up tool 0.
  execute_sql(L"DELETE FROM UserSettings");
  run({"/Application:" + files_.front_end.string(), "/Instance:Tools", "/Path:" + out_arg()});
  EXPECT_EQ(box_texts(),
            (texts{L"No list selected. Select a list in Quillmark first.", L"Toollist with Ident=<0> not found.",
                   L"No current record.", L"Tool Nb 0 could not be found."}));
  EXPECT_EQ(sink_.requests()[2].caption, L"Quillmark (GetActiveTool/Global)");
  EXPECT_EQ(sink_.requests()[2].style, window::MB_OK | window::MB_ICONINFORMATION);
  EXPECT_EQ(output_files(), names{});
}

TEST_F(ShapeRun, AMissingDatabaseIsReportedOnceAndEndsTheRun) {
  set_app_path(folder_.string());  // without its "/": the file name is glued to the folder's name
  // Both forms look for the database at the configured folder joined directly to Quillmark.mde;
  // each shows the missing-file box once and stops.
  run({"/T", "1001", "/P", out_arg()});
  run({"/Application:" + files_.front_end.string(), "/Instance:ToolLists", "/Path:" + out_arg()});
  const std::wstring missing = platform::text::utf8_to_wide(folder_.string()) + L"Quillmark.mde";
  const std::wstring text = L"Quillmark could not be found " + missing + L"\rPlease configure the Path with Quillmark.";
  EXPECT_EQ(box_texts(), (texts{text, text}));
  EXPECT_EQ(output_files(), names{});
}

// The shape generator opens the database with the engine's defaults: Admin without a password,
// checked against the default workgroup (system.mdw beside the database, or the one the engine's
// SystemDB names), which must be the one that secures the database.
TEST_F(ShapeRun, TheLoginIsCheckedAgainstTheEnginesDefaultWorkgroup) {
  // Securing both databases with the fixture's workgroup leaves the default login working, so the
  // first run writes 1001.dxf.
  platform::db::secure_database(files_.front_end, files_.workgroup);
  platform::db::secure_database(files_.back_end, files_.workgroup);
  run({"/T", "1001", "/P", out_arg()});
  EXPECT_EQ(box_texts(), texts{});
  EXPECT_EQ(output_files(), names{"1001.dxf"});

  // A second workgroup that does not secure the databases, named through the engine's SystemDB
  // value, makes the same login fail with the permission message for the front end.
  const fs::path other = folder_ / "other" / "system.mdw";
  fs::create_directories(other.parent_path());
  platform::db::create_workgroup(other);
  platform::registry::key_handle engine;
  ASSERT_EQ(platform::registry::create_key(platform::registry::hive_id::local_machine,
                                           platform::db::engine_settings_key, platform::registry::KEY_ALL_ACCESS,
                                           engine),
            0u);
  // Writes the engine's SystemDB value as text and returns the registry call's status, which the
  // asserts expect to be 0.
  const auto system_db = [&](const fs::path& file) {
    return platform::registry::set_value(engine, platform::db::system_db_value, platform::registry::REG_SZ,
                                         platform::registry::string_data(platform::file::path_to_text(file)));
  };
  ASSERT_EQ(system_db(other), 0u);
  run({"/T", "1002", "/P", out_arg()});
  ASSERT_EQ(box_texts().size(), 1u);
  EXPECT_EQ(box_texts()[0], L"You do not have the necessary permissions to use the '" +
                                platform::file::path_to_text(files_.front_end) +
                                L"' object. Have your system administrator or the person who created this object "
                                L"establish the appropriate permissions for you. 12 Main");

  // SystemDB is reset, then Admin gets a password in the securing workgroup, so a login without a
  // password fails with the account message.
  ASSERT_EQ(system_db({}), 0u);
  platform::db::set_workgroup_user(files_.workgroup, L"Admin", L"Adm1n");
  run({"/T", "1002", "/P", out_arg()});
  ASSERT_EQ(box_texts().size(), 2u);
  EXPECT_EQ(box_texts()[1], L"Not a valid account name or password. 12 Main");
  EXPECT_EQ(output_files(), names{"1001.dxf"});
}

TEST_F(ShapeRun, ErrorsOfMainNameTheStep) {
  // Each box is the error's text followed by a number and the routine: converting /T gives 19 for
  // text, for a value too large and for an empty value, while opening a missing front end gives 7.
  run({"/T", "abc", "/P", out_arg()});
  run({"/T", "99999999999", "/P", out_arg()});
  run({"/T", "", "/P", out_arg()});
  run({"/Application:" + (folder_ / "nowhere.mde").string(), "/Instance:ToolLists", "/Path:" + out_arg()});
  const texts boxes = box_texts();
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(boxes[0], L"Type mismatch 19 Main");
  EXPECT_EQ(boxes[1], L"Overflow 19 Main");
  EXPECT_EQ(boxes[2], L"Type mismatch 19 Main");
  EXPECT_TRUE(boxes[3].starts_with(L"Could not find file")) << boxes[3];
  EXPECT_TRUE(boxes[3].ends_with(L" 7 Main")) << boxes[3];
  EXPECT_EQ(output_files(), names{});
}

TEST_F(ShapeRun, ToolsAndListsThatCannotBeExported) {
  // Six exports, five boxes: an unknown tool and a tool without parts both read as not found, a
  // tool without machine stops in ExportTool, a missing list and a list without machine have their
  // own texts, and the list without rows shows nothing.
  execute_sql(L"INSERT INTO Tools (Nr, MachineNr) VALUES (3001, 1)");  // a tool without parts
  execute_sql(L"UPDATE Tools SET MachineNr = NULL WHERE Nr = 1002");
  execute_sql(L"INSERT INTO ToolLists (Nr, MachineNr) VALUES (7, NULL)");
  execute_sql(L"INSERT INTO ToolList (ToolListNr, ToolNr, T) VALUES (7, 1001, 1)");
  execute_sql(L"INSERT INTO ToolLists (Nr, MachineNr) VALUES (8, 1)");  // a list without rows
  run({"/T", "4711", "/P", out_arg()});
  run({"/T", "3001", "/P", out_arg()});
  run({"/T", "1002", "/P", out_arg()});
  run({"/L", "9", "/P", out_arg()});
  run({"/L", "7", "/P", out_arg()});
  run({"/L", "8", "/P", out_arg()});
  EXPECT_EQ(box_texts(), (texts{L"Tool Nb 4711 could not be found.", L"Tool Nb 3001 could not be found.",
                                L"Invalid use of Null 28 ExportTool", L"Toollist with Ident=<9> not found.",
                                L"No machine assigned to this toollist"}));
  EXPECT_EQ(sink_.requests()[3].style, window::MB_OK | window::MB_ICONSTOP);
  EXPECT_EQ(sink_.requests()[3].caption, L"Shape");
  // No run wrote a file, the empty list 8 included.
  EXPECT_EQ(output_files(), names{});
}

TEST_F(ShapeRun, AListSkipsToolsWithoutANamingPart) {
  // A list export leaves out a tool without a naming part silently: no box, and the other two
  // tools' files are written.
  execute_sql(L"UPDATE Parts SET NameGiving = 0 WHERE ID = 6");  // tool 1003 loses its naming part
  run({"/L", "1", "/P", out_arg()});
  EXPECT_EQ(box_texts(), texts{});
  EXPECT_EQ(output_files(), (names{"1001.dxf", "1002.dxf"}));
}

TEST_F(ShapeRun, ADrawingErrorEndsOnlyThatToolAndKeepsTheOldFile) {
  // Tool 1001 fails twice, once for /T and once inside list 1, each with its own box; the old
  // file's content stays, and the list goes on to write 1002 and 1003.
  std::ofstream(out_ / "1001.dxf") << "old";
  execute_sql(L"UPDATE Parts SET DMC = 1e39 WHERE ID = 2");  // beyond single precision
  run({"/P", out_arg(), "/T", "1001", "/L", "1"});
  EXPECT_EQ(box_texts(), (texts{L"Overflow 39 catmain", L"Overflow 39 catmain"}));
  EXPECT_EQ(read(out_ / "1001.dxf"), "old");
  EXPECT_EQ(output_files(), (names{"1001.dxf", "1002.dxf", "1003.dxf"}));
}

// The drawing reports a holder without a diameter through the program's box and goes on: the
// tool's file is written with the parts that could be drawn.
TEST_F(ShapeRun, AHolderWithoutDiameterIsShownInTheProgramsBox) {
  execute_sql(L"UPDATE Parts SET DMC = 0 WHERE ID = 1");  // the holder of tool 1001
  run({"/T", "1001", "/P", out_arg()});
  ASSERT_EQ(sink_.requests().size(), 1u);
  EXPECT_EQ(sink_.requests()[0].text, L"No diameter A1 (DMC) defined for tool holder");
  EXPECT_EQ(sink_.requests()[0].style, window::MB_OK | window::MB_ICONERROR);  // 16: the critical-stop icon
  EXPECT_EQ(sink_.requests()[0].caption, L"Shape");
  EXPECT_EQ(output_files(), names{"1001.dxf"});
}

TEST_F(ShapeRun, AnExportPathThatDoesNotExist) {
  const std::string missing = (folder_ / "nope").string() + "/";
  // The two formats report the same missing folder differently: DXF shows its own message with an
  // empty caption, GEO shows the write error Path not found from catmain; neither starts vec.bat.
  run({"/T", "1001", "/P", missing});
  run({"/T", "1001", "/P", missing, "/GEO"});
  ASSERT_EQ(sink_.requests().size(), 2u);
  const auto& dxf = sink_.requests()[0];
  EXPECT_EQ(dxf.text, L"Couldn't find Quillmark exportpath\r" + platform::text::utf8_to_wide(missing) +
                          L"\r\rPlease check if you have write permissions");
  EXPECT_EQ(dxf.caption, L"");
  EXPECT_EQ(dxf.style, window::MB_OK | window::MB_ICONSTOP);
  EXPECT_EQ(sink_.requests()[1].text, L"Path not found 430 catmain");
  EXPECT_TRUE(runner_.requests().empty());
}

TEST_F(ShapeRun, APrefixThatLeavesTheFolderIsRefused) {
  set_app_path("/nonexistent/");  // the refusal comes before the database is looked for
  // A prefix with a parent step or a slash is refused with a box naming it, and no file is written
  // in the output folder or beside it.
  run({"/T", "1001", "/P", out_arg(), "/PREFIX", "../up"});
  run({"/T", "1001", "/P", out_arg(), "/PREFIX", "sub/A"});
  const texts boxes = box_texts();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_TRUE(boxes[0].starts_with(L"The prefix \"../up\" is not allowed")) << boxes[0];
  EXPECT_TRUE(boxes[1].starts_with(L"The prefix \"sub/A\" is not allowed")) << boxes[1];
  EXPECT_EQ(output_files(), names{});
  EXPECT_FALSE(fs::exists(folder_ / "up1001.dxf"));
}

}  // namespace
}  // namespace shapegen::testing
