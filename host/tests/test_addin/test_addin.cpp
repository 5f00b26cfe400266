// A small add-in for the host's tests: it reaches the host only through the registry and the
// interfaces, as the real add-in does. When connected it registers one command, puts it into the
// "Add-Ins" submenu (found late-bound, as add-ins find it) and onto a toolbar of its own, and
// listens to the tool events of the active document. The command makes a tool, adds it, renames
// it, and writes what it saw of the tool events into the document's custom property "TestEvents".
#include <string>

#include "host/interfaces/addin_registration.h"
#include "host/interfaces/application.h"
#include "host/interfaces/class_ids.h"
#include "host/interfaces/extensibility.h"
#include "host/interfaces/knowledge_base.h"
#include "platform/com/activation.h"
#include "platform/com/server.h"

namespace {

using namespace host;
using platform::com::event_binding;
using platform::com::invoke;

constexpr CLSID test_addin_clsid = platform::com::guid("{26290909-9DE9-4D27-9D17-39B618E3E175}");
constexpr long make_tool_command = 1;
constexpr wchar_t add_in_name[] = L"QMHostTest";

class test_addin final : public platform::com::object<test_addin, IDTExtensibility2>,
                         private IAddInEvents,
                         private IApplicationEvents,
                         private IToolsEvents {
 public:
  test_addin()
      : add_in_(static_cast<IAddInEvents*>(this)),
        application_(static_cast<IApplicationEvents*>(this)),
        tools_(static_cast<IToolsEvents*>(this)) {}

  void OnConnection(const com_ptr<IDispatch>& application, long, const com_ptr<IDispatch>&,
                    std::vector<_variant_t>&) override {
    const auto app = platform::com::com_cast<IApplication>(application);
    application_.bind(app);
    add_in_.bind(app->AddIn());
    cookie_ = add_in_->GetCookie();
    const long command_id = add_in_->AddCommand(cookie_, make_tool_command, add_in_name);
    // menu bar.Item(3).Item(17).SubMenu, late-bound as add-ins reach it
    const _variant_t tools_menu = invoke(app->MenuBar().get(), L"Item", {_variant_t(3)});
    menu_ = platform::com::variant_object<IMenu>(invoke(invoke(tools_menu, L"Item", {_variant_t(17)}), L"SubMenu"));
    menu_->Add(menu_command, add_in_name, command_id, 1);
    const auto bar = app->Toolbars()->Add(add_in_name);
    const auto button = bar->AddButton(button_command, L"QMHostTest1", command_id, 0);
    button->ScreenTip(L"Make test tool");
    button->Visible(true);
    bind_document(app->ActiveDocument());
  }

  void OnDisconnection(long, std::vector<_variant_t>&) override {
    if (menu_) menu_->Remove(_variant_t(add_in_name));
    if (application_) application_->Toolbars()->Remove(_variant_t(add_in_name));
    menu_.reset();
    tools_.unbind();
    add_in_.unbind();
    application_.unbind();
  }
  void OnAddInsUpdate(std::vector<_variant_t>&) override {}
  void OnStartupComplete(std::vector<_variant_t>&) override {}
  void OnBeginShutdown(std::vector<_variant_t>&) override {}

 private:
  void bind_document(const com_ptr<IDocument>& document) { tools_.bind(document ? document->Tools() : nullptr); }

  // IApplicationEvents
  void AfterNewDocumentOpen() override { bind_document(application_->ActiveDocument()); }
  void AfterDocumentOpen(const std::wstring&) override { bind_document(application_->ActiveDocument()); }
  void AfterDocumentClose() override { tools_.unbind(); }

  // IAddInEvents
  void OnCommandUI(long cookie, long, bool& enabled, bool) override {
    if (cookie == cookie_) enabled = static_cast<bool>(application_->ActiveDocument());
  }
  void OnCommand(long cookie, long user_number) override {
    if (cookie != cookie_ || user_number != make_tool_command) return;
    const auto document = application_->ActiveDocument();
    const auto factory = platform::com::create_instance<IToolFactory>(CLSID_ToolFactory);
    const auto tool = factory->CreateTool(155, document->UnitCode());
    tool->ToolID(L"Test tool #1");
    tool->Number(7);
    invoke(document->Tools().get(), L"Add", {platform::com::object_variant(tool)});
    tool->ToolID(L"Test tool #2");
    auto properties = document->CustomProperties();
    try {
      properties->Remove(_variant_t(L"TestEvents"));
    } catch (const platform::_com_error&) {
      // Not there yet.
    }
    properties->Add(L"TestEvents", L"TestEvents", property_text, _variant_t(seen_));
    StandardRecord standard{L"Test standard", L""};
    platform::com::create_instance<IKnowledgeBase>(CLSID_KnowledgeBase)->AddStandard(standard);
  }

  // IToolsEvents
  void OnCreate(const com_ptr<ITool>& tool) override { note(L"OnCreate " + tool->ToolID()); }
  void OnDelete(const com_ptr<ITool>& tool) override { note(L"OnDelete " + tool->ToolID()); }
  void OnModify(const std::wstring& old_id, long code, const com_ptr<ITool>& tool) override {
    if (code == change_tool_id) note(L"OnModify " + old_id + L" -> " + tool->ToolID());
  }
  void note(const std::wstring& event) { seen_ += (seen_.empty() ? L"" : L"; ") + event; }

  event_binding<IAddIn, IAddInEvents> add_in_;
  event_binding<IApplication, IApplicationEvents> application_;
  event_binding<ITools, IToolsEvents> tools_;
  com_ptr<IMenu> menu_;
  long cookie_ = 0;
  std::wstring seen_;
};

}  // namespace

QM_COM_SERVER(platform::com::server_class::of<test_addin>(L"QMHostTest.Connect", test_addin_clsid, L"Host test add-in",
                                                          host::addin_registration_hook))
