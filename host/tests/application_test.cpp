// The application: document events, commands of add-ins, menus and toolbars, add-in connection.
#include <gtest/gtest.h>

#include "host/control/host_control.h"
#include "host/interfaces/addin_registration.h"
#include "host/interfaces/class_ids.h"
#include "host/testing/host_fixture.h"
#include "host/tests/host_test_support.h"
#include "platform/com/activation.h"
#include "platform/file/path_text.h"

namespace host {
namespace {

using testing::error_of;

// Writes every application and document event into one ordered log, so a test can compare the
// whole sequence at once. BeforeCommandRun adds the caption, the command id and the user value.
struct application_log : IApplicationEvents, IDocumentEvents {
  void AfterNewDocumentOpen() override { log.push_back(L"new"); }
  void AfterTemplateOpen(const std::wstring& file) override { log.push_back(L"template " + file); }
  void AfterDocumentOpen(const std::wstring& file) override { log.push_back(L"open " + file); }
  void AfterDocumentClose() override { log.push_back(L"closed"); }
  void BeforeDocumentClose() override { log.push_back(L"closing"); }
  void BeforeCommandRun(long id, long user, const std::wstring& caption) override {
    log.push_back(L"before " + caption + L" " + std::to_wstring(id) + L" " + std::to_wstring(user));
  }
  std::vector<std::wstring> log;
};

TEST(Application, DocumentEventsFollowNewOpenAndClose) {
  testing::host_fixture host;
  application_log events;
  const cookie c = host.application()->Advise(&events);
  const auto first = host.new_document();
  // Only the first document gets this sink for document events, so "closing" appears once in the
  // expected log, just before the first "closed".
  first->Advise(&events);
  const auto file = host.folder() / "a.json";
  host.save_document(file);
  const auto second = host.open_document(file);
  EXPECT_EQ(second->Name(), L"a.json");
  // Opening a template gives an untitled document, unlike open_document, which names it after the
  // file.
  const auto third = platform::com::com_cast<IHostApplication>(host.application())->open_template(file);
  EXPECT_EQ(third->Name(), L"Untitled");
  host.close_document();
  // Unadvised only after close_document, so the last "closed" still reaches the log.
  host.application()->Unadvise(c);
  EXPECT_EQ(events.log,
            (std::vector<std::wstring>{L"new", L"closing", L"closed", L"open " + platform::file::path_to_text(file),
                                       L"closed", L"template " + platform::file::path_to_text(file), L"closed"}));
  EXPECT_FALSE(host.document());
}

// The instance made through CLSID_Application is the fixture's own. Its default version is 17, and
// the fixture's setters show through this second reference.
TEST(Application, TheGlobalApplicationIsTheRunningOne) {
  testing::host_fixture host;
  const auto global = platform::com::create_instance<IApplication>(CLSID_Application);
  EXPECT_TRUE(platform::com::same_object(global, host.application()));
  EXPECT_EQ(global->Version(), 17);
  host.set_version(15);
  host.set_language(4);
  EXPECT_EQ(global->Version(), 15);
  EXPECT_EQ(global->Language(), 4);
}

struct command_sink : IAddInEvents {
  void OnCommand(long cookie, long user) override {
    log.push_back(std::to_wstring(cookie) + L":" + std::to_wstring(user));
  }
  // Turns off any command whose user value is 2, which is the button's command in the test below.
  void OnCommandUI(long, long user, bool& enabled, bool) override { enabled = user != 2; }
  std::vector<std::wstring> log;
};

TEST(Application, CommandsRunFromMenuEntriesAndToolbarButtons) {
  testing::host_fixture host;
  host.new_document();
  const auto add_in = host.application()->AddIn();
  command_sink sink;
  const cookie sink_cookie = add_in->Advise(&sink);
  const long add_in_cookie = add_in->GetCookie();
  // GetCookie hands out a new value on each call. add_in_cookie is the first one, and it is what
  // OnCommand reports.
  EXPECT_NE(add_in->GetCookie(), add_in_cookie) << "every add-in gets a cookie of its own";
  const long first = add_in->AddCommand(add_in_cookie, 1, L"QMEsprit");
  const long second = add_in->AddCommand(add_in_cookie, 2, L"QMEsprit");
  // Adding the same user value again returns the id it already has, and a cookie the host never
  // issued is refused.
  EXPECT_EQ(add_in->AddCommand(add_in_cookie, 1, L"QMEsprit"), first);
  EXPECT_EQ(error_of([&] { add_in->AddCommand(999, 1, L"x"); }), platform::E_INVALIDARG);
  // The Add-Ins submenu, reached late-bound: menu bar.Item(3).Item(17).SubMenu.
  const _variant_t tools_menu = platform::com::invoke(host.application()->MenuBar().get(), L"Item", {_variant_t(3)});
  const auto add_ins = platform::com::variant_object<IMenu>(
      platform::com::invoke(platform::com::invoke(tools_menu, L"Item", {_variant_t(17)}), L"SubMenu"));
  add_ins->Add(menu_separator, L"", 0, 1);
  add_ins->Add(menu_command, L"QMEsprit", first, 1);
  // Both entries went in at position 1: the command is now first, the separator second, and the
  // host's own "Add-In Manager" has moved to third.
  EXPECT_EQ(add_ins->Item(1)->CommandId(), first);
  EXPECT_EQ(add_ins->Item(2)->Kind(), menu_separator);
  EXPECT_EQ(add_ins->Item(3)->Caption(), L"Add-In Manager");
  const auto bar = host.application()->Toolbars()->Add(L"QMEsprit");
  bar->AddButton(button_command, L"QMEsprit2", second, 0)->ScreenTip(L"ToolList -> Quillmark");
  // Toolbar names are compared without regard to case, so this counts as a duplicate.
  EXPECT_EQ(error_of([&] { host.application()->Toolbars()->Add(L"qmesprit"); }), platform::E_INVALIDARG);

  application_log before;
  const cookie before_cookie = host.application()->Advise(&before);
  // A lower-case caption still finds the menu entry. The next call reaches the button by its
  // screen tip. BeforeCommandRun fires for it even though the disabled command never reaches
  // OnCommand.
  host.run_command(L"qmesprit");
  EXPECT_EQ(error_of([&] { host.run_command(L"ToolList -> Quillmark"); }), platform::E_INVALIDARG)
      << "the add-in disables its command 2";
  std::wstring why;
  // An unknown caption raises no BeforeCommandRun, and its error text names the caption.
  EXPECT_EQ(error_of([&] { host.run_command(L"No such command"); }, &why), platform::E_INVALIDARG);
  EXPECT_NE(why.find(L"No such command"), std::wstring::npos);
  host.run_command(L"Add-In Manager");  // one of the host's own: runs nothing of the add-in
  host.application()->Unadvise(before_cookie);
  add_in->Unadvise(sink_cookie);
  EXPECT_EQ(sink.log, (std::vector<std::wstring>{std::to_wstring(add_in_cookie) + L":1"}));
  // Add-In Manager is the host's command 40 with user 0.
  EXPECT_EQ(before.log, (std::vector<std::wstring>{L"before qmesprit " + std::to_wstring(first) + L" 1",
                                                   L"before ToolList -> Quillmark " + std::to_wstring(second) + L" 2",
                                                   L"before Add-In Manager 40 0"}));
}

TEST(Application, ToolbarsKeepTheirPlaceAndButtonsTheirBitmaps) {
  testing::host_fixture host;
  const auto bar = host.application()->Toolbars()->Add(L"QMEsprit");
  bar->DockingPosition(2);
  bar->Left(120);
  bar->Top(-3);
  // A docking position of 5 is refused, and the value from before the failed call stays.
  EXPECT_EQ(error_of([&] { bar->DockingPosition(5); }), platform::E_INVALIDARG);
  EXPECT_EQ(bar->DockingPosition(), 2);
  const auto button = bar->AddButton(button_command, L"B", 1001, 0);
  const auto small = host.folder() / "QMEsprit16-1.bmp";
  // Any existing file will do, since only its presence is checked here.
  testing::write_file(small, "BM");
  EXPECT_EQ(error_of([&] {
              button->SetBitmaps(platform::file::path_to_text(small),
                                 platform::file::path_to_text(host.folder() / "missing.bmp"));
            }),
            platform::hresult_from_win32(platform::win32::file_not_found));
  // One missing file fails the whole SetBitmaps call, so neither bitmap is kept.
  EXPECT_EQ(button->SmallBitmap(), L"");
  button->SetBitmaps(platform::file::path_to_text(small), platform::file::path_to_text(small));
  EXPECT_EQ(button->LargeBitmap(), platform::file::path_to_text(small));
  host.application()->Toolbars()->Remove(L"qmesprit");
  EXPECT_EQ(error_of([&] { host.application()->Toolbars()->Item(L"QMEsprit"); }), platform::DISP_E_BADINDEX);
}

TEST(Application, OnlyAddInsRegisteredToLoadAreConnectedAndFailuresAreReported) {
  testing::host_fixture host;
  EXPECT_TRUE(host.connect_add_ins().empty());
  ASSERT_EQ(register_addin(L"QMHostTest.Missing", L"Not installed"), 0u);
  // The false argument registers this add-in without marking it to load, so connect_add_ins never
  // attempts it and the report has one line.
  ASSERT_EQ(register_addin(L"QMHostTest.Dormant", L"Registered only", false), 0u);
  const auto report = host.connect_add_ins();
  ASSERT_EQ(report.size(), 1u);
  EXPECT_EQ(report[0].rfind(L"QMHostTest.Missing: Class not registered", 0), 0u) << report[0];
  ASSERT_EQ(unregister_addin(L"QMHostTest.Missing"), 0u);
  // Once the missing one is unregistered, only the dormant add-in is left, so nothing is connected
  // or reported.
  EXPECT_TRUE(host.connect_add_ins().empty());
}

}  // namespace
}  // namespace host
