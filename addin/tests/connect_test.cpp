// The add-in object in the host: what its connection sets up (the shape loader, the commands, the
// menu entry and the toolbar), how it dispatches commands and their states, how it follows the
// active document, and how the three clean-ups take everything down again. Its commands and events
// go to handlers that record them; the shape loader is a stand-in that records its calls.
#include "addin/connect/connect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>

#include "addin/connect/toolbar_position.h"
#include "addin/registry/registry_helpers.h"
#include "addin/services/run_time_errors.h"
#include "addin/tests/addin_test_support.h"
#include "addin/tests/shape_loader_standin/recorded_calls.h"
#include "platform/com/activation.h"
#include "platform/environment/environment.h"
#include "platform/file/path_text.h"

namespace addin {
namespace {

using host::com_ptr;
using platform::_variant_t;
using testing::error_of;
namespace env = platform::environment;

using handler_log = std::vector<std::wstring>;

// Records every command and event the add-in object hands on; a test may give the import a
// behaviour of its own.
class recording_handlers final : public addin_handlers {
 public:
  // Keeps references to the fixture's log and import function, so the handlers see later changes
  // to import_. The fixture resets addin_ in its destructor body, before these members are
  // destroyed.
  recording_handlers(handler_log& log, std::function<void(module_state&)>& import) : log_(log), import_(import) {}
  void ImportTools(module_state& state) override {
    log_.push_back(L"ImportTools");
    // The entry is logged before the test's import runs, so "ImportTools" is recorded even when
    // that import throws; an empty function does nothing.
    if (import_) import_(state);
  }
  void ExportToolList(module_state&) override { log_.push_back(L"ExportToolList"); }
  void ToolModified(module_state&, const com_ptr<host::ITool>& tool) override {
    log_.push_back(L"ToolModified " + tool->ToolID());
  }
  void tool_deleted(module_state&, const com_ptr<host::ITool>& tool) override {
    log_.push_back(L"ToolDeleted " + tool->ToolID());
  }
  void apply_pending_tool_update(module_state&) override { log_.push_back(L"ApplyPendingToolUpdate"); }
  void simulation_began(module_state&, const com_ptr<host::ISimulation>& simulation) override {
    // A call without a simulation object is logged differently, so a test can tell the two cases
    // apart.
    log_.push_back(simulation ? L"SimulationBegan" : L"SimulationBegan without simulation");
  }

 private:
  handler_log& log_;
  std::function<void(module_state&)>& import_;
};

class ConnectTest : public ::testing::Test {
 protected:
  // host_ is declared before folder_, so it exists when the add-in folder is made inside it.
  ConnectTest() : folder_(testing::make_addin_folder(host_.folder())) {
    host_.register_server(QM_SHAPE_LOADER_STANDIN);
    // The install path ends in a slash, and the loader is later given "/opt/quillmark/QMxTShape",
    // the path with "QMxTShape" appended directly.
    env::set_variable(std::wstring_view(L"QMEspritInstallPath"), std::wstring_view(L"/opt/quillmark/"));
    env::set_variable(std::wstring_view(L"QMEspritUserModelsPath"), std::wstring_view(L"/srv/user models"));
  }
  // A test that left the add-in connected is shut down as the host would, with errors swallowed.
  // The explicit reset still drops the object when shut_down throws before its own reset.
  ~ConnectTest() override {
    if (!addin_) return;
    try {
      shut_down();
    } catch (...) {
      // A test that left the add-in half shut down has reported it already.
    }
    addin_.reset();
  }

