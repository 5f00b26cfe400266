// The command "Tool from Quillmark" in the host: the picker started and waited for, each row of
// the tool file made into a tool or updating one, the contours asked of the shape loader, rows with
// numbers that do not read as numbers passed over, and every way the command can end: the picker
// without a choice, a picker that cannot start, an export folder that is not set or not there, a
// short row, a file that cannot be read on, a tool the host cannot make.
#include "addin/import/import_tools.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>

#include "addin/import/tests/import_test_support.h"
#include "addin/import/tool_import.h"
#include "platform/file/file_lock.h"
#include "platform/file/path_text.h"

namespace addin {
namespace {

namespace fs = std::filesystem;
using testing::_variant_t;
using testing::tool_row;

constexpr wchar_t drill_id[] = L"Drill D8.5 carbide #1001";

tool_row end_mill() {
  return tool_row::drill().set(0, L"2").set(1, L"156").set(2, L"End mill D12 Z4 #1002").set(3, L"5").set(21, L"12");
}

class ImportTools : public ::testing::Test, protected testing::import_environment {
 protected:
  ImportTools() { host_.new_document(host::unit_metric, host::machine_mill); }

  void import(const std::vector<tool_row>& rows) { import_bytes(testing::tool_file_bytes(rows)); }
  void import_bytes(std::string bytes) {
    picker_.will_write(std::move(bytes));
    addin::ImportTools(state_);
  }
  fs::path tool_file() const { return export_folder_ / "QM-Esprit-Export.csv"; }
  std::vector<std::wstring> tool_ids() {
    std::vector<std::wstring> ids;
    for (const auto& t : host_.document()->Tools()->Items()) ids.push_back(t->ToolID());
    return ids;
  }
  // Whether this process holds the file open.
  static bool held_open(const fs::path& file) {
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
      std::error_code ignored;
      if (fs::read_symlink(entry.path(), ignored) == file) return true;
    }
    return false;
  }
  std::wstring in_the_tool_file(const std::wstring& text) { return text + platform::file::path_to_text(tool_file()); }

