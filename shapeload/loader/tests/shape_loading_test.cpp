// Giving host tools their shapes: from the shape file in the transfer directory, or from the
// tool's stored group; the results and messages of what stops a load.
#include <filesystem>

#include "platform/file/path_text.h"
#include "platform/testing/unprivileged_child.h"
#include "shapeload/loader/tests/loader_test_support.h"

namespace shapeload::testing {
namespace {

// A tool in the shape generator's coordinates, and what the loader makes of it.
const std::string shape_text =
    dxf_shape_text().line("CUT", 0, 0, 0, 5).line("CUT", 0, 5, -20, 5).line("SHANK", -20, 5, -50, 5).text();
// The loader turns each file point (x,y) into (y,-x), so the generator's (-20,5) becomes (5,20);
// the two CUT lines give the component with IsCut 1, closed by a line back to X=0, and the SHANK
// line gives the one with IsCut 2, opened and closed at X=0, three lines each.
const char loaded_shape[] =
    "1: L(0,0)-(5,0) L(5,0)-(5,20) L(5,20)-(0,20) | 2: L(0,20)-(5,20) L(5,20)-(5,50) L(5,50)-(0,50)";

// The shape above with another text for the end point's Y of its first line.
std::string with_end_y(const std::string& value) {
  const std::string group = "\r\n21\r\n5.000000\r\n";
  return std::string(shape_text).replace(shape_text.find(group), group.size(), "\r\n21\r\n" + value + "\r\n");
}

class ShapeLoadingTest : public LoaderTest {
 protected:
  // Every case starts with a metric mill document, a loader bound to the host application and a
  // transfer directory that the base class has already created.
  ShapeLoadingTest() {
    document_ = host_.new_document(host::unit_metric, host::machine_mill);
    loader_->EspritApplication(host_.application());
    loader_->TransferDirectory(TransferDirectory());
  }

  // Writes into the transfer directory under the name the loader derives from a tool id, such as
  // "12.dxf" for "Drill #12"; a successful load deletes the file unless KeepLoadedGeofiles is set,
  // so tests rewrite it before each load.
  fs::path write_shape(const std::string& name, const std::string& text = shape_text) const {
    const auto file = transfer_ / name;
    write_text(file, text);
    return file;
  }

  // A tool without the QuillmarkGeometry property makes Item throw; the exception becomes a null
  // pointer, so tests can assert absence with EXPECT_FALSE.
  com_ptr<host::ICustomProperty> stored_group(const com_ptr<host::ITool>& tool) const {
    try {
      return tool->CustomProperties()->Item(_variant_t(L"QuillmarkGeometry"));
    } catch (const platform::_com_error&) {
      return {};
    }
  }

  // An empty text means a geometry with no components, while "no geometry" means the collection
  // returned nothing for the id.
  std::string shape(const std::wstring& tool_id) const {
    return describe(loader_->ToolGeometries()->Item(_variant_t(tool_id)));
  }