  // The add-in is built for a library in the test folder with recording handlers, then connected
  // as at host startup. If OnConnection throws, addin_ stays set and loader_ stays null, so a
  // failing test must reset addin_ itself.
  void connect() {
    addin_ = platform::com::make_object<Connect>(folder_ / "libQMEsprit.so",
                                                 std::make_unique<recording_handlers>(handled_, import_));
    std::vector<_variant_t> custom;
    addin_->OnConnection(com_ptr<platform::com::IDispatch>(host_.application()), host::ext_cm_Startup, nullptr, custom);
    // Kept only when the connection created a loader, so loader_calls needs a connection that
    // succeeded.
    if (addin_->state().ShapeLoader) loader_ = addin_->state().ShapeLoader.query<testing::IRecordedCalls>();
  }
  // As the host ends: shutdown, disconnection, release.
  void shut_down() {
    std::vector<_variant_t> custom;
    addin_->OnBeginShutdown(custom);
    addin_->OnDisconnection(host::ext_dm_HostShutdown, custom);
    addin_.reset();
  }
  // Returns the calls since the last clear and clears them, so each check sees only new calls.
  std::vector<std::wstring> loader_calls() {
    auto calls = loader_->calls();
    loader_->clear_calls();
    return calls;
  }
  // The host's "Add-Ins" submenu as "caption" per entry ("----" for a separator).
  std::vector<std::wstring> add_ins_menu() {
    const auto menu = ui::find_add_in_menu(*host_.application());
    std::vector<std::wstring> entries;
    // The host's collections are indexed from 1.
    for (long i = 1; i <= menu->Count(); ++i) {
      const auto item = menu->Item(_variant_t::of_i4(i));
      entries.push_back(item->Kind() == host::menu_separator ? L"----" : item->Caption());
    }
    return entries;
  }
  com_ptr<host::IToolbar> toolbar() {
    const auto toolbars = host_.application()->Toolbars();
    for (long i = 1; i <= toolbars->Count(); ++i)
      if (toolbars->Item(_variant_t::of_i4(i))->Name() == L"QMEsprit") return toolbars->Item(_variant_t::of_i4(i));
    return nullptr;
  }
  std::wstring saved(const wchar_t* value) {
    return Registry::QueryValue(1, mToolBar::toolbar_key(L"QMEsprit"), value);
  }
  handler_log take_handled() { return std::exchange(handled_, {}); }
  // Each command-state call adds an ApplyPendingToolUpdate entry; dropping those leaves only
  // commands and events.
  handler_log commands_handled() {
    handler_log commands;
    for (const auto& entry : take_handled())
      if (entry != L"ApplyPendingToolUpdate") commands.push_back(entry);
    return commands;
  }