  testing::picker_standin picker_{export_folder_};
  platform::process::runner_override picker_scope_{picker_};
};

TEST_F(ImportTools, EveryRowBecomesAToolOfTheDocument) {
  import({tool_row::drill(), end_mill()});
  ASSERT_EQ(picker_.started().size(), 1u);
  EXPECT_EQ(picker_.started()[0], platform::process::argument_vector{(install_folder_ / "QM-ToolExport").string()})
      << "the picker, without arguments";
  EXPECT_EQ(tool_ids(), (std::vector<std::wstring>{drill_id, L"End mill D12 Z4 #1002"}));
  const auto drill = tool(drill_id);
  EXPECT_EQ(drill->Style(), 155);
  EXPECT_EQ(drill->ToolType(), 1);
  EXPECT_EQ(drill->Number(), 12);
  EXPECT_EQ(drill->StationNumber(), 1) << "configured on a milling machine";
  EXPECT_EQ(parameter(drill, L"ToolDiameter").to_double(), 8.5);
  EXPECT_EQ(parameter(drill, L"LengthCompRegister").to_int(), 12);
  EXPECT_EQ(property(drill, L"ToolShiftZSave"), _variant_t(116.0));
  EXPECT_EQ(tool(L"End mill D12 Z4 #1002")->Number(), 5);
  EXPECT_EQ(loader_calls(), (std::vector<std::wstring>{L"GetQuillmarkShape(" + std::wstring(drill_id) + L", messages)",
                                                       L"GetQuillmarkShape(End mill D12 Z4 #1002, messages)"}));
  EXPECT_TRUE(boxes_.requests().empty()) << platform::text::wide_to_utf8(testing::texts_of(boxes_).front());
  EXPECT_FALSE(state_.ImportBusy);
  EXPECT_FALSE(held_open(tool_file()));
}

TEST_F(ImportTools, ImportingAgainUpdatesTheSameTools) {
  import({tool_row::drill(), end_mill()});
  // The user moves a tool; the database changes a diameter and the description before "#".
  const auto drill = tool(drill_id);
  drill->Number(30);
  drill->StationNumber(7);
  import({tool_row::drill().set(2, L"Drill D8.5 carbide new #1001").set(21, L"8.6").set(3, L"0"), end_mill()});
  EXPECT_EQ(tool_ids(), (std::vector<std::wstring>{L"Drill D8.5 carbide new #1001", L"End mill D12 Z4 #1002"}));
  EXPECT_EQ(drill->ToolID(), L"Drill D8.5 carbide new #1001") << "the same tool, updated in place";
  EXPECT_EQ(parameter(drill, L"ToolDiameter").to_double(), 8.6);
  EXPECT_EQ(drill->Number(), 30) << "number and station stay as the user left them";
  EXPECT_EQ(drill->StationNumber(), 7);
  EXPECT_FALSE(state_.ImportBusy);
}

TEST_F(ImportTools, ARowWithTheToolIdOfAnEarlierRowUpdatesItsTool) {
  import({tool_row::drill(), tool_row::drill().set(21, L"9"), tool_row::drill().set(2, L"Other #1001").set(3, L"0")});
  EXPECT_EQ(tool_ids(), std::vector<std::wstring>{L"Other #1001"});
  EXPECT_EQ(tool(L"Other #1001")->Number(), 12) << "the number of the first row's new tool";
}

TEST_F(ImportTools, OnALatheTheToolsTakeTheirStationsAndShifts) {
  host_.new_document(host::unit_metric, host::machine_lathe);
  const tool_row grooving =
      tool_row::turning_tool().set(0, L"16").set(1, L"137").set(2, L"Grooving tool #2002").set(3, L"2");
  import({tool_row::turning_tool(), grooving});
  const auto turning = tool(L"Turning tool PCLNR 2020 CNMG 120408 #2001");
  EXPECT_EQ(turning->StationNumber(), 1);
  EXPECT_EQ(parameter(turning, L"LatheToolOrientation").to_int(), 17) << "from column 84";
  EXPECT_EQ(parameter(turning, L"CustomSetting6"), _variant_t(L"17"));
  // Type 15 is no turning type: its shifts go by the milling table, orientation 1.
  EXPECT_EQ(turning->ToolShiftX(), -32);
  EXPECT_EQ(turning->ToolShiftZ(), -125);
  // Type 16 is: orientation 17 saved for 17 is a step of 4.
  const auto groove = tool(L"Grooving tool #2002");
  EXPECT_EQ(groove->StationNumber(), 2);
  EXPECT_EQ(groove->ToolShiftX(), 32);
  EXPECT_EQ(groove->ToolShiftZ(), -125);
  EXPECT_EQ(property(groove, L"OldLatheToolOrientation"), _variant_t::of_i4(0));
}

TEST_F(ImportTools, UserModelsAndShapeLessTypesGetNoContour) {
  host_.new_document(host::unit_metric, host::machine_lathe);
  put_model(L"2001.stl");
  import({tool_row::turning_tool().set(48, L"12"),
          tool_row::turning_tool().set(0, L"16").set(1, L"137").set(2, L"Grooving #2002").set(3, L"2"),
          tool_row::turning_tool().set(0, L" 16").set(1, L"137").set(2, L"Blank #2003").set(3, L"3"),
          tool_row::turning_tool().set(2, L"Plain #2004").set(3, L"4")});
  EXPECT_EQ(loader_calls(), (std::vector<std::wstring>{L"GetQuillmarkShape(Blank #2003, messages)",
                                                       L"GetQuillmarkShape(Plain #2004, messages)"}));
  const auto modelled = tool(L"Turning tool PCLNR 2020 CNMG 120408 #2001");
  EXPECT_EQ(parameter(modelled, L"HolderDimensionA").to_double(), 0);
  EXPECT_EQ(parameter(modelled, L"HolderDimensionD").to_double(), 0);
  const auto solids = host_.document()->LatheSetup()->Turrets()->Item(_variant_t::of_i4(1))->Solids();
  ASSERT_EQ(solids->Count(), 1);
  EXPECT_EQ(solids->Item(_variant_t::of_i4(1))->Name(), L"2001.stl");
  EXPECT_EQ(solids->Item(_variant_t::of_i4(1))->Station()->Number(), 1);
}

TEST_F(ImportTools, AToolIdWithPathCharactersNamesNoModelOutsideTheFolder) {
  host_.new_document(host::unit_metric, host::machine_lathe);
  testing::write_bytes(host_.folder() / "outside.stl", "solid\n");
  import({tool_row::turning_tool().set(2, L"Bad #../outside")});
  EXPECT_EQ(tool_ids(), std::vector<std::wstring>{L"Bad #../outside"});
  EXPECT_EQ(host_.document()->LatheSetup()->Turrets()->Item(_variant_t::of_i4(1))->Solids()->Count(), 0);
  EXPECT_EQ(loader_calls(), std::vector<std::wstring>{L"GetQuillmarkShape(Bad #../outside, messages)"});
}

TEST_F(ImportTools, WithoutTheUserModelsFolderEachRowSaysSoTwice) {
  platform::process::test_support::environment_variable unset("QMEspritUserModelsPath", std::nullopt);
  import({tool_row::drill()});
  EXPECT_EQ(testing::texts_of(boxes_),
            std::vector<std::wstring>(2, L"Enviorementvariable :QMEspritUserModelsPath not set!"));
  EXPECT_EQ(tool_ids(), std::vector<std::wstring>{drill_id});
  EXPECT_EQ(loader_calls().size(), 1u);
}

// An empty ToolNumber, and one that is a text where the database has no T-Number column ("5a"
// from the user id "T1002 /T5a"), is searched as 0 is, without a word.
TEST_F(ImportTools, EmptyOrTextToolNumbersAreSearchedNotCarriedOver) {
  import({tool_row::drill().set(3, L"7"), end_mill().set(3, L""), tool_row::drill().set(2, L"Tap #1005").set(3, L" "),
          tool_row::drill().set(2, L"Reamer #1006").set(3, L"5a")});
  ASSERT_EQ(tool_ids(), (std::vector<std::wstring>{drill_id, L"End mill D12 Z4 #1002", L"Tap #1005", L"Reamer #1006"}));
  EXPECT_EQ(tool(drill_id)->Number(), 7);
  const std::pair<const wchar_t*, long> searched[] = {
      {L"End mill D12 Z4 #1002", 1}, {L"Tap #1005", 2}, {L"Reamer #1006", 3}};
  for (const auto& [id, number] : searched) {
    EXPECT_EQ(tool(id)->Number(), number) << id;
    EXPECT_EQ(parameter(tool(id), L"LengthCompRegister").to_int(), number) << id;
  }
  EXPECT_TRUE(boxes_.requests().empty());
}

// A tool file the export did not write so: a number field that does not read whole ("116,5" taken
// as 116 or "0,18" refused by the host before) passes its tool over, whether new or already in the
// document; one message names the file, each such tool and its field, and the other rows are
// imported. Lines of blanks and tabs are passed over like empty ones.
TEST_F(ImportTools, ARowWithANumberThatDoesNotReadWholeIsPassedOverAndNamed) {
  import({end_mill()});
  const auto end_mill_tool = tool(L"End mill D12 Z4 #1002");
  const std::vector<std::wstring> lines = testing::tool_file_lines(
      {tool_row::drill(), end_mill().set(92, L"116,5").set(21, L"13"),
       tool_row::drill().set(2, L"Tap #1005").set(21, L"0,18"),
       tool_row::drill().set(2, L"Reamer #1006").set(23, L"1e309"),
       tool_row::drill().set(2, L"Countersink #1007").set(28, L"NaN"), tool_row::drill().set(2, L"Spot drill #1008")});
  std::vector<std::wstring> with_blank_lines(lines.begin(), lines.begin() + 4);
  with_blank_lines.insert(with_blank_lines.end(), {L"\t", L" \t "});
  with_blank_lines.insert(with_blank_lines.end(), lines.begin() + 4, lines.end());
  import_bytes(testing::ansi_lines(with_blank_lines));
  EXPECT_EQ(tool_ids(), (std::vector<std::wstring>{L"End mill D12 Z4 #1002", drill_id, L"Spot drill #1008"}));
  EXPECT_EQ(parameter(end_mill_tool, L"ToolDiameter").to_double(), 12) << "the tool in the document is left alone";
  EXPECT_EQ(testing::texts_of(boxes_),
            std::vector<std::wstring>{
                in_the_tool_file(L"these tools were not imported: a number of theirs in the tool file does "
                                 L"not read as one: ") +
                L"\nToolID \"End mill D12 Z4 #1002\": ToolShiftZ \"116,5\""
                L"\nToolID \"Tap #1005\": ToolDiameter \"0,18\""
                L"\nToolID \"Reamer #1006\": ToolLength \"1e309\""
                L"\nToolID \"Countersink #1007\": ToolAngle \"NaN\""});
  EXPECT_FALSE(state_.ImportBusy) << "the import ran to its end";

  // In German.
  host_.set_language(4);
  import({tool_row::drill().set(90, L"1,5")});
  EXPECT_EQ(testing::texts_of(boxes_).back(),
            in_the_tool_file(L"Diese Werkzeuge wurden nicht \u00FCbernommen, eine ihrer Zahlen in der Werkzeugdatei "
                             L"ist keine g\u00FCltige Zahl: ") +
                L"\nToolID \"Drill D8.5 carbide #1001\": ToolShiftX \"1,5\"");
}

TEST_F(ImportTools, EmptyToolIdsDoNotEndTheImport) {
  host_.add_tool(155, L"");
  import({tool_row::drill().set(2, L""), tool_row::drill()});
  EXPECT_EQ(tool_ids(), (std::vector<std::wstring>{L"", L"", drill_id})) << "the row's tool is made, not another's";
  EXPECT_EQ(host_.document()->Tools()->Item(_variant_t::of_i4(2))->Number(), 12);
  EXPECT_FALSE(state_.ImportBusy);
}

TEST_F(ImportTools, AFileOfOnlyItsHeaderChangesNothing) {
  host_.add_tool(155, L"Kept #1");
  import({});
  EXPECT_EQ(tool_ids(), std::vector<std::wstring>{L"Kept #1"});
  EXPECT_TRUE(boxes_.requests().empty());
  EXPECT_FALSE(state_.ImportBusy);
}

TEST_F(ImportTools, APickerClosedWithoutAChoiceLeavesNothingToImport) {
  testing::write_bytes(tool_file(), testing::tool_file_bytes({tool_row::drill()}));
  picker_.writes_nothing();
  addin::ImportTools(state_);
  EXPECT_FALSE(fs::exists(tool_file())) << "the file of an earlier run is deleted first";
  EXPECT_EQ(testing::texts_of(boxes_),
            std::vector<std::wstring>{L"File not found " + platform::file::path_to_text(tool_file())});
  EXPECT_EQ(boxes_.requests()[0].caption, L"QMEsprit");
  EXPECT_TRUE(tool_ids().empty());
  EXPECT_FALSE(state_.ImportBusy);
}

TEST_F(ImportTools, AToolFileThatCannotBeDeletedStopsTheCommandBeforeThePicker) {
  fs::create_directories(tool_file() / "inside");
  addin::ImportTools(state_);
  EXPECT_EQ(testing::texts_of(boxes_),
            std::vector<std::wstring>{L"Path/File access error " + platform::file::path_to_text(tool_file())});
  EXPECT_TRUE(picker_.started().empty());
  EXPECT_FALSE(state_.ImportBusy);
}

// Roads on one export folder take turns: the command holds the folder from before it deletes the
// old tool file until its import has ended, and holds it together with the picker, so the export
// the picker starts goes ahead in it.
TEST_F(ImportTools, TheCommandHoldsTheExportFolderWhileThePickerRuns) {
  const fs::path lock = platform::file::lock_file_of(tool_file());
  std::optional<platform::win32_error> another_road;
  picker_.will_write(testing::tool_file_bytes({tool_row::drill()}));
  picker_.will_also([&] { another_road = platform::file::file_lock(lock, std::chrono::milliseconds(0)).error(); });
  addin::ImportTools(state_);
  EXPECT_EQ(another_road, platform::win32::sharing_violation) << "another road is refused meanwhile";
  ASSERT_EQ(picker_.options().size(), 1u);
  EXPECT_EQ(picker_.options()[0].shared_files.size(), 1u) << "the picker holds the folder with the command";
  EXPECT_EQ(tool_ids(), std::vector<std::wstring>{drill_id});
  EXPECT_FALSE(fs::exists(lock)) << "the folder holds no lock file between commands";
}

// A folder that another road keeps past the wait, or whose lock cannot be taken, is left as it is:
// the command says why and deletes, starts and imports nothing.
TEST_F(ImportTools, AnExportFolderItCannotHoldIsLeftAlone) {
  const fs::path lock = platform::file::lock_file_of(tool_file());
  configure(L"ToolImportWaitSeconds", L"0");
  struct test_case {
    const char* what;
    std::function<std::unique_ptr<platform::file::file_lock>()> block;
    std::wstring message;
  };
  const test_case cases[] = {
      {"another road holds it",
       [&] {
         return std::make_unique<platform::file::file_lock>(lock, std::nullopt, platform::file::lock_file_end::remove);
       },
       L"another import from Quillmark was still using this folder; nothing was imported: " +
           platform::file::path_to_text(export_folder_)},
      {"a folder stands at the lock's name",
       [&] {
         fs::create_directory(lock);
         return nullptr;
       },
       L"the export folder could not be locked for the import: " + platform::file::path_to_text(lock) +
           L"\nAccess is denied."},
  };
  for (const test_case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::write_bytes(tool_file(), testing::tool_file_bytes({tool_row::drill()}));
    const auto blocking = c.block();
    const std::size_t shown_before = boxes_.requests().size();
    addin::ImportTools(state_);
    const std::vector<std::wstring> shown = testing::texts_of(boxes_);
    EXPECT_EQ(std::vector<std::wstring>(shown.begin() + static_cast<std::ptrdiff_t>(shown_before), shown.end()),
              std::vector<std::wstring>{c.message});
    EXPECT_TRUE(picker_.started().empty());
    EXPECT_TRUE(fs::exists(tool_file())) << "the other road's tool file stays";
    EXPECT_TRUE(tool_ids().empty());
    EXPECT_FALSE(state_.ImportBusy);
    fs::remove_all(lock);
  }
}

// A folder that is not there holds no pair to guard: no turn is taken, the picker starts, and the
// tool file its export could not write is not found.
TEST_F(ImportTools, AnExportFolderThatIsNotThereTakesNoTurnAndThePickerStarts) {
  const fs::path missing = export_folder_ / "nicht da";
  platform::process::test_support::environment_variable elsewhere("QMEspritExportPath", missing.string());
  picker_.writes_nothing();
  addin::ImportTools(state_);
  ASSERT_EQ(picker_.started().size(), 1u);
  EXPECT_TRUE(picker_.options()[0].shared_files.empty()) << "no turn to share";
  EXPECT_EQ(
      testing::texts_of(boxes_),
      std::vector<std::wstring>{L"File not found " + platform::file::path_to_text(missing / "QM-Esprit-Export.csv")});
  EXPECT_FALSE(fs::exists(missing)) << "nothing is made there";
  EXPECT_FALSE(state_.ImportBusy);
}

TEST_F(ImportTools, APickerThatCannotStartIsReported) {
  picker_.fails_to_start();
  addin::ImportTools(state_);
  EXPECT_EQ(testing::texts_of(boxes_), std::vector<std::wstring>{L"The system cannot find the file specified. " +
                                                                 platform::file::path_to_text(tool_file())});
  EXPECT_FALSE(state_.ImportBusy);
}

TEST_F(ImportTools, WithoutTheExportFolderNothingIsDeletedStartedOrOpened) {
  for (const std::optional<std::string>& value : {std::optional<std::string>(), std::optional<std::string>("")}) {
    platform::process::test_support::environment_variable unset("QMEspritExportPath", value);
    addin::ImportTools(state_);
  }
  EXPECT_EQ(testing::texts_of(boxes_),
            std::vector<std::wstring>(2, L"Enviorementvariable :QMEspritExportPath not set!"));
  EXPECT_TRUE(picker_.started().empty());
  EXPECT_FALSE(state_.ImportBusy);
}

TEST_F(ImportTools, AShortRowEndsTheImportWithTheFormatMessage) {
  const std::wstring full = end_mill().line();
  picker_.will_write(testing::ansi_lines(testing::tool_file_lines({tool_row::drill()})) +
                     testing::ansi_lines({full.substr(0, full.size() - 2),  // its last value lost
                                          tool_row::drill().set(2, L"Late #9").line()}));
  addin::ImportTools(state_);
  EXPECT_EQ(tool_ids(), std::vector<std::wstring>{drill_id}) << "the rows before stay";
  EXPECT_EQ(testing::texts_of(boxes_), std::vector<std::wstring>{in_the_tool_file(L" wrong Format!")});
  EXPECT_FALSE(state_.ImportBusy);
  EXPECT_FALSE(held_open(tool_file()));

  host_.set_language(4);
  picker_.will_write(testing::ansi_lines({L"fileversion: 2.0"}));
  addin::ImportTools(state_);
  EXPECT_EQ(testing::texts_of(boxes_).back(), in_the_tool_file(L" falsches Format!"));
}

TEST_F(ImportTools, AFileThatCannotBeReadIsReported) {
  // The picker leaves a "file" whose first read fails: the process's own memory at address 0.
  picker_.will_write("");
  picker_.will_also([&] {
    fs::remove(tool_file());
    fs::create_symlink("/proc/self/mem", tool_file());
  });
  addin::ImportTools(state_);
  EXPECT_EQ(testing::texts_of(boxes_),
            std::vector<std::wstring>{L"Device I/O error " + platform::file::path_to_text(tool_file())});
  EXPECT_FALSE(state_.ImportBusy);
}

TEST_F(ImportTools, AFailureAfterTheFirstToolIsReportedAndTheToolsBeforeStay) {
  // A stream that fails once the first row has been read.
  class failing_after : public std::streambuf {
   public:
    explicit failing_after(std::string bytes) : bytes_(std::move(bytes)) {
      setg(bytes_.data(), bytes_.data(), bytes_.data() + bytes_.size());
    }
   protected:
    int_type underflow() override { throw std::ios_base::failure("read error"); }
   private:
    std::string bytes_;
  } buffer(testing::tool_file_bytes({tool_row::drill()}));
  std::istream in(&buffer);
  tool_file::reader rows(in);
  tool_import run(state_, host_.document(), tool_file());
  EXPECT_FALSE(run.read_rows(rows));
  EXPECT_EQ(tool_ids(), std::vector<std::wstring>{drill_id});
  EXPECT_EQ(testing::texts_of(boxes_),
            std::vector<std::wstring>{L"Device I/O error " + platform::file::path_to_text(tool_file())});
}

TEST_F(ImportTools, AToolTheHostCannotMakeGoesBackToTheHost) {
  const tool_row unknown = end_mill().set(1, L"999");
  picker_.will_write(testing::tool_file_bytes({tool_row::drill(), unknown, end_mill()}));
  try {
    addin::ImportTools(state_);
    ADD_FAILURE() << "the failure did not reach the caller";
  } catch (const platform::_com_error& e) {
    EXPECT_EQ(e.Error(), platform::E_INVALIDARG);
    EXPECT_NE(e.Description().value_or(L"").find(L"End mill D12 Z4 #1002"), std::wstring::npos);
  }
  EXPECT_EQ(tool_ids(), std::vector<std::wstring>{drill_id});
  EXPECT_FALSE(state_.ImportBusy) << "the tool-modify handler works again";
  EXPECT_FALSE(held_open(tool_file()));

  // A style beyond the host's whole numbers goes back as well; one that is no number at all is a
  // damaged file, whose tool is passed over.
  picker_.will_write(testing::tool_file_bytes({end_mill().set(1, L"1e10")}));
  EXPECT_EQ(testing::error_of([&] { addin::ImportTools(state_); }), platform::DISP_E_OVERFLOW);
  picker_.will_write(testing::tool_file_bytes({end_mill().set(1, L"abc")}));
  EXPECT_EQ(testing::error_of([&] { addin::ImportTools(state_); }), platform::S_OK);
  EXPECT_EQ(
      testing::texts_of(boxes_).back(),
      in_the_tool_file(L"these tools were not imported: a number of theirs in the tool file does not read as one: ") +
          L"\nToolID \"End mill D12 Z4 #1002\": Operation \"abc\"");
}

}  // namespace
}  // namespace addin