  // As a member initializer this runs before the constructor body binds the loader; host_ in the
  // base class already exists, so new_loader() can read its folder.
  com_ptr<QMEspGraphic> loader_ = new_loader();
  com_ptr<host::IDocument> document_;
};

// The cases show the rule: take the text after the last '#', trim its spaces, then cut it at the
// first '(' unless the piece starts with one; a cut keeps the space before the bracket, as in "123
// ", and when there is no '#' or nothing is left after trimming, the whole id is returned
// unchanged.
TEST(ShapeBaseName, TheLastPieceOfTheToolIdCutBeforeItsBracket) {
  const struct {
    const wchar_t *tool_id, *name;
    // clang-format off
  } cases[] = {
      {L"Drill D12 #A#0815", L"0815"}, {L"Mill # 12 ", L"12"},     {L"Mill #123 (x)", L"123 "},
      {L"Mill #123(x)", L"123"},       {L"Mill #(5) 7", L"(5) 7"}, {L"Drill 12", L"Drill 12"},
      {L"Drill #", L"Drill #"},        {L"Drill #  ", L"Drill #  "}, {L"", L""},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(shape_base_name(c.tool_id), c.name) << platform::text::wide_to_utf8(c.tool_id);
}

// The second argument silences message boxes; false here lets the test prove that a successful
// load shows none.
TEST_F(ShapeLoadingTest, AShapeFileLoadsIsKeptWithTheToolAndGoes) {
  const auto tool = host_.add_tool(155, L"Drill #12");
  const auto file = write_shape("12.dxf");
  EXPECT_EQ(loader_->GetQuillmarkShape(tool, false), 0);
  EXPECT_EQ(shape(L"Drill #12"), loaded_shape);
  const auto group = stored_group(tool);
  ASSERT_TRUE(group);
  EXPECT_EQ(group->Type(), host::property_group);
  EXPECT_TRUE(group->Visible());
  EXPECT_EQ(group->Properties()->Count(), 2) << "one entry per component";
  EXPECT_FALSE(fs::exists(file)) << "a loaded file goes";
  EXPECT_TRUE(sink_.requests().empty());

  // The failed reload leaves the geometry of the first load in the collection, as the next line
  // checks.
  EXPECT_EQ(loader_->GetQuillmarkShape(tool, true), 3) << "the file is gone";
  EXPECT_EQ(shape(L"Drill #12"), loaded_shape);

  loader_->KeepLoadedGeofiles(true);
  write_shape("12.dxf");
  EXPECT_EQ(loader_->GetQuillmarkShape(tool, true), 0);
  EXPECT_TRUE(fs::exists(file)) << "kept when asked to";
}

// "Drill D12 #A#0815" maps to 0815; with the default DXF format only 0815.dxf is looked for, so
// the .geo file beside it is ignored until FileFormat is switched.
TEST_F(ShapeLoadingTest, TheFileFormatChoosesTheExtension) {
  const auto tool = host_.add_tool(155, L"Drill D12 #A#0815");
  write_shape("0815.geo", geo_line(0, 2, -4, 2, 1));
  EXPECT_EQ(loader_->GetQuillmarkShape(tool, false), 3);
  EXPECT_EQ(boxes(), std::vector<std::string>{"Error in Shape Creation Program or Geometry file\r\n'" +
                                              (transfer_ / "0815.dxf").string() + "'\r\ndoesn't exist"});
  loader_->FileFormat(shapeload::QMGeometry_GEO);
  EXPECT_EQ(loader_->GetQuillmarkShape(tool, false), 0);
  // The .geo points go through the same (x,y) to (y,-x) turn, with (-4,2) becoming (2,4), and the
  // component opens with a line from the origin.
  EXPECT_EQ(shape(L"Drill D12 #A#0815"), "1: L(0,0)-(2,0) L(2,0)-(2,4)");
}

// The codes seen here are 1 for a transfer directory that is unset, set empty or missing, 2 for a
// null tool and 3 for a missing shape file; only the three calls with silence off add a box, in
// call order.
TEST_F(ShapeLoadingTest, WhatStopsALoadHasItsResultAndMessage) {
  const auto tool = host_.add_tool(155, L"Drill #12");
  const auto no_directory = new_loader();
  EXPECT_EQ(no_directory->GetQuillmarkShape(tool, true), 1) << "never set";
  no_directory->TransferDirectory(L"");
  EXPECT_EQ(no_directory->TransferDirectory(), L"/");
  EXPECT_EQ(no_directory->GetQuillmarkShape(tool, true), 1) << "set empty: no directory, not the root";
  no_directory->TransferDirectory(platform::file::path_to_text(transfer_ / "missing"));
  EXPECT_EQ(no_directory->GetQuillmarkShape(tool, true), 1);
  EXPECT_TRUE(sink_.requests().empty()) << "silenced";
  EXPECT_EQ(no_directory->GetQuillmarkShape(tool, false), 1);
  EXPECT_EQ(loader_->GetQuillmarkShape(nullptr, false), 2);
  EXPECT_EQ(loader_->GetQuillmarkShape(tool, false), 3);
  const std::string file = (transfer_ / "12.dxf").string();
  EXPECT_EQ(boxes(), (std::vector<std::string>{"Invalid Transfer directory", "Tool object reference is nothing",
                                               "Error in Shape Creation Program or Geometry file\r\n'" + file +
                                                   "'\r\ndoesn't exist"}));
  for (const auto& box : sink_.requests()) {
    EXPECT_EQ(box.caption, L"Quillmark-Esprit-Graphic");
    EXPECT_EQ(box.style, platform::window::MB_OK | platform::window::MB_ICONEXCLAMATION);
  }
}

TEST_F(ShapeLoadingTest, AFileThatFailsToLoadStaysForTheNextTry) {
  const auto tool = host_.add_tool(155, L"Drill #12");
  // "cut short" drops the last ten characters, which are the line break after ENDSEC and the
  // closing 0/EOF pair.
  const struct {
    const char* what;
    std::string text;
    int return_code;
  } cases[] = {
      {"cut short", shape_text.substr(0, shape_text.size() - 10), 1},
      {"empty", "", 1},
      {"a number beyond a double", "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nLINE\r\n10\r\n1e999\r\n0\r\nEOF\r\n", 6},
      {"a coordinate \"nan\"", with_end_y("nan"), 13},
      {"a coordinate \"inf\"", with_end_y("inf"), 13},
      {"a coordinate that is no number", with_end_y("five"), 13},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto file = write_shape("12.dxf", c.text);
    // Each failing text gives 5 from GetQuillmarkShape while the box carries the parser's own
    // code, taken from the cases' last column.
    EXPECT_EQ(loader_->GetQuillmarkShape(tool, false), 5);
    EXPECT_TRUE(fs::exists(file));
    EXPECT_FALSE(stored_group(tool)) << "nothing stored";
    EXPECT_EQ(boxes().back(),
              "Error in Loading Geometry File '" + file.string() + "'  ReturnCode:" + std::to_string(c.return_code));
  }
  // A failed load neither deletes the file nor blocks the tool, so rewriting a good file is enough
  // for the next call to succeed.
  write_shape("12.dxf");
  EXPECT_EQ(loader_->GetQuillmarkShape(tool, false), 0) << "the next try with a good file";
}

// The ids name a path outside the transfer directory, a wildcard, a tab or nothing; each gives 3
// like a missing file, and *.dxf and ?.dxf exist so that a wildcard matching a file would show up
// as a load.
TEST_F(ShapeLoadingTest, ToolIdsThatWouldLeaveTheTransferDirectoryAreRefused) {
  const auto outside = host_.folder() / "x.dxf";
  write_text(outside, shape_text);
  write_shape("*.dxf");
  write_shape("?.dxf");
  for (const wchar_t* tool_id : {L"Drill #../x", L"#x/../../x", L"#/x", L"#..\\x", L"#*", L"#?", L"", L"#a\tb"}) {
    SCOPED_TRACE(platform::text::wide_to_utf8(tool_id));
    const auto tool = host_.add_tool(155, tool_id);
    EXPECT_EQ(loader_->GetQuillmarkShape(tool, true), 3);
    EXPECT_FALSE(stored_group(tool));
  }
  EXPECT_TRUE(fs::exists(outside));
  EXPECT_TRUE(fs::exists(transfer_ / "*.dxf"));
  // Each tool still gets an entry in ToolGeometries, but every entry must be without components.
  const auto geometries = loader_->ToolGeometries();
  for (long i = 1; i <= geometries->Count(); ++i)
    EXPECT_EQ(describe(geometries->Item(_variant_t(static_cast<int>(i)))), "") << "no shape loaded for any";
}

// The file loses all permission bits while both folders stay fully open, so only reading the file
// can fail; the load runs in an unprivileged child so that a privileged account cannot read past
// the missing bits.
TEST_F(ShapeLoadingTest, AFileThatStaysUnreadableGives4AfterItsRetries) {
  const auto tool = host_.add_tool(155, L"Drill #12");
  const auto file = write_shape("12.dxf");
  fs::permissions(file, fs::perms::none);
  fs::permissions(host_.folder(), fs::perms::all);
  fs::permissions(transfer_, fs::perms::all);
  // The child returns the load's code only when the tool is untouched and exactly one "Cannot open
  // file" box appeared, and 99 otherwise, so a single comparison checks all of it.
  const int result = platform::test_support::run_unprivileged([&] {
    const long code = loader_->GetQuillmarkShape(tool, false);
    const bool untouched = shape(L"Drill #12").empty() && !stored_group(tool) && fs::exists(file);
    const bool told = boxes() == std::vector<std::string>{"Cannot open file '" + file.string() + "'"};
    return untouched && told ? static_cast<int>(code) : 99;
  });
  EXPECT_EQ(result, 4);
}

// Only the exact text "1" turns drawing on; "yes", "2" and "0" each leave the document without
// segments.
TEST_F(ShapeLoadingTest, DebugQuillmarkGeometryOneDrawsTheShape) {
  const auto tool = host_.add_tool(155, L"Drill #12");
  for (const wchar_t* off : {L"yes", L"2", L"0"}) {
    set_config(L"DebugQuillmarkGeometry", off);
    // Rewritten on each pass because the successful load deletes it.
    write_shape("12.dxf");
    ASSERT_EQ(loader_->GetQuillmarkShape(tool, true), 0);
    EXPECT_EQ(document_->Segments()->Count(), 0) << platform::text::wide_to_utf8(off);
  }
  set_config(L"DebugQuillmarkGeometry", L"1");
  write_shape("12.dxf");
  ASSERT_EQ(loader_->GetQuillmarkShape(tool, true), 0);
  const auto segments = document_->Segments();
  ASSERT_EQ(segments->Count(), 6) << "every line of both components";
  const auto first = segments->Item(_variant_t(1));
  EXPECT_EQ(first->Color(), host::rgb(255, 255, 0)) << "CUT";
  EXPECT_EQ(segments->Item(_variant_t(6))->Color(), host::rgb(150, 150, 150)) << "SHANK";
  // The property names tool id, component and element, so segment 6, the third line of the second
  // component, carries "Drill #12.2.3".
  EXPECT_EQ(first->CustomProperties()->Item(_variant_t(L"QMEspToolGeometry"))->Value().to_text(), L"Drill #12.1.1");
  EXPECT_EQ(
      segments->Item(_variant_t(6))->CustomProperties()->Item(_variant_t(L"QMEspToolGeometry"))->Value().to_text(),
      L"Drill #12.2.3");
}

// From the table: 3 resets on both kinds, 2 only on mills, 1 only on lathes, and 0 or a non-number
// never; each case uses a new document of that kind and a fresh tool with shifts 5, 6 and 7.
TEST_F(ShapeLoadingTest, ResetShiftsByTheDocumentsKind) {
  const struct {
    const wchar_t* value;
    long machine;
    bool reset;
  } cases[] = {
      {L"3", host::machine_lathe, true},  {L"3", host::machine_mill, true},     {L"2", host::machine_mill, true},
      {L"2", host::machine_lathe, false}, {L"1", host::machine_lathe, true},    {L"1", host::machine_mill, false},
      {L"0", host::machine_mill, false},  {L"abc", host::machine_lathe, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(platform::text::wide_to_utf8(c.value) + (c.machine == host::machine_mill ? " mill" : " lathe"));
    host_.new_document(host::unit_metric, c.machine);
    const auto tool = host_.add_tool(155, L"Drill #12");
    tool->ToolShiftX(5);
    tool->ToolShiftY(6);
    tool->ToolShiftZ(7);
    set_config(L"ResetShifts", c.value);
    write_shape("12.dxf");
    ASSERT_EQ(loader_->GetQuillmarkShape(tool, true), 0);
    EXPECT_EQ(tool->ToolShiftX(), c.reset ? 0 : 5);
    EXPECT_EQ(tool->ToolShiftY(), c.reset ? 0 : 6);
    EXPECT_EQ(tool->ToolShiftZ(), c.reset ? 0 : 7);
  }
}

// The loader is never bound to the application; KeepLoadedGeofiles keeps 12.dxf after the first
// load, so the second call reaches the shift reset and fails there with E_POINTER rather than with
// a missing file.
TEST_F(LoaderTest, WithoutABoundDocumentOnlyAResetOfShiftsFails) {
  host_.new_document();
  const auto tool = host_.add_tool(155, L"Drill #12");
  const auto loader = new_loader();
  loader->TransferDirectory(TransferDirectory());
  write_text(transfer_ / "12.dxf", shape_text);
  loader->KeepLoadedGeofiles(true);
  EXPECT_EQ(loader->GetQuillmarkShape(tool, true), 0) << "no shift to reset: no document needed";
  set_config(L"ResetShifts", L"3");
  EXPECT_EQ(error_of([&] { loader->GetQuillmarkShape(tool, true); }), platform::E_POINTER);
}

// Every tool has a KBM_ToolGuid but no stored group, which sends each one to the shape-file
// fallback.
TEST_F(LoaderTest, LoadEspritToolShapesGoesOnPastToolsThatFail) {
  host_.new_document();
  for (const wchar_t* tool_id : {L"A #11", L"B #12", L"C #13"}) {
    const auto tool = host_.add_tool(155, tool_id);
    tool->CustomProperties()->Add(L"KBM_ToolGuid", L"", host::property_text, _variant_t(L"{7}"));
  }
  for (const char* name : {"11.dxf", "12.dxf", "13.dxf"}) write_text(transfer_ / name, shape_text);
  // Not bound to a document, the loader cannot reset the shifts that this setting asks for: the
  // fallback to the shape file fails with an error for every tool.
  const auto loader = new_loader();
  loader->TransferDirectory(TransferDirectory());
  set_config(L"ResetShifts", L"3");
  EXPECT_EQ(loader->LoadEspritToolShapes(host_.document()->Tools(), false), 1);
  // -2147467261 is E_POINTER written as a signed 32-bit number; all three tools are listed, so the
  // loop does not stop at the first error, yet the result is 1 although three failed.
  EXPECT_EQ(boxes(), std::vector<std::string>{"Error in loading Quillmark-Shapes:\r\n\r\n"
                                              "Tool: A #11  Errorcode: -2147467261\r\n"
                                              "Tool: B #12  Errorcode: -2147467261\r\n"
                                              "Tool: C #13  Errorcode: -2147467261"});
  // The thrown error leaves even the last tool's file on disk.
  EXPECT_TRUE(fs::exists(transfer_ / "13.dxf"));
}

TEST_F(ShapeLoadingTest, GetQuillmarkShapesGoesOnPastToolsThatFail) {
  host_.add_tool(155, L"A #11");
  host_.add_tool(155, L"B #12");
  // C #13 already has QuillmarkGeometry as a text property, so storing its group fails with an
  // error, while B #12 has no file and returns 3.
  host_.add_tool(155, L"C #13")->CustomProperties()->Add(L"QuillmarkGeometry", L"", host::property_text);
  host_.add_tool(155, L"D #14");
  for (const char* name : {"11.dxf", "13.dxf", "14.dxf"}) write_shape(name);

  EXPECT_EQ(loader_->GetQuillmarkShapes(document_->Tools(), false), 2);
  // Both failures go into one summary box, the error shown as a signed HRESULT, and the loop still
  // reaches D #14.
  EXPECT_EQ(boxes(), std::vector<std::string>{"Error in loading Quillmark-Shapes:\r\n\r\nTool: B #12  Errorcode: 3\r\n"
                                              "Tool: C #13  Errorcode: -2147467262"});
  EXPECT_EQ(shape(L"A #11"), loaded_shape);
  EXPECT_EQ(shape(L"D #14"), loaded_shape) << "the tool after the one that failed with an error";
  EXPECT_TRUE(fs::exists(transfer_ / "13.dxf")) << "a load that was not stored keeps its file";

  sink_.requests();
  const auto silent = sink_.requests().size();
  // Only 11.dxf is rewritten; the silent rerun must add no box even though tools still fail.
  write_shape("11.dxf");
  EXPECT_EQ(loader_->GetQuillmarkShapes(document_->Tools(), true), 2);
  EXPECT_EQ(sink_.requests().size(), silent);

  // A loader that has no transfer directory gives 1 for the whole collection.
  const auto no_directory = new_loader();
  EXPECT_EQ(no_directory->GetQuillmarkShapes(document_->Tools(), true), 1);
}

TEST_F(ShapeLoadingTest, LoadEspritToolShapeRebuildsFromTheStoredGroup) {
  const auto loaded = host_.add_tool(155, L"Drill #12");
  write_shape("12.dxf");
  ASSERT_EQ(loader_->GetQuillmarkShape(loaded, true), 0);
  // Clearing ToolGeometries forces LoadEspritToolShape to rebuild the shape from the group that
  // the first load stored on the tool.
  loader_->ToolGeometries()->RemoveAll();
  EXPECT_EQ(loader_->LoadEspritToolShape(loaded, false), 0);
  EXPECT_EQ(shape(L"Drill #12"), loaded_shape);

  const auto nothing = host_.add_tool(155, L"Mill #20");
  // No stored group and no KBM_ToolGuid give -1 rather than an error.
  EXPECT_EQ(loader_->LoadEspritToolShape(nothing, false), -1);
  EXPECT_EQ(shape(L"Mill #20"), "") << "an empty geometry is left for the tool";

  const auto not_a_group = host_.add_tool(155, L"Mill #21");
  not_a_group->CustomProperties()->Add(L"QuillmarkGeometry", L"", host::property_text);
  // A QuillmarkGeometry that is text rather than a group gives 2.
  EXPECT_EQ(loader_->LoadEspritToolShape(not_a_group, false), 2);

  const auto bad_group = host_.add_tool(155, L"Mill #22");
  // The group holds one component with one element whose text the loader does not accept, which
  // gives 1.
  const auto group = bad_group->CustomProperties()->Add(L"QuillmarkGeometry", L"", host::property_group);
  group->Properties()
      ->Add(L"Component1", L"", host::property_group)
      ->Properties()
      ->Add(L"Element1", L"", host::property_text, _variant_t(L"1e20,S(0,0),E(1,1)"));
  EXPECT_EQ(loader_->LoadEspritToolShape(bad_group, false), 1);

  const auto no_tool_id = host_.add_tool(155, L"");
  no_tool_id->CustomProperties()->Add(L"QuillmarkGeometry", L"", host::property_group);
  // An empty tool id gives -1 even when a group is present.
  EXPECT_EQ(loader_->LoadEspritToolShape(no_tool_id, false), -1);

  // Four calls ended non-zero, but only two boxes appear.
  EXPECT_EQ(boxes(), (std::vector<std::string>{"Error in loading QuillmarkGeometry-Properties",
                                               "Error in LoadProperties  ReturnCode:6"}));
}

// The fallback needs both a KBM_ToolGuid property and a numeric base name; then the tool's file is
// loaded and its group stored as GetQuillmarkShape does.
TEST_F(ShapeLoadingTest, LoadEspritToolShapeFallsBackToTheFileOfAToolWithAGuid) {
  const auto with_guid = [&](const std::wstring& tool_id) {
    const auto tool = host_.add_tool(155, tool_id);
    tool->CustomProperties()->Add(L"KBM_ToolGuid", L"", host::property_text, _variant_t(L"{7}"));
    return tool;
  };
  const auto numeric = with_guid(L"Drill #15");
  write_shape("15.dxf");
  EXPECT_EQ(loader_->LoadEspritToolShape(numeric, false), 0);
  EXPECT_EQ(shape(L"Drill #15"), loaded_shape);
  EXPECT_TRUE(stored_group(numeric));

  const auto not_numeric = with_guid(L"Drill #X16");
  write_shape("X16.dxf");
  // X16 is not numeric, so no file is read and the file stays.
  EXPECT_EQ(loader_->LoadEspritToolShape(not_numeric, false), -1);
  EXPECT_TRUE(fs::exists(transfer_ / "X16.dxf"));

  const auto without_guid = host_.add_tool(155, L"Drill #18");
  write_shape("18.dxf");
  EXPECT_EQ(loader_->LoadEspritToolShape(without_guid, false), -1);
  EXPECT_TRUE(fs::exists(transfer_ / "18.dxf"));

  const auto failing = with_guid(L"Drill #17");
  // An empty file makes the inner load return 5; LoadEspritToolShape still returns -1 but shows
  // that 5 in its box.
  write_shape("17.dxf", "");
  EXPECT_EQ(loader_->LoadEspritToolShape(failing, false), -1);
  EXPECT_EQ(boxes(), std::vector<std::string>{"Error in getting Quillmark-Shape  ReturnCode:5"});
}

TEST_F(ShapeLoadingTest, LoadEspritToolShapesReportsOnlyToolsThatFailed) {
  const auto stored = host_.add_tool(155, L"Drill #12");
  write_shape("12.dxf");
  loader_->GetQuillmarkShape(stored, true);
  host_.add_tool(155, L"Mill #20");
  // The -1 from a tool without a stored group is not counted, so the call returns 0 and shows
  // nothing.
  EXPECT_EQ(loader_->LoadEspritToolShapes(document_->Tools(), false), 0) << "-1 is no failure";
  EXPECT_TRUE(sink_.requests().empty());

  // The text-typed QuillmarkGeometry gives 2 for that tool; the collection call returns 1 and
  // names only that tool.
  host_.add_tool(155, L"Mill #21")->CustomProperties()->Add(L"QuillmarkGeometry", L"", host::property_text);
  EXPECT_EQ(loader_->LoadEspritToolShapes(document_->Tools(), false), 1);
  EXPECT_EQ(boxes(),
            std::vector<std::string>{"Error in loading Quillmark-Shapes:\r\n\r\nTool: Mill #21  Errorcode: 2"});
}

TEST_F(ShapeLoadingTest, RefreshQuillmarkShapesLoadsTheBoundDocumentsToolsSilently) {
  host_.add_tool(155, L"A #11");
  host_.add_tool(155, L"B #12");
  write_shape("11.dxf");
  // The fixture's bound loader loads the tools of the host's document with boxes off: B #12 has no
  // file, yet no box appears.
  EXPECT_EQ(loader_->RefreshQuillmarkShapes(), 2);
  EXPECT_EQ(shape(L"A #11"), loaded_shape);
  EXPECT_TRUE(sink_.requests().empty());
  EXPECT_EQ(new_loader()->RefreshQuillmarkShapes(), 0) << "no document bound";
}

}  // namespace
}  // namespace shapeload::testing
