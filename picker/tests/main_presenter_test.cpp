// The main window: the three actions, the start with a mode, and the port application.
#include "picker/settings/registry_key.h"
#include "picker/tests/picker_test_support.h"
#include "picker/tests/recording_views.h"
#include "platform/process/process.h"
#include "platform/window/message_box.h"

namespace qmte::testing {
namespace {

namespace window = platform::window;
namespace process = platform::process;
using platform::registry::hive_id;

// The port program path: the first argument of each started process and part of each logged
// command line.
constexpr const char* port = "/opt/quillmark/QM-Esprit-Interface";

// Starts go to runner_ and boxes to boxes_, so nothing runs and nothing is shown; presenter_ is
// declared last, so it is built after everything it refers to.
class MainWindow : public picker_database {
 protected:
  // StartMode "TLM" shows all three groups: tool, tool list and machine.
  MainWindow() {
    settings_.PortName = port;
    settings_.StartMode = "TLM";
  }
  // Mode and number are set before initialize, which acts on them at once.
  void open(picker_mode mode = picker_mode::none, std::int32_t number = 0) {
    settings_.mode = mode;
    settings_.number = number;
    presenter_.attach(view_);
    presenter_.initialize();
  }
  // Only each request's argument vector is kept, in the order the processes were started.
  std::vector<process::argument_vector> started() const {
    std::vector<process::argument_vector> all;
    for (const auto& request : runner_.requests()) all.push_back(request.argv);
    return all;
  }

