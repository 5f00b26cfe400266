#include "host/model/commands.h"
#include "platform/file/path_text.h"

#include <array>
#include <filesystem>

namespace host::model {
namespace {

using platform::com::argument;
using platform::com::dispatch_member;
using platform::com::invoke_kind;
using platform::com::make_object;
using platform::com::object_variant;

// The host's own commands have ids below 1000; running them changes nothing here.
struct host_command {
  const wchar_t* caption;
  long id;
};

com_ptr<menu> host_menu(const wchar_t* caption, std::initializer_list<host_command> commands) {
  const auto made = make_object<menu>(caption);
  for (const auto& command : commands) made->Add(menu_command, command.caption, command.id, 0);
  return made;
}

// Inserting before a position counted from 1: 0 or beyond the last appends.
std::size_t insertion_place(long position, std::size_t count) {
  if (position < 1 || static_cast<std::size_t>(position) > count) return count;
  return static_cast<std::size_t>(position - 1);
}

}  // namespace

// --- add-in object -------------------------------------------------------------------------------

long add_in_object::GetCookie() {
  cookies_.insert(next_cookie_);
  return next_cookie_++;
}

long add_in_object::AddCommand(long cookie, long user_number, const std::wstring& name) {
  if (!cookies_.contains(cookie))
    fail(platform::E_INVALIDARG, L"Unknown add-in cookie " + std::to_wstring(cookie) + L".");
  for (const auto& command : commands_)
    if (command.cookie == cookie && command.user_number == user_number) return command.id;
  commands_.push_back({cookie, user_number, name, next_id_});
  return next_id_++;
}

const command_registration* add_in_object::find(long command_id) const {
  for (const auto& command : commands_)
    if (command.id == command_id) return &command;
  return nullptr;
}

bool add_in_object::run(const command_registration& command) {
  bool enabled = true;
  log_->add(L"OnCommandUI", events_.fire([&](IAddInEvents& sink) {
    sink.OnCommandUI(command.cookie, command.user_number, enabled, false);
  }));
  if (!enabled) return false;
  log_->add(L"OnCommand",
            events_.fire([&](IAddInEvents& sink) { sink.OnCommand(command.cookie, command.user_number); }));
  return true;
}

// --- menus ---------------------------------------------------------------------------------------

menu_item::menu_item(long kind, std::wstring caption, long command_id, com_ptr<menu> submenu)
    : kind_(kind), caption_(std::move(caption)), command_id_(command_id), submenu_(std::move(submenu)) {}

com_ptr<IMenu> menu_item::SubMenu() { return submenu_; }

std::span<const dispatch_member<menu_item>> menu_item::late_bound_members() {
  static constexpr std::array<dispatch_member<menu_item>, 1> members{{
      {L"SubMenu", invoke_kind::call, 0, 0,
       [](menu_item& m, int, std::span<const _variant_t>) { return object_variant(m.SubMenu()); }},
  }};
  return members;
}

menu::menu(std::wstring caption)
    : entries([](IMenuItem& item) { return item.Caption(); }), caption_(std::move(caption)) {}

com_ptr<IMenuItem> menu::Add(long kind, const std::wstring& caption, long command_id, long position) {
  if (kind != menu_separator && kind != menu_command)
    fail(platform::E_INVALIDARG, L"A menu entry added by a client is a command (1) or a separator (0).");
  com_ptr<IMenuItem> added = make_object<menu_item>(kind, caption, kind == menu_command ? command_id : 0);
  entries.insert(insertion_place(position, entries.count()), added);
  return added;
}

std::span<const dispatch_member<menu>> menu::late_bound_members() {
  static constexpr std::array<dispatch_member<menu>, 1> members{{
      {L"Item", invoke_kind::call, 1, 1,
       [](menu& m, int, std::span<const _variant_t> a) { return object_variant(m.Item(argument(a, 0))); }},
  }};
  return members;
}

menu_bar::menu_bar() : menus([](IMenu& m) { return m.Caption(); }) {
  menus.add(host_menu(L"File", {{L"New", 1}, {L"Open", 2}, {L"Save", 3}, {L"Close", 4}, {L"Exit", 5}}));
  menus.add(host_menu(L"Edit", {{L"Undo", 11}, {L"Redo", 12}, {L"Delete", 13}}));
  const auto tools = host_menu(L"Tools", {{L"Tool Manager", 21},
                                          {L"Technology", 22},
                                          {L"Knowledge Base", 23},
                                          {L"Operations", 24},
                                          {L"Feature Manager", 25},
                                          {L"Stock", 26},
                                          {L"Fixtures", 27},
                                          {L"Work Coordinates", 28},
                                          {L"Machine Setup", 29},
                                          {L"Post Processor", 30},
                                          {L"NC Code", 31},
                                          {L"Cycle Time", 32},
                                          {L"Measure", 33},
                                          {L"Layers", 34},
                                          {L"Options", 35},
                                          {L"Customize", 36}});
  const auto add_ins = host_menu(L"Add-Ins", {{L"Add-In Manager", 40}});
  tools->entries.add(make_object<menu_item>(menu_submenu, L"Add-Ins", 0, add_ins));
  menus.add(tools);
  menus.add(host_menu(L"Simulation", {{L"Simulate", 51}, {L"Stop", 52}}));
  menus.add(host_menu(L"Help", {{L"About", 61}}));
}

std::span<const dispatch_member<menu_bar>> menu_bar::late_bound_members() {
  static constexpr std::array<dispatch_member<menu_bar>, 1> members{{
      {L"Item", invoke_kind::call, 1, 1,
       [](menu_bar& m, int, std::span<const _variant_t> a) { return object_variant(m.Item(argument(a, 0))); }},
  }};
  return members;
}

// --- toolbars ------------------------------------------------------------------------------------

void toolbar_button::SetBitmaps(const std::wstring& small_file, const std::wstring& large_file) {
  for (const auto& file : {small_file, large_file}) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(platform::file::text_to_path(file), ignored))
      fail(platform::hresult_from_win32(platform::win32::file_not_found), L"The bitmap " + file + L" does not exist.");
  }
  small_bitmap_ = small_file;
  large_bitmap_ = large_file;
}

com_ptr<IToolbarButton> toolbar::AddButton(long kind, const std::wstring& caption, long command_id, long position) {
  if (kind != button_command) fail(platform::E_INVALIDARG, L"A toolbar button runs a command (kind 1).");
  com_ptr<IToolbarButton> added = make_object<toolbar_button>(kind, caption, command_id);
  buttons.insert(insertion_place(position, buttons.count()), added);
  return added;
}

void toolbar::DockingPosition(long position) {
  if (position < 0 || position > 4) fail(platform::E_INVALIDARG, L"Docking positions are 0 to 4.");
  docking_ = position;
}

toolbars::toolbars() : list([](IToolbar& t) { return t.Name(); }) { Add(L"Standard"); }

com_ptr<IToolbar> toolbars::Add(const std::wstring& name) {
  if (list.find_key(name)) fail(platform::E_INVALIDARG, L"A toolbar named " + name + L" exists already.");
  com_ptr<IToolbar> added = make_object<toolbar>(name);
  list.add(added);
  return added;
}

}  // namespace host::model
