// Numbering and placing new tools, and the holder base of a milling machine's tools.
#include "addin/import/placement.h"

#include <gtest/gtest.h>

#include "addin/import/tests/import_test_support.h"
#include "addin/import/tool_columns.h"
#include "host/interfaces/class_ids.h"

namespace addin {
namespace {

using testing::_variant_t;
using testing::tool_row;

// What the placement gave a new tool.
struct placed {
  long number, turret, station, length_register, orientation;
  // Defaulted equality compares all five fields; PrintTo lets gtest print a failing value field by
  // field.
  bool operator==(const placed&) const = default;
};
void PrintTo(const placed& p, std::ostream* out) {
  *out << "number " << p.number << ", turret " << p.turret << ", station " << p.station << ", register "
       << p.length_register << ", orientation " << p.orientation;
}

class Placement : public ::testing::Test, protected testing::import_environment {
 protected:
  // A new tool placed by the row in the active document, then added to it as the import does.
  com_ptr<host::ITool> place(const tool_row& row) {
    // Placement and Add go through the same kept_tools, so each tool placed counts as taken for
    // the next placement.
    kept_tools tools(host_.document()->Tools());
    const auto tool = platform::com::create_instance<host::IToolFactory>(host::CLSID_ToolFactory)->CreateTool(155, 71);
    // The ToolID is set from the row before placement, as the import does.
    tool->ToolID(row[tool_file::column::tool_id]);
    place_new_tool(state_, tools, *host_.document(), *tool->Parameters(), row.fields(), read_row_values(row.fields()));
    // Added only after placement, so the tool does not count against its own number.
    tools.Add(tool);
    return tool;
  }
  placed placed_by(const tool_row& row) {
    const auto tool = place(row);
    return {tool->Number(), tool->TurretNumber(), tool->StationNumber(),
            parameter(tool, L"LengthCompRegister").to_int(), parameter(tool, L"Orientation").to_int()};
  }
  // Column 3 is the tool number, 88 the turret, 89 the station and 41 the orientation; empty by
  // default.
  static tool_row row(const wchar_t* number, const wchar_t* turret = L"", const wchar_t* station = L"",
                      const wchar_t* orientation = L"") {
    return tool_row::drill().set(3, number).set(88, turret).set(89, station).set(41, orientation);
  }
};

TEST_F(Placement, ToolNumberZeroTakesTheSmallestFreeNumber) {
  host_.new_document(host::unit_metric, host::machine_lathe);
  EXPECT_EQ(placed_by(row(L"0")), (placed{1, 1, 1, 1, 1})) << "an empty document";
  host_.new_document(host::unit_metric, host::machine_lathe);
  // Numbers 1, 2 and 4 are taken, so a zero takes 3, the smallest free number.
  for (long number : {1, 2, 4}) host_.add_tool(155, L"T #" + std::to_wstring(number), number);
  EXPECT_EQ(placed_by(row(L"0")), (placed{3, 1, 3, 3, 1})) << "the station follows the number on this lathe";
  // Number 3 now belongs to the previous tool, so " 0 " counts as zero and takes 5.
  EXPECT_EQ(placed_by(row(L" 0 ")), (placed{5, 1, 5, 5, 1})) << "the tool placed before counts";
  EXPECT_EQ(placed_by(row(L"7")), (placed{7, 1, 7, 7, 1}));
  EXPECT_EQ(placed_by(row(L"7")), (placed{7, 1, 7, 7, 1})) << "a number in use is taken as given";
  // Below 999, the register follows the number.
  EXPECT_EQ(placed_by(row(L"998")).length_register, 998);
  EXPECT_EQ(placed_by(row(L"999")).length_register, 0) << "999 and above: not written here";
}

TEST_F(Placement, AToolNumberThatIsEmptyOrNoNumberCountsAsZero) {
  host_.new_document(host::unit_metric, host::machine_lathe);
  EXPECT_EQ(placed_by(row(L"12")), (placed{12, 1, 12, 12, 1}));
  // The number is searched; nothing of the row before carries over.
  EXPECT_EQ(placed_by(row(L"")), (placed{1, 1, 1, 1, 1}));
  // "T12" counts as zero. Number 1 went to the empty row, so 2 is free; turret 2 and orientation 3
  // come from the row.
  EXPECT_EQ(placed_by(row(L"T12", L"2", L"", L"3")), (placed{2, 2, 2, 2, 3}));
  EXPECT_EQ(placed_by(row(L"T12", L"2", L"9")), (placed{3, 2, 9, 3, 1})) << "a station of its own is written";
  EXPECT_EQ(placed_by(row(L" ")), (placed{4, 1, 4, 4, 1}));

  host_.new_document(host::unit_metric, host::machine_mill);
  for (long number : {1, 2}) host_.add_tool(155, L"T #" + std::to_wstring(number), number);
  // Numbers 1 and 2 are taken, so the tool gets 3, but the station is the configured one (1 here),
  // not the number.
  EXPECT_EQ(placed_by(row(L"")), (placed{3, 1, 1, 3, 1})) << "a milling machine's station is configured";
}

TEST_F(Placement, TurretStationAndOrientationFromTheRowOrTheConfiguration) {
  host_.new_document(host::unit_metric, host::machine_lathe);
  EXPECT_EQ(placed_by(row(L"5", L"2", L"12", L"3")), (placed{5, 2, 12, 5, 3}));
  // A "0" turret, station or orientation falls back: turret 1, the station follows number 5,
  // orientation 1.
  EXPECT_EQ(placed_by(row(L"5", L"0", L"0", L"0")), (placed{5, 1, 5, 5, 1}));
  configure(L"TurretID", L"2");
  configure(L"StationID", L"4");
  configure(L"Orientation", L"6");
  // A " " orientation takes the configured 6; the configured station 4 is not used on this lathe.
  EXPECT_EQ(placed_by(row(L"5", L"", L"", L" ")), (placed{5, 2, 5, 5, 6})) << "a lathe's station follows the number";

  host_.new_document(host::unit_metric, host::machine_mill);
  EXPECT_EQ(placed_by(row(L"5", L"", L"")), (placed{5, 2, 4, 5, 6})) << "a milling machine's is configured";
  EXPECT_EQ(placed_by(row(L"5", L"", L"12")), (placed{5, 2, 12, 5, 6}));

  host_.new_document(host::unit_metric, host::machine_lathe);
  // Edits the document's data and reopens it, so turret 1 becomes type 5; the station then comes
  // from the configuration (4).
  reopen_changed([](nlohmann::ordered_json& document) { document["latheSetup"]["turrets"][0]["type"] = 5; });
  EXPECT_EQ(placed_by(row(L"5", L"", L"")), (placed{5, 2, 4, 5, 6})) << "a turret of type 5 numbers apart";
}

TEST_F(Placement, TheLatheOrientationOfTheRowIsWritten) {
  host_.new_document(host::unit_metric, host::machine_lathe);
  // Column 15's code "2H" becomes 16.
  EXPECT_EQ(parameter(place(row(L"5").set(15, L"2H")), L"LatheToolOrientation").to_int(), 16);
  // An empty column 15 falls back to column 84's "3".
  EXPECT_EQ(parameter(place(row(L"6").set(15, L"").set(84, L"3")), L"LatheToolOrientation").to_int(), 3);
}

TEST_F(Placement, HolderBaseLengthsBySpindleInterface) {
  // The length depends on the spindle interface size; an unlisted size such as 35 gives 0.
  const std::pair<long, double> sizes[] = {{30, 63.95}, {40, 84.125}, {45, 98.425}, {50, 117.5}, {60, 177.8}, {35, 0}};
  for (const auto& [size, length] : sizes) EXPECT_EQ(holder_base_length(size), length) << size;
}

class HolderBase : public Placement {
 protected:
  // The ToolShiftZ the holder base gives a tool on the station (whose shift stood at 5).
  double shift_on(long station_number) {
    // The counter gives each added tool a distinct name.
    const auto tool = host_.add_tool(155, L"Tool #" + std::to_wstring(++tools_));
    tool->StationNumber(station_number);
    // The shift starts at 5, so an unchanged 5 shows the write left it alone.
    tool->ToolShiftZ(5);
    write_holder_base(state_, *host_.document(), *tool);
    return tool->ToolShiftZ();
  }
  void holder_base_station(long number, double offset) {
    const auto station = host_.document()->MillSetup()->Stations()->Item(_variant_t::of_i4(number));
    // ReferenceKind 2 marks a holder-base station; stations without it count as tool-tip stations.
    station->ReferenceKind(2);
    station->Offset(offset);
  }
  int tools_ = 0;
};

TEST_F(HolderBase, OnAMillingMachineTheShiftIsTheHolderBaseOrZero) {
  host_.new_document(host::unit_metric, host::machine_mill);
  holder_base_station(3, 10);
  // Until IgnoreToolShiftForHolderBase is configured as "0", the shift becomes 0.
  EXPECT_EQ(shift_on(3), 0) << "unless configured, 0";
  configure(L"IgnoreToolShiftForHolderBase", L"0");
  // The shift is the holder base length minus the station offset: 84.125 - 10 = 74.125.
  EXPECT_EQ(shift_on(3), 84.125 - 10);
  EXPECT_EQ(shift_on(4), 0) << "a tool-tip station";
  holder_base_station(1, 2);
  // Station 99 is treated as station 1, whose offset 2 gives 84.125 - 2 = 82.125.
  EXPECT_EQ(shift_on(99), 84.125 - 2) << "a station beyond the count is station 1";

  host_.new_document(host::unit_inch, host::machine_mill);
  holder_base_station(3, 10);
  // In an inch document the length is converted first: 84.125 / 25.4 ≈ 3.312, minus 10 ≈ -6.688.
  EXPECT_DOUBLE_EQ(shift_on(3), 84.125 / 25.4 - 10);

  reopen_changed([](nlohmann::ordered_json& document) { document["millSetup"]["interfaceSize"] = 35; });
  // Interface size 35 has no length (0), leaving only the offset: 0 - 10 = -10.
  EXPECT_EQ(shift_on(3), -10);
}

TEST_F(HolderBase, OtherMachinesKeepTheShift) {
  host_.new_document(host::unit_metric, host::machine_lathe);
  configure(L"IgnoreToolShiftForHolderBase", L"0");
  // On a lathe the preset shift of 5 stays, even with the setting at "0".
  EXPECT_EQ(shift_on(1), 5);
}

}  // namespace
}  // namespace addin
