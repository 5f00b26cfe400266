// Machine setup values by parameter identifier, on a milling and a lathe document of the host.
#include "addin/setup/machine_setup_parameter.h"

#include <gtest/gtest.h>

#include "addin/tests/addin_test_support.h"

namespace addin {
namespace {

using platform::_variant_t;
using platform::com::invoke;
using platform::com::invoke_put;

// Each test runs in the add-in environment, whose host_ gives the documents and whose boxes_
// records the message boxes asked for instead of showing them.
class MachineSetupParameter : public ::testing::Test, protected testing::addin_environment {
 protected:
  // Fills the setup's named values the identifiers read.
  static void fill(platform::com::IDispatch* setup, long program_number, const std::wstring& program_name) {
    invoke_put(setup, L"ProgramNumber", {_variant_t::of_i4(program_number)});
    invoke_put(setup, L"ProgramName", {_variant_t(program_name)});
    invoke_put(setup, L"CustomSetting10", {_variant_t(2.5)});
    invoke_put(setup, L"CustomSettingStr2", {_variant_t(L"DMU 50")});
    // MachineOriginY is set on the setup's CustomMachineDefinition object rather than on the setup
    // itself; the milling test reads it back under identifier 2506.
    const auto definition =
        platform::com::variant_object<platform::com::IDispatch>(invoke(setup, L"CustomMachineDefinition"));
    invoke_put(definition.get(), L"MachineOriginY", {_variant_t(-12.25)});
  }
  _variant_t parameter(long id, long index = 1) {
    // Always reads from the host's current document; the index goes in as a long variant, 1 being
    // the first program entry.
    return GetMachineSetupParameter(host_.document(), id, _variant_t::of_i4(index));
  }
};

// The expected kinds agree with what the milling test reads back: 155 (3) as a long, 726 (5) as a
// double and 462 (8) as text.
TEST_F(MachineSetupParameter, ParameterTypeByIdentifier) {
  const std::pair<long, long> rows[] = {{155, 3},  {380, 3},  {381, 5},  {382, 5},  {385, 5},  {726, 5},
                                        {1453, 5}, {1561, 5}, {1580, 5}, {2505, 5}, {2507, 5}, {328, 8},
                                        {462, 8},  {1591, 8}, {1581, 8}, {2508, 8}, {0, 8}};
  for (const auto& [id, type] : rows) EXPECT_EQ(global::ParameterType(id), type) << id;
}

TEST_F(MachineSetupParameter, MillingDocumentsReadTheirMillingSetup) {
  const auto document = host_.new_document(host::unit_metric, host::machine_mill);
  fill(document->MillSetup().get(), 4711, L"Housing OP30");
  // The lathe setup gets other values, so any of them showing up would mean the wrong setup was
  // read.
  fill(document->LatheSetup().get(), 1, L"unused");
  struct row {
    long id;
    _variant_t expected;
  };
  // clang-format off
  const row rows[] = {
      {155, _variant_t::of_i4(4711)},      {462, _variant_t(L"Housing OP30")}, {328, _variant_t(L"Untitled")},
      {1570, _variant_t(2.5)},             {1592, _variant_t(L"DMU 50")},      {1593, _variant_t(L"")},
      {2506, _variant_t(-12.25)},          {380, _variant_t::of_i4(0)},        {726, _variant_t(0.0)},
      {0, _variant_t(L"Untitled")},        {999, _variant_t(L"Untitled")},     {2508, _variant_t(L"Untitled")},
  };
  // clang-format on
  for (const auto& r : rows) EXPECT_EQ(parameter(r.id), r.expected) << r.id;
  // Unset values read as zero (380, 726), and identifiers 0, 999 and 2508 read as "Untitled" like
  // 328, all without a message box.
  EXPECT_TRUE(boxes_.requests().empty());
}

TEST_F(MachineSetupParameter, LatheDocumentsReadTheirProgramEntries) {
  const auto document = host_.new_document(host::unit_metric, host::machine_lathe);
  fill(document->LatheSetup().get(), 4711, L"setup's own");
  // 155 gives the program entry's number, not the 4711 put into the lathe setup, while 1570 below
  // still comes from the setup's CustomSetting10.
  EXPECT_EQ(parameter(155), _variant_t::of_i4(1000)) << "the first program entry of a new lathe";
  EXPECT_EQ(parameter(462), _variant_t(L"Main"));
  EXPECT_EQ(parameter(1570), _variant_t(2.5));
  EXPECT_TRUE(boxes_.requests().empty());

  // A program entry that does not exist: the message, and an empty value.
  EXPECT_TRUE(parameter(155, 2).is_empty());
  EXPECT_TRUE(parameter(462, 2).is_empty());
  // One message per missing entry, so two reads give two requests.
  ASSERT_EQ(boxes_.requests().size(), 2u);
  EXPECT_EQ(boxes_.requests()[0].text, L"Error in GetMachineSetupParameter");
  EXPECT_EQ(boxes_.requests()[0].caption, L"QMEsprit");
  EXPECT_EQ(boxes_.requests()[0].style, platform::window::MB_OK | platform::window::MB_ICONWARNING);
}

TEST_F(MachineSetupParameter, AFailingReadIsShownNotRaised) {
  // A null document makes the read fail inside; the failure ends as one message box and an empty
  // value, not as an exception for the caller.
  EXPECT_TRUE(GetMachineSetupParameter(nullptr, 328, _variant_t::of_i4(1)).is_empty());
  EXPECT_EQ(testing::texts_of(boxes_), std::vector<std::wstring>{L"Error in GetMachineSetupParameter"});
}

}  // namespace
}  // namespace addin