  process::recording_runner runner_;
  process::runner_override runner_scope_{runner_};
  window::recording_sink boxes_;
  window::scoped_message_sink sink_{boxes_};
  scripted_kit kit_;
  recording_main_view view_;
  main_presenter presenter_{settings_, db_, kit_, qmdb::number_format{}};
};

// An existing tool exports at once: no picker, the window never shows its groups and closes with
// 2.
TEST_F(MainWindow, StartedWithAnExistingToolItRunsTheExportAndEnds) {
  open(picker_mode::tool, 1001);
  EXPECT_EQ(started(), (std::vector<process::argument_vector>{{port, "/T", "1001"}}));
  EXPECT_TRUE(kit_.opened.empty());
  EXPECT_EQ(view_.closed_with, 2);
  EXPECT_TRUE(presenter_.closed());
  EXPECT_FALSE(view_.visible.has_value());
  EXPECT_TRUE(logs_.app_has("Selected ToolAssembly"));
  EXPECT_TRUE(logs_.app_has(std::string("Executing port application ") + port + " /T 1001"));
  EXPECT_TRUE(logs_.app_has("Port application executed successfully"));
}

// A tool list that is not in the database is still handed on to the export.
TEST_F(MainWindow, StartedWithAnUnknownListItHandsTheNumberOn) {
  open(picker_mode::tool_list, 77);
  EXPECT_EQ(started(), (std::vector<process::argument_vector>{{port, "/L", "77"}}));
  EXPECT_TRUE(kit_.opened.empty());
  EXPECT_EQ(view_.closed_with, 2);
}

// An unknown machine opens the machine picker instead; it ends without a choice, so nothing
// starts, yet the window still closes with 2.
TEST_F(MainWindow, StartedWithAnUnknownMachineThePickerOpensAndACancelEnds) {
  open(picker_mode::machine, 77);
  EXPECT_EQ(kit_.opened, std::vector<std::string>{"machines"});
  EXPECT_TRUE(started().empty());
  EXPECT_EQ(view_.closed_with, 2);
}

// "LM" shows the tool-list and machine groups in that order; captions and labels are set even for
// the hidden tool group.
TEST_F(MainWindow, WithoutAModeTheGroupsOfStartModeAreShown) {
  settings_.StartMode = "LM";
  settings_.ShowButtons = false;
  open();
  EXPECT_EQ(view_.visible, (std::vector<action_group>{action_group::tool_list, action_group::machine}));
  EXPECT_FALSE(view_.show_buttons);
  EXPECT_EQ(view_.captions[action_group::tool], L"Tool Assembly");
  EXPECT_EQ(view_.labels[action_group::machine], L"&Machine:");
  EXPECT_FALSE(presenter_.closed());
}

// The typed " 2 " is trimmed to 2, which exists, so the export starts with "/L 2".
TEST_F(MainWindow, ATypedNumberThatExistsRunsTheExport) {
  open();
  view_.typed[action_group::tool_list] = L" 2 ";
  presenter_.on_button(action_group::tool_list);
  EXPECT_EQ(started(), (std::vector<process::argument_vector>{{port, "/L", "2"}}));
  EXPECT_EQ(view_.paints, 1);  // the window drawn once before the picker waits for the export
  EXPECT_EQ(view_.closed_with, 2);
}

// An empty entry, a missing number, letters and a fraction each open the picker instead; the
// picker closes without a choice, so the window stays open and is never painted.
TEST_F(MainWindow, OtherwiseThePickerOpensAndACancelKeepsTheWindow) {
  open();
  for (const wchar_t* typed : {L"", L"3", L"abc", L"2.5"}) {
    view_.typed[action_group::tool_list] = typed;
    presenter_.on_button(action_group::tool_list);
  }
  EXPECT_EQ(kit_.opened.size(), 4u);
  EXPECT_TRUE(started().empty());
  EXPECT_EQ(view_.paints, 0);
  EXPECT_FALSE(presenter_.closed());
  EXPECT_TRUE(logs_.app_has("Can not find tool list nr abc : not a whole number"));
}

// The scripted picker confirms its second row, list 2, which is both recorded and exported.
TEST_F(MainWindow, APickedListIsRecordedAndExported) {
  kit_.list_picker = [](list_picker_presenter& picker, recording_list_view& view) {
    view.selected = 1;
    picker.on_ok();
  };
  open();
  presenter_.on_button(action_group::tool_list);
  EXPECT_EQ(started(), (std::vector<process::argument_vector>{{port, "/L", "2"}}));
  EXPECT_EQ(view_.closed_with, 2);
  EXPECT_EQ(rows(connect(), L"SELECT ActiveToolListNr FROM UserSettings", {L"ActiveToolListNr"})[0][0],
            platform::_variant_t::of_i4(2));
}

// The cache hint loads the first row before it is clicked; the tool is exported as 2003, and its
// class, 6, becomes the most recent class.
TEST_F(MainWindow, AConfirmedToolIsExportedAndItsClassRemembered) {
  kit_.tool_search = [](tool_search_presenter& search, recording_search_view& view) {
    search.on_cache_hint(0, 0);
    view.click_row(0);
    search.on_ok();
  };
  open();
  presenter_.on_button(action_group::tool);
  EXPECT_EQ(started(), (std::vector<process::argument_vector>{{port, "/T", "2003"}}));  // the boring bar's class
  EXPECT_EQ(registry(hive_id::current_user, recent_classes_key).ReadDWORD(L"mru_0", -1), 6);
  EXPECT_EQ(view_.closed_with, 2);
}

// OK with no row clicked ends the search with no tool.
TEST_F(MainWindow, AToolSearchEndedWithoutAToolStartsNothing) {
  kit_.tool_search = [](tool_search_presenter& search, recording_search_view&) { search.on_ok(); };
  open();
  presenter_.on_button(action_group::tool);
  EXPECT_TRUE(started().empty());
  EXPECT_FALSE(presenter_.closed());
}

// A start that fails with file-not-found shows the full command line in a box and logs error code
// 2; the window still closes with 2.
TEST_F(MainWindow, AFailedStartIsShown) {
  runner_.script(process::failed_start(platform::win32::file_not_found));
  open(picker_mode::tool, 1001);
  ASSERT_EQ(boxes_.requests().size(), 1u);
  const auto& box = boxes_.requests()[0];
  EXPECT_EQ(box.caption, L"Port application");
  EXPECT_EQ(box.style, window::MB_OK | window::MB_ICONERROR);
  EXPECT_NE(box.text.find(L"Cannot execute post-process:"), std::wstring::npos);
  EXPECT_NE(box.text.find(L"/opt/quillmark/QM-Esprit-Interface /T 1001"), std::wstring::npos);
  EXPECT_TRUE(logs_.app_has("Failed to execute port application. Error: 2"));
  EXPECT_EQ(view_.closed_with, 2);
}

// A recent class makes the tool search read Classes, whose table is gone; the box begins with
// "Error 0x8" and the window stays open.
TEST_F(MainWindow, ADatabaseFailureOfAPickerIsShown) {
  registry(hive_id::current_user, recent_classes_key).WriteDWORD(L"mru_0", 3);
  execute(L"DROP TABLE Classes");
  open();
  presenter_.on_button(action_group::tool);
  ASSERT_EQ(boxes_.requests().size(), 1u);
  EXPECT_EQ(boxes_.requests()[0].caption, L"Error");
  EXPECT_EQ(boxes_.requests()[0].text.rfind(L"Error 0x8", 0), 0u);
  EXPECT_FALSE(presenter_.closed());
}

}  // namespace
}  // namespace qmte::testing