  host::testing::host_fixture host_;
  std::filesystem::path folder_;
  platform::window::recording_sink boxes_;
  platform::window::scoped_message_sink boxes_scope_{boxes_};
  handler_log handled_;
  std::function<void(module_state&)> import_;
  com_ptr<testing::IRecordedCalls> loader_;
  com_ptr<Connect> addin_;
};

// clang-format off
const std::vector<std::wstring> loader_set_up = {
    L"EspritApplication(set)",       L"ShapeCreationProgram(/opt/quillmark/QMxTShape)",
    L"TransferDirectory(/srv/user models)", L"ShankColor(9868950)",
    L"ShankTransparency(0)",         L"KeepLoadedGeofiles(true)",
};
// clang-format on

TEST_F(ConnectTest, ConnectionSetsUpLoaderCommandsMenuAndToolbar) {
  // A document with one tool is open before connecting, so the connection binds it at once.
  host_.new_document(host::unit_metric, host::machine_mill);
  host_.add_tool(155, L"End mill #1001");
  connect();
  auto expected = loader_set_up;
  expected.push_back(L"ToolGeometries.RemoveAll");  // the open document is bound, its shapes not reloaded
  EXPECT_EQ(loader_calls(), expected);
  EXPECT_EQ(addin_->state().AddInName, L"QMEsprit");

  // The add-in's entry and a separator come before the host's own "Add-In Manager".
  EXPECT_EQ(add_ins_menu(), (std::vector<std::wstring>{L"QMEsprit", L"----", L"Add-In Manager"}));
  const auto bar = toolbar();
  ASSERT_TRUE(bar);
  EXPECT_TRUE(bar->Visible());
  ASSERT_EQ(bar->Count(), 2);
  const std::tuple<const wchar_t*, const wchar_t*, const wchar_t*> buttons[] = {
      {L"QMEsprit1", L"Tool from Quillmark", L"get Tool from Quillmark"},
      {L"QMEsprit2", L"ToolList -> Quillmark", L"put the actuak Toollist to Quillmark"}};
  // Button n uses the bitmaps numbered n in the add-in's Bitmaps folder, in the 16 and 32 sizes.
  for (long n = 1; n <= 2; ++n) {
    const auto button = bar->Button(n);
    const auto& [caption, tip, help] = buttons[n - 1];
    EXPECT_EQ(button->Caption(), caption);
    EXPECT_EQ(button->ScreenTip(), tip);
    EXPECT_EQ(button->HelpString(), help);
    EXPECT_TRUE(button->Visible());
    const std::wstring number = std::to_wstring(n);
    EXPECT_EQ(button->SmallBitmap(),
              platform::file::path_to_text(folder_ / "Bitmaps") + L"/QMEsprit16-" + number + L".bmp");
    EXPECT_EQ(button->LargeBitmap(),
              platform::file::path_to_text(folder_ / "Bitmaps") + L"/QMEsprit32-" + number + L".bmp");
  }
  EXPECT_TRUE(boxes_.requests().empty());

  // The three commands run by their captions: the menu entry and the buttons' screen tips.
  host_.run_command(L"Tool from Quillmark");
  host_.run_command(L"ToolList -> Quillmark");
  host_.run_command(L"QMEsprit");
  // The menu's "QMEsprit" command reaches no handler; it hides the visible toolbar instead.
  EXPECT_EQ(commands_handled(), (handler_log{L"ImportTools", L"ExportToolList"}));
  EXPECT_FALSE(bar->Visible());
}

TEST_F(ConnectTest, UnsetVariablesAtConnectionAreShownAndLeaveEmptyPlaces) {
  // An unset variable and an empty one are both reported as not set, and the loader gets
  // "QMxTShape" alone and an empty directory.
  env::unset_variable(std::wstring_view(L"QMEspritInstallPath"));
  env::set_variable(std::wstring_view(L"QMEspritUserModelsPath"), std::wstring_view(L""));
  connect();
  EXPECT_EQ(testing::texts_of(boxes_),
            (std::vector<std::wstring>{L"Enviorementvariable :QMEspritInstallPath not set!",
                                       L"Enviorementvariable :QMEspritUserModelsPath not set!"}));
  const auto calls = loader_calls();
  EXPECT_EQ(calls.at(1), L"ShapeCreationProgram(QMxTShape)");
  EXPECT_EQ(calls.at(2), L"TransferDirectory()");
  EXPECT_TRUE(toolbar()) << "the connection goes on";
}

TEST_F(ConnectTest, WithoutTheShapeLoaderTheConnectionFailsAndSetsUpNothing) {
  platform::com::unregister_server(QM_SHAPE_LOADER_STANDIN);
  // Connecting fails with class-not-registered and installs neither menu entry nor toolbar, so the
  // host rejects "QMEsprit" with E_INVALIDARG.
  EXPECT_EQ(error_of([&] { connect(); }), platform::REGDB_E_CLASSNOTREG);
  EXPECT_EQ(add_ins_menu(), std::vector<std::wstring>{L"Add-In Manager"});
  EXPECT_FALSE(toolbar());
  host_.new_document();
  EXPECT_EQ(error_of([&] { host_.run_command(L"QMEsprit"); }), platform::E_INVALIDARG);
  // Also keeps the fixture's destructor from shutting down an add-in that never connected.
  addin_.reset();  // the host drops an add-in whose connection failed
}

TEST_F(ConnectTest, ConnectionRemovesWhatAnEarlierRunLeftBehind) {
  const auto menu = ui::find_add_in_menu(*host_.application());
  // An entry, a separator and a toolbar with a stale button are present before connecting.
  // Afterwards there is exactly one of each and the toolbar holds only the add-in's two buttons.
  menu->Add(host::menu_command, L"QMEsprit", 0, 1);
  menu->Add(host::menu_separator, L"", 0, 2);
  host_.application()->Toolbars()->Add(L"QMEsprit")->AddButton(host::button_command, L"stale", 0, 0);
  connect();
  EXPECT_EQ(add_ins_menu(), (std::vector<std::wstring>{L"QMEsprit", L"----", L"Add-In Manager"}));
  EXPECT_EQ(toolbar()->Count(), 2);
  EXPECT_EQ(toolbar()->Button(1)->Caption(), L"QMEsprit1");
}

TEST_F(ConnectTest, ALeadingSeparatorGoesAndALeadingCommandStays) {
  const auto menu = ui::find_add_in_menu(*host_.application());
  menu->Add(host::menu_separator, L"", 0, 1);
  // The separator added first is gone after connecting, and shutting down removes both the
  // add-in's entry and its separator.
  connect();
  EXPECT_EQ(add_ins_menu(), (std::vector<std::wstring>{L"QMEsprit", L"----", L"Add-In Manager"}));
  shut_down();
  EXPECT_EQ(add_ins_menu(), std::vector<std::wstring>{L"Add-In Manager"});
}

TEST_F(ConnectTest, CommandStatesNeedADocumentForCommandsOneAndTwo) {
  connect();
  // No document: the toolbar command runs, the other two are disabled and never reach a handler.
  host_.run_command(L"QMEsprit");
  EXPECT_EQ(error_of([&] { host_.run_command(L"Tool from Quillmark"); }), platform::E_INVALIDARG);
  EXPECT_EQ(error_of([&] { host_.run_command(L"ToolList -> Quillmark"); }), platform::E_INVALIDARG);
  // Even the rejected commands ask for their state first, which applies the pending update each
  // time.
  EXPECT_EQ(take_handled(),
            (handler_log{L"ApplyPendingToolUpdate", L"ApplyPendingToolUpdate", L"ApplyPendingToolUpdate"}))
      << "every command-state call applies the pending tool update first";

  host_.new_document();
  // With a document, user numbers 0, 1 and 2 are all enabled.
  for (long user_number : {0, 1, 2}) {
    bool enabled = false;
    addin_->OnCommandUI(addin_->cookie(), user_number, enabled, false);
    EXPECT_TRUE(enabled) << user_number;
  }
  host_.close_document();
  // Starts true, so the false at 568 shows the add-in clearing it; number 0 stays enabled without
  // a document, as the toolbar command did above.
  bool enabled = true;
  addin_->OnCommandUI(addin_->cookie(), 0, enabled, false);
  EXPECT_TRUE(enabled);
  addin_->OnCommandUI(addin_->cookie(), 2, enabled, false);
  EXPECT_FALSE(enabled);
}

TEST_F(ConnectTest, AnotherAddInsCookieChangesNothing) {
  host_.new_document();
  connect();
  take_handled();
  // Any cookie other than the add-in's own is ignored by OnCommand, so the toolbar stays visible.
  const long other = addin_->cookie() + 100;
  addin_->OnCommand(other, 1);
  addin_->OnCommand(other, 0);
  EXPECT_TRUE(toolbar()->Visible());
  host_.close_document();
  bool enabled = true;
  addin_->OnCommandUI(other, 1, enabled, false);
  EXPECT_TRUE(enabled) << "left as the host gave it";
  EXPECT_EQ(take_handled(), handler_log{L"ApplyPendingToolUpdate"}) << "the pending update runs whatever the cookie";
}

TEST_F(ConnectTest, TheToolbarCommandTwiceLeavesTheToolbarAsItWas) {
  connect();
  host_.run_command(L"QMEsprit");
  EXPECT_FALSE(toolbar()->Visible());
  host_.run_command(L"QMEsprit");
  EXPECT_TRUE(toolbar()->Visible());
}

TEST_F(ConnectTest, AfterEveryCommandTheDocumentIsReleased) {
  host_.new_document();
  connect();
  // Although number 3 matches no command, the add-in releases the bound document afterwards, so
  // closing it reaches neither add-in nor loader.
  addin_->OnCommand(addin_->cookie(), 3);  // runs nothing
  EXPECT_TRUE(commands_handled().empty());
  loader_->clear_calls();
  host_.close_document();
  EXPECT_EQ(loader_calls(), std::vector<std::wstring>{}) << "no close event reaches the add-in after a command";

  // A new document binds it again, and its close is heard.
  host_.new_document();
  // The host's new-document event binds the document again: the shape cache is cleared and shapes
  // are loaded.
  EXPECT_EQ(loader_calls(),
            (std::vector<std::wstring>{L"ToolGeometries.RemoveAll", L"LoadEspritToolShapes(0, messages)"}));
  host_.close_document();
  EXPECT_EQ(loader_calls(), std::vector<std::wstring>{L"ToolGeometries.RemoveAll"});
}

TEST_F(ConnectTest, AFailingCommandLeavesNeitherBindingNorBusyFlag) {
  host_.new_document();
  connect();
  // Assigned after connecting; it takes effect because the handlers hold a reference to import_.
  import_ = [](module_state& state) {
    state.ImportBusy = true;
    throw platform::_com_error(platform::E_FAIL, std::wstring(L"test"), std::wstring(L"The import failed."));
  };
  host_.run_command(L"Tool from Quillmark");
  const auto failures = host_.event_failures();
  ASSERT_EQ(failures.size(), 1u) << "the failure goes back to the host";
  EXPECT_NE(failures[0].find(L"The import failed."), std::wstring::npos);
  // The busy flag is cleared even though the import threw after setting it.
  EXPECT_FALSE(addin_->state().ImportBusy);
  loader_->clear_calls();
  host_.close_document();
  EXPECT_EQ(loader_calls(), std::vector<std::wstring>{}) << "the document was released as well";

  // A command that ends normally clears the flag too.
  host_.new_document();
  import_ = [](module_state& state) { state.ImportBusy = true; };
  host_.run_command(L"Tool from Quillmark");
  EXPECT_FALSE(addin_->state().ImportBusy);
}

TEST_F(ConnectTest, TheBoundDocumentsToolAndSimulationEventsReachTheHandlers) {
  connect();
  // Without a document only the setup calls were made.
  EXPECT_EQ(loader_calls(), loader_set_up) << "no document: nothing bound";
  host_.new_document(host::unit_metric, host::machine_lathe);
  EXPECT_EQ(loader_calls(),
            (std::vector<std::wstring>{L"ToolGeometries.RemoveAll", L"LoadEspritToolShapes(0, messages)"}));
  const auto tool = host_.add_tool(155, L"End mill #17");
  tool->ToolID(L"End mill #18");
  host_.run_simulation();
  host_.document()->Tools()->Remove(_variant_t(L"End mill #18"));
  // The ID change reports the new ID, and the removal reports the tool's ID at that time.
  EXPECT_EQ(take_handled(),
            (handler_log{L"ToolModified End mill #18", L"SimulationBegan", L"ToolDeleted End mill #18"}));

  // Reopened, the document is bound again and its stored shapes reloaded.
  host_.add_tool(155, L"Drill #5");
  host_.save_and_reopen();
  // Two cache clears come from closing the saved document and opening it again, then the stored
  // shapes are loaded.
  EXPECT_EQ(loader_calls(), (std::vector<std::wstring>{L"ToolGeometries.RemoveAll", L"ToolGeometries.RemoveAll",
                                                       L"LoadEspritToolShapes(1, messages)"}))
      << "the close drops the cache, the open drops and reloads it";
  host_.document()->Tools()->Item(_variant_t(L"Drill #5"))->Number(9);
  EXPECT_EQ(take_handled(), handler_log{L"ToolModified Drill #5"});
  EXPECT_TRUE(host_.event_failures().empty());
}

TEST_F(ConnectTest, PublicMethods) {
  host_.new_document();
  host_.add_tool(155, L"End mill #1");
  connect();
  loader_->clear_calls();
  // RefreshQuillmarkShapes forwards to the loader's GetQuillmarkShapes and returns whatever count
  // the loader gives.
  loader_->set_shapes_result(2);
  EXPECT_EQ(addin_->RefreshQuillmarkShapes(host_.document()), 2);
  EXPECT_EQ(loader_calls(), std::vector<std::wstring>{L"GetQuillmarkShapes(1, messages)"});
  loader_->set_shapes_result(1);
  // Late binding through _Connect's IDispatch reaches the same methods by name as the direct
  // calls.
  const com_ptr<platform::com::IDispatch> late = addin_.query<_Connect>();
  EXPECT_EQ(
      platform::com::invoke(late.get(), L"RefreshQuillmarkShapes", {platform::com::object_variant(host_.document())}),
      _variant_t::of_i4(1));
  EXPECT_EQ(addin_->PI(), std::numbers::pi);
  EXPECT_EQ(platform::com::invoke(late.get(), L"pi"), _variant_t(std::numbers::pi));
  EXPECT_EQ(addin_->GetAppTextFile(), platform::file::path_to_text(folder_ / "QMEspritEng.txt"));
  // With the host's language set to 4, the text file changes from QMEspritEng.txt to
  // QMEspritGer.txt.
  host_.set_language(4);
  EXPECT_EQ(platform::com::invoke(late.get(), L"GetAppTextFile"),
            _variant_t(platform::file::path_to_text(folder_ / "QMEspritGer.txt")));
}

TEST_F(ConnectTest, ShutdownTakesEverythingDownAndTheLaterCleanUpsKeepThePosition) {
  host_.new_document();
  connect();
  const auto bar = toolbar();
  bar->DockingPosition(2);
  bar->Left(300);
  bar->Top(40);
  loader_->clear_calls();

  std::vector<_variant_t> custom;
  addin_->OnBeginShutdown(custom);
  // OnBeginShutdown clears the loader's application, drops the loader, removes menu entry and
  // toolbar, and saves the toolbar's left, top and docking values.
  EXPECT_EQ(loader_calls(), std::vector<std::wstring>{L"EspritApplication(nothing)"});
  EXPECT_FALSE(addin_->state().ShapeLoader);
  EXPECT_EQ(add_ins_menu(), std::vector<std::wstring>{L"Add-In Manager"});
  EXPECT_FALSE(toolbar());
  EXPECT_EQ(saved(L"tbLeft"), L"300");
  EXPECT_EQ(saved(L"tbTop"), L"40");
  EXPECT_EQ(saved(L"tbPosition"), L"2");

  // The disconnection and the release find everything released and change nothing.
  Registry::SaveValue(1, mToolBar::toolbar_key(L"QMEsprit"), L"tbLeft", L"301");
  addin_->OnDisconnection(host::ext_dm_HostShutdown, custom);
  // Once the loader is gone, a second OnBeginShutdown raises object_not_set back to the caller.
  EXPECT_EQ(error_of([&] { addin_->OnBeginShutdown(custom); }),
            platform::run_time_error_hresult(platform::run_time_error::object_not_set))
      << "a second shutdown finds the loader gone and tells the host";
  addin_.reset();
  EXPECT_EQ(saved(L"tbLeft"), L"301");
  EXPECT_EQ(loader_calls(), std::vector<std::wstring>{});
  EXPECT_TRUE(host_.event_failures().empty());
  host_.close_document();
  EXPECT_TRUE(host_.event_failures().empty()) << "the shutdown released the document";
}

TEST_F(ConnectTest, ADisconnectionAloneKeepsTheDocumentBound) {
  host_.new_document();
  connect();
  std::vector<_variant_t> custom;
  // A user-closed disconnection releases the loader and removes menu and toolbar, but the document
  // stays bound.
  addin_->OnDisconnection(host::ext_dm_UserClosed, custom);
  EXPECT_EQ(loader_calls().back(), L"EspritApplication(nothing)");
  EXPECT_FALSE(toolbar());
  EXPECT_EQ(add_ins_menu(), std::vector<std::wstring>{L"Add-In Manager"});
  // Its close event still arrives, and fails on the released loader, as the host is told.
  host_.close_document();
  EXPECT_EQ(host_.event_failures().size(), 1u);
  addin_.reset();
}

TEST_F(ConnectTest, TheSavedToolbarPositionIsRestoredAtTheNextConnection) {
  connect();
  toolbar()->DockingPosition(1);
  toolbar()->Left(120);
  toolbar()->Top(40);
  // A fresh add-in object is built by the second connect, so only the saved values carry the
  // position across.
  shut_down();
  connect();
  const auto bar = toolbar();
  EXPECT_EQ(bar->DockingPosition(), 1);
  EXPECT_EQ(bar->Left(), 120);
  EXPECT_EQ(bar->Top(), 50) << "docked at the top, the toolbar comes back 10 lower";
  EXPECT_TRUE(bar->Visible());
}

}  // namespace
}  // namespace addin
