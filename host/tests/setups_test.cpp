// The setups of new documents and the members both setups offer by name.
#include <gtest/gtest.h>

#include "host/testing/host_fixture.h"
#include "host/tests/host_test_support.h"

namespace host {
namespace {

using platform::com::invoke;
using platform::com::invoke_put;
using testing::error_of;

// new_document's machine type decides which setup is filled: a lathe gets 2 turrets of 12
// stations, and a mill gets a 24-station tool changer of interface size 40. The other setup is
// still present but empty. Items count from 1.
TEST(Setups, ALatheHasTurretsAndAMillingMachineAToolChanger) {
  testing::host_fixture host;
  const auto lathe = host.new_document(unit_metric, machine_lathe);
  EXPECT_EQ(lathe->MachineType(), machine_lathe);
  EXPECT_EQ(lathe->SetupKind(), setup_lathe);
  EXPECT_EQ(lathe->LatheSetup()->Turrets()->Count(), 2);
  EXPECT_EQ(lathe->LatheSetup()->Turrets()->Item(1)->Stations()->Count(), 12);
  EXPECT_EQ(lathe->LatheSetup()->Turrets()->Item(2)->Stations()->Item(12)->Number(), 12);
  // The two turrets sit mirrored at X 200 and X -200.
  EXPECT_EQ(lathe->LatheSetup()->Turrets()->Item(1)->OriginX(), 200);
  EXPECT_EQ(lathe->LatheSetup()->Turrets()->Item(2)->OriginX(), -200);
  EXPECT_EQ(lathe->LatheSetup()->Turrets()->Item(1)->Stations()->Item(4)->D1(), 100);
  EXPECT_EQ(lathe->LatheSetup()->Programs()->Item(1)->Number(), 1000);
  EXPECT_EQ(lathe->MillSetup()->Stations()->Count(), 0);
  const auto mill = host.new_document(unit_inch, machine_mill);
  EXPECT_EQ(mill->SetupKind(), setup_mill);
  EXPECT_EQ(mill->UnitCode(), unit_inch);
  EXPECT_EQ(mill->MillSetup()->InterfaceSize(), 40);
  EXPECT_EQ(mill->MillSetup()->Stations()->Count(), 24);
  EXPECT_EQ(mill->LatheSetup()->Turrets()->Count(), 0);
}

// Both setups are driven late-bound by member name, and the same values must read back from each.
TEST(Setups, BothSetupsAnswerTheirSettingsByName) {
  testing::host_fixture host;
  const auto document = host.new_document(unit_metric, machine_lathe);
  for (const com_ptr<IDispatch>& setup :
       {com_ptr<IDispatch>(document->LatheSetup()), com_ptr<IDispatch>(document->MillSetup())}) {
    invoke_put(setup.get(), L"ProgramNumber", {_variant_t(L"4711")});
    invoke_put(setup.get(), L"ProgramName", {_variant_t(L"O4711")});
    invoke_put(setup.get(), L"CustomSetting10", {_variant_t(L"2.5")});
    invoke_put(setup.get(), L"CustomSetting20", {_variant_t(20)});
    invoke_put(setup.get(), L"customsettingstr2", {_variant_t(L"Index G200")});
    // Values are converted on the way in: "4711" reads back as the integer 4711, "2.5" and 20 read
    // back as doubles, and a custom setting never set reads 0.0.
    EXPECT_EQ(invoke(setup.get(), L"ProgramNumber"), _variant_t::of_i4(4711));
    EXPECT_EQ(invoke(setup.get(), L"ProgramName"), _variant_t(L"O4711"));
    EXPECT_EQ(invoke(setup.get(), L"CustomSetting10"), _variant_t(2.5));
    EXPECT_EQ(invoke(setup.get(), L"CustomSetting20"), _variant_t(20.0));
    EXPECT_EQ(invoke(setup.get(), L"CustomSetting1"), _variant_t(0.0));
    // Member names compare without case: the value put as "customsettingstr2" is read as
    // "CustomSettingStr2".
    EXPECT_EQ(invoke(setup.get(), L"CustomSettingStr2"), _variant_t(L"Index G200"));
    const _variant_t definition = invoke(setup.get(), L"CustomMachineDefinition");
    // MachineOriginY is set through the object that CustomMachineDefinition returned and is read
    // back from that same object; X, never set, reads 0.0.
    invoke_put(platform::com::variant_object<IDispatch>(definition).get(), L"MachineOriginY", {_variant_t(-12.5)});
    EXPECT_EQ(invoke(definition, L"MachineOriginY"), _variant_t(-12.5));
    EXPECT_EQ(invoke(definition, L"MachineOriginX"), _variant_t(0.0));
    // CustomSetting20 and CustomSettingStr2 work, but CustomSetting21, CustomSettingStr11, a
    // misspelled name and an unknown axis all fail with DISP_E_UNKNOWNNAME.
    for (const wchar_t* unknown : {L"CustomSetting21", L"CustomSettingStr11", L"ProgramNo", L"MachineOriginW"})
      EXPECT_EQ(error_of([&] { invoke(setup.get(), unknown); }), platform::DISP_E_UNKNOWNNAME) << unknown;
    // CustomMachineDefinition cannot be put, and a non-numeric string for ProgramNumber fails the
    // conversion with DISP_E_TYPEMISMATCH.
    EXPECT_EQ(error_of([&] { invoke_put(setup.get(), L"CustomMachineDefinition", {definition}); }),
              platform::DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(error_of([&] { invoke_put(setup.get(), L"ProgramNumber", {_variant_t(L"abc")}); }),
              platform::DISP_E_TYPEMISMATCH);
  }
}

// A new solid starts hidden and has no station. Removing item 1 moves "13.stl" to index 1, which
// leaves index 2 out of range.
TEST(Setups, SolidsAreAddedAndRemovedOnTheirTurret) {
  testing::host_fixture host;
  const auto document = host.new_document(unit_metric, machine_lathe);
  const auto solids = document->LatheSetup()->Turrets()->Item(2)->Solids();
  const auto first = solids->Add();
  first->Name(L"12.stl");
  first->Color(rgb(186, 205, 201));
  first->Visible(true);
  solids->Add()->Name(L"13.stl");
  EXPECT_FALSE(solids->Item(2)->Visible());
  EXPECT_FALSE(solids->Item(2)->Station());
  solids->Remove(1);
  EXPECT_EQ(solids->Count(), 1);
  EXPECT_EQ(solids->Item(1)->Name(), L"13.stl");
  EXPECT_EQ(error_of([&] { solids->Remove(2); }), platform::DISP_E_BADINDEX);
}

}  // namespace
}  // namespace host
