// What a row writes into its tool: every column into the parameter of its name with the
// conversions the columns have, in column order, and the custom properties the import keeps.
#include "addin/import/parameter_mapping.h"

#include <gtest/gtest.h>

#include <map>

#include "addin/import/tests/import_test_support.h"
#include "addin/import/tool_columns.h"
#include "host/interfaces/class_ids.h"

namespace addin {
namespace {

namespace fs = std::filesystem;
using testing::_variant_t;
using testing::tool_row;

// Each case pairs the texts of columns 15 and 84 with the expected result. An exact code in column
// 15 becomes a short, so "2H" gives 16 and column 84's "5" is ignored. "0" or an empty column 15
// falls back to column 84's text. Any other text, including "2h" or " 2H", is returned unchanged
// as text.
TEST(LatheOrientationValue, ComesFromColumn15ByItsCodeOrFromColumn84) {
  const struct {
    const wchar_t* column15;
    const wchar_t* column84;
    // The expected value is a _variant_t, so the comparison also checks its type: short{16} and
    // the text "16" are different results.
    _variant_t value;
    // clang-format off
  } cases[] = {
      {L"2H", L"5", _variant_t(short{16})}, {L"1V", L"", _variant_t(short{11})}, {L"4H", L"", _variant_t(short{18})},
      {L"A", L"", _variant_t(short{23})},   {L"RA", L"", _variant_t(short{24})}, {L"Z+", L"", _variant_t(short{1})},
      {L"Z-", L"", _variant_t(short{2})},   {L"X-", L"", _variant_t(short{3})},  {L"X+", L"", _variant_t(short{4})},
      {L"Y+", L"", _variant_t(short{6})},   {L"Y-", L"", _variant_t(short{7})},
      {L"0", L"3", _variant_t(L"3")},        // "0" or nothing: column 84
      {L"", L"3", _variant_t(L"3")},
      {L"7", L"3", _variant_t(L"7")},        // a number stays a text
      {L"2h", L"3", _variant_t(L"2h")},      // codes compare exactly
      {L" 2H", L"3", _variant_t(L" 2H")},
      {L"TiAlN", L"3", _variant_t(L"TiAlN")},
  };
  // clang-format on
  for (const auto& c : cases)
    EXPECT_EQ(lathe_orientation_value(c.column15, c.column84), c.value) << platform::text::wide_to_utf8(c.column15);
}

// Every test starts from a new metric lathe document, created by the constructor before the test
// body runs.
class ParameterMapping : public ::testing::Test, protected testing::import_environment {
 protected:
  ParameterMapping() { host_.new_document(host::unit_metric, host::machine_lathe); }
  // The tool comes from the factory, not from the document, so it is not in the document's tool
  // list; the style argument selects the kind of tool.
  static com_ptr<host::ITool> made_tool(long style) {
    return platform::com::create_instance<host::IToolFactory>(host::CLSID_ToolFactory)->CreateTool(style, 71);
  }
  // The row's values are read once here, and both the raw fields and those read values go to
  // write_tool_parameters; has_user_model is false unless a test asks for it.
  void write(const com_ptr<host::ITool>& tool, const tool_row& row, bool has_user_model = false) {
    write_tool_parameters(state_, tool, *tool->Parameters(), row.fields(), read_row_values(row.fields()),
                          has_user_model);
  }
};

TEST_F(ParameterMapping, EveryColumnReachesTheParameterOfItsName) {
  // The column names as the export program writes them.
  platform::test_support::temp_folder exported;
  std::wstring names;
  {
    // Skips lines until the header line that begins with "* Tool Style".
    std::ifstream in(testing::export_demo_machine(exported.path(), 1) / tool_file::file_name, std::ios::binary);
    std::string line;
    while (std::getline(in, line) && line.rfind("* Tool Style", 0) != 0) {
    }
    // Drops the two-character "* " prefix and the trailing '\r' that the binary-mode read keeps.
    // With no '\r', npos - 2 is still huge, so substr takes the rest of the line.
    names = platform::text::ansi_to_wide(line.substr(2, line.find('\r') - 2));
  }
  std::map<std::wstring, std::size_t> column_of;
  const auto split = tool_file::split_line(names);
  // The name-to-index map below is only meaningful if the header splits into exactly column_count
  // names.
  ASSERT_EQ(split.size(), tool_file::column_count);
  for (std::size_t c = 0; c < split.size(); ++c) column_of[split[c]] = c;

  // Every field holds its column's number.
  tool_row row(L"");
  // Field c holds the text of c, so a parameter that reads 12 was fed by column 12.
  for (std::size_t c = 0; c < tool_file::column_count; ++c) row.set(c, std::to_wstring(c));
  // These parameters are not checked against a column of their name. A negative entry skips the
  // check entirely; any other entry is the exact value expected. For example, LatheToolOrientation
  // expects 15 because column 15 holds "15", which is not a code and so passes through as text.
  const std::map<std::wstring, double> not_by_name = {
      {L"ToolStyle", 0},
      {L"ToolID", -1},
      {L"ToolNumber", 0},
      {L"Orientation", 0},  // the identity, new tools
      {L"TurretID", 0},
      {L"StationID", 0},              // and the placement: elsewhere
      {L"ToolMaterial", -1},          // the knowledge base's cutter material
      {L"CustomSetting6", 84},        // column 84
      {L"LatheToolOrientation", 15},  // column 15, a number
      {L"ToolUnit", 4},
  };
  // Two tool styles with different parameter sets, so each name is checked on both.
  for (const long style : {155L, 137L}) {
    const auto tool = made_tool(style);
    write(tool, row);
    const auto parameters = tool->Parameters();
    // Host collections are indexed from 1 to Count().
    for (long i = 1; i <= parameters->Count(); ++i) {
      const auto parameter = parameters->Item(_variant_t::of_i4(i));
      const std::wstring name = parameter->Name();
      const auto special = not_by_name.find(name);
      if (special != not_by_name.end() && special->second < 0) continue;
      // column_of.at throws for a parameter that is neither in the header nor in not_by_name, so
      // every parameter must be accounted for.
      const double expected = special != not_by_name.end() ? special->second : static_cast<double>(column_of.at(name));
      EXPECT_EQ(parameter->Value().to_double(), expected) << platform::text::wide_to_utf8(name) << ", style " << style;
    }
    EXPECT_TRUE(parameters->RebuildGraphics());
    // The write adds these custom properties and sets both to the i4 value 0.
    EXPECT_EQ(tool->CustomProperties()->Item(_variant_t(L"OldLatheToolOrientation"))->Value(), _variant_t::of_i4(0));
    EXPECT_EQ(tool->CustomProperties()->Item(_variant_t(L"OldOrientation"))->Value(), _variant_t::of_i4(0));
  }
}

TEST_F(ParameterMapping, ParametersAreWrittenInColumnOrder) {
  // The host numbers its parameters in the tool file's column order, and names the one that
  // changed in each modify event.
  struct change_codes : host::IToolsEvents {
    std::vector<long> codes;
    void OnModify(const std::wstring&, long code, const com_ptr<host::ITool>&) override { codes.push_back(code); }
  } sink;
  const auto tool = host_.add_tool(137, L"Turning tool #2001");
  // The sink is advised only around the write, so it records only the changes the write makes.
  const auto cookie = host_.document()->Tools()->Advise(&sink);
  write(tool, tool_row::turning_tool());
  host_.document()->Tools()->Unadvise(cookie);
  // More than 50 codes ensures the sortedness check below covers a real run of writes.
  ASSERT_GT(sink.codes.size(), 50u);
  EXPECT_TRUE(std::is_sorted(sink.codes.begin(), sink.codes.end())) << "CustomSetting6 (513) among the custom "
                                                                       "settings, LatheToolOrientation (580) after "
                                                                       "MiniBoringH";
  // 513 and 580 each appear exactly once: neither parameter is written twice.
  EXPECT_EQ(std::count(sink.codes.begin(), sink.codes.end(), 513), 1);
  EXPECT_EQ(std::count(sink.codes.begin(), sink.codes.end(), 580), 1);
}

TEST_F(ParameterMapping, EmptyAndZeroFieldsAsTheirColumnsSay) {
  // Removing the configuration file leaves only the one setting configured below.
  fs::remove(folder_ / "QMEsprit.cfg");
  configure(L"ZTCMovement", L"3");
  const auto tool = made_tool(155);
  const auto parameters = tool->Parameters();
  // These parameters are preset so the test can see which ones the write leaves alone.
  write_parameter(*parameters, L"ToolAngle", 5.0);
  write_parameter(*parameters, L"LengthCompRegister", _variant_t::of_i4(42));
  // Starts from the drill row and blanks some fields, sets one to "0" and one to " 0", so each
  // column's handling of empty and zero input shows in the assertions below.
  write(tool, tool_row::drill().set(28, L"").set(29, L"").set(93, L"").set(94, L"0").set(95, L"").set(96, L" 0"));
  EXPECT_EQ(parameter(tool, L"TaperAngle").to_double(), 0) << "\"0\" for nothing";
  EXPECT_EQ(parameter(tool, L"ToolAngle").to_double(), 5) << "the host refuses \"\"";
  EXPECT_EQ(parameter(tool, L"LengthCompRegister").to_int(), 42) << "not written";
  EXPECT_EQ(parameter(tool, L"ZTCMovement").to_int(), 3) << "configured";
  EXPECT_EQ(parameter(tool, L"YTCMovement").to_int(), 1) << "the default";
  EXPECT_EQ(parameter(tool, L"XTCMovement").to_int(), 0) << "\" 0\" is taken as it is";
}

TEST_F(ParameterMapping, AUserModelZeroesTheHolderDimensions) {
  const auto tool = made_tool(137);
  // Column 48 holds "12" and column 51 holds "20".
  const tool_row row = tool_row::turning_tool().set(48, L"12").set(51, L"20");
  write(tool, row, true);
  EXPECT_EQ(parameter(tool, L"HolderDimensionA").to_double(), 0);
  EXPECT_EQ(parameter(tool, L"HolderDimensionD").to_double(), 0);
  // Writing the same tool again without a user model replaces the zeros: A comes from column 51
  // (20) and D from column 48 (12).
  write(tool, row, false);
  EXPECT_EQ(parameter(tool, L"HolderDimensionA").to_double(), 20);
  EXPECT_EQ(parameter(tool, L"HolderDimensionD").to_double(), 12);
}

TEST_F(ParameterMapping, TheSavedValuesKeepWhatTheToolFileGave) {
  const auto tool = host_.add_tool(137, L"Turning tool #2001");
  // Column 90 "12.5 mm" yields 12.5 and column 91 "X1" yields 0. An empty column 102 still creates
  // UserModelFlag, which holds 0.
  write_saved_values(tool, tool_row::turning_tool().set(90, L"12.5 mm").set(91, L"X1").set(102, L"").fields());
  EXPECT_EQ(property(tool, L"ToolShiftXSave"), _variant_t(12.5));
  EXPECT_EQ(property(tool, L"ToolShiftYSave"), _variant_t(0.0));
  EXPECT_EQ(property(tool, L"ToolShiftZSave"), _variant_t(125.0));
  EXPECT_EQ(property(tool, L"ToolStyle"), _variant_t::of_i4(15));
  EXPECT_EQ(property(tool, L"UserModelFlag"), _variant_t::of_i4(0)) << "made, its value refused";
  // A later write with "-1" in column 102 replaces the flag's value.
  write_saved_values(tool, tool_row::turning_tool().set(102, L"-1").fields());
  EXPECT_EQ(property(tool, L"UserModelFlag"), _variant_t::of_i4(-1));
}

}  // namespace
}  // namespace addin
