// The built add-in library in the host: registered with qm-regsvr's entry point, connected by
// camhost with its menu entry, toolbar and commands, taken down at the end with its toolbar's
// position saved and restored on the next run, and in the host's language.
#include <gtest/gtest.h>

#include "addin/registry/registry_helpers.h"
#include "addin/tests/addin_test_support.h"
#include "host/testing/host_fixture.h"
#include "platform/environment/environment.h"
#include "platform/text/text.h"

namespace addin {
namespace {

namespace fs = std::filesystem;
using platform::_variant_t;

// The registry key, under root 1, where the add-in keeps its toolbar position; the tests read it
// and preset it.
const std::wstring toolbar_key = L"Software\\D.P.Technology\\Esprit\\QMEsprit";

class AddInInCamhost : public ::testing::Test {
 protected:
  // Both servers are registered in the test's registry, and the variables are set in this process
  // so that the host in process reads them too; camhost gets the same list when it starts.
  AddInInCamhost() {
    host_.register_server(QM_ADDIN_LIBRARY);
    host_.register_server(QM_SHAPE_LOADER);
    for (const auto& [name, value] : environment_)
      platform::environment::set_variable(platform::text::system_to_wide(name), platform::text::system_to_wide(value));
  }

  // camhost with the actions, then --report; the host shares the test's registry.
  testing::camhost_result camhost(const std::vector<std::string>& actions) {
    return testing::run_camhost(QM_CAMHOST, host_, actions, environment_);
  }
  // Each expected line is searched for as a substring of the report; a miss prints the line and
  // the whole report.
  static void expect_in(const std::string& report, const std::vector<std::string>& lines) {
    for (const auto& line : lines) EXPECT_NE(report.find(line), std::string::npos) << line << "\n" << report;
  }

  // host_ is declared before environment_, so its folder already exists when environment_ is built
  // from it.
  host::testing::host_fixture host_;
  // The variables the add-in reads at its connection, for the host in process and for camhost.
  const std::vector<std::pair<std::string, std::string>> environment_{
      {"QMEspritInstallPath", "/opt/quillmark/"}, {"QMEspritUserModelsPath", (host_.folder() / "models").string()}};
};

TEST_F(AddInInCamhost, ConnectsWithItsMenuEntryToolbarAndCommands) {
  // The bitmaps are expected in a Bitmaps folder beside the built library.
  const std::string bitmaps = (fs::path(QM_ADDIN_LIBRARY).parent_path() / "Bitmaps").string();
  // A new document, then the add-in connected.
  const auto run = camhost({"--new", "mm", "mill", "--connect"});
  EXPECT_EQ(run.exit_code, 0);
  expect_in(run.report, {"Tools > Add-Ins: QMEsprit (command 1001), ----, Add-In Manager",
                         "\"QMEsprit\" shown, left 0, top 0, docking 0",
                         "\"QMEsprit1\" (command 1002), tip \"Tool from Quillmark\", help \"get Tool from Quillmark\", "
                         "bitmaps \"" +
                             bitmaps + "/QMEsprit16-1.bmp\" \"" + bitmaps + "/QMEsprit32-1.bmp\"",
                         "\"QMEsprit2\" (command 1003), tip \"ToolList -> Quillmark\", help \"put the actuak Toollist "
                         "to Quillmark\", bitmaps \"" +
                             bitmaps + "/QMEsprit16-2.bmp\" \"" + bitmaps + "/QMEsprit32-2.bmp\""});

  // The menu entry shows and hides the toolbar; the import needs a document.
  expect_in(camhost({"--connect", "--command", "QMEsprit"}).report, {"\"QMEsprit\" hidden"});
  // Exit code 1 is taken as the command being refused while no document is open.
  EXPECT_EQ(camhost({"--connect", "--command", "Tool from Quillmark"}).exit_code, 1) << "disabled without a document";
}

TEST_F(AddInInCamhost, TheToolbarComesBackWhereItWas) {
  // A first run with nothing saved writes left, top and docking as 0 when it ends.
  camhost({"--connect"});
  EXPECT_EQ(Registry::QueryValue(1, toolbar_key, L"tbLeft"), L"0") << "saved at the end of the run";
  EXPECT_EQ(Registry::QueryValue(1, toolbar_key, L"tbTop"), L"0");
  EXPECT_EQ(Registry::QueryValue(1, toolbar_key, L"tbPosition"), L"0");

  // The preset values are read at the next connection; the test expects top 700 to come back as
  // 710 and to be saved as 710 again.
  Registry::SaveValue(1, toolbar_key, L"tbPosition", L"4");
  Registry::SaveValue(1, toolbar_key, L"tbLeft", L"250");
  Registry::SaveValue(1, toolbar_key, L"tbTop", L"700");
  expect_in(camhost({"--connect"}).report, {"\"QMEsprit\" shown, left 250, top 710, docking 4"});
  EXPECT_EQ(Registry::QueryValue(1, toolbar_key, L"tbTop"), L"710");
}

// Host language 4 gives the German tips and help texts.
TEST_F(AddInInCamhost, SpeaksTheHostsLanguage) {
  expect_in(
      camhost({"--language", "4", "--connect"}).report,
      {"tip \"Werkzeug aus Quillmark\", help \"Werkzeug aus Quillmark holen\"", "tip \"Werkzeugliste -> Quillmark\""});
}

TEST_F(AddInInCamhost, DisconnectingTakesMenuEntryAndToolbarAway) {
  host_.new_document();
  // Here the add-in is connected in this process rather than through camhost.
  EXPECT_EQ(host_.connect_add_ins(), std::vector<std::wstring>{L"QMEsprit.Connect: connected"});
  const auto toolbars = host_.application()->Toolbars();
  // Once connected there are two toolbars, the add-in's being the second.
  ASSERT_EQ(toolbars->Count(), 2);
  EXPECT_EQ(toolbars->Item(_variant_t::of_i4(2))->Name(), L"QMEsprit");
  // The menu command hides the shown toolbar.
  host_.run_command(L"QMEsprit");
  EXPECT_FALSE(toolbars->Item(_variant_t(L"QMEsprit"))->Visible());

  host_.disconnect_add_ins();
  ASSERT_EQ(toolbars->Count(), 1);
  EXPECT_EQ(toolbars->Item(_variant_t::of_i4(1))->Name(), L"Standard");
  // The submenu is reached by position, entry 17 of menu 3; after disconnecting it holds a single
  // entry, Add-In Manager.
  const auto add_ins = platform::com::variant_object<host::IMenu>(
      platform::com::invoke(platform::com::invoke(platform::com::invoke(host_.application()->MenuBar().get(), L"Item",
                                                                        {_variant_t::of_i4(3)}),
                                                  L"Item", {_variant_t::of_i4(17)}),
                            L"SubMenu"));
  ASSERT_EQ(add_ins->Count(), 1);
  EXPECT_EQ(add_ins->Item(_variant_t::of_i4(1))->Caption(), L"Add-In Manager");
  // The test expects docking 0 to be saved once the add-in is taken down.
  EXPECT_EQ(Registry::QueryValue(1, toolbar_key, L"tbPosition"), L"0");
  // No host event handler recorded a failure.
  EXPECT_TRUE(host_.event_failures().empty());
}

}  // namespace
}  // namespace addin
