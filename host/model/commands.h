#pragma once
// The add-in object with its command registrations, the menus and the toolbars.
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "host/interfaces/commands.h"
#include "host/model/errors.h"
#include "platform/com/collection.h"
#include "platform/com/object.h"

namespace host::model {

struct command_registration {
  long cookie;
  long user_number;
  std::wstring name;
  long id;
};

class add_in_object final : public platform::com::object<add_in_object, IAddIn> {
 public:
  explicit add_in_object(std::shared_ptr<failure_log> log) : log_(std::move(log)) {}

  cookie Advise(IAddInEvents* sink) override { return events_.advise(sink); }
  void Unadvise(cookie which) override { events_.unadvise(which); }
  long GetCookie() override;
  long AddCommand(long cookie, long user_number, const std::wstring& name) override;

  const command_registration* find(long command_id) const;
  // Asks the command's add-in whether it is enabled, then runs it when it is; false when not.
  bool run(const command_registration& command);

 private:
  platform::com::event_source<IAddInEvents> events_;
  std::set<long> cookies_;
  long next_cookie_ = 1;
  long next_id_ = 1001;
  std::vector<command_registration> commands_;
  std::shared_ptr<failure_log> log_;
};

class menu;

class menu_item final : public platform::com::object<menu_item, IMenuItem> {
 public:
  menu_item(long kind, std::wstring caption, long command_id, com_ptr<menu> submenu = {});
  std::wstring Caption() override { return caption_; }
  long Kind() override { return kind_; }
  long CommandId() override { return command_id_; }
  com_ptr<IMenu> SubMenu() override;
  static std::span<const platform::com::dispatch_member<menu_item>> late_bound_members();

 private:
  long kind_;
  std::wstring caption_;
  long command_id_;
  com_ptr<menu> submenu_;
};

class menu final : public platform::com::object<menu, IMenu> {
 public:
  explicit menu(std::wstring caption);
  std::wstring Caption() override { return caption_; }
  long Count() override { return static_cast<long>(entries.count()); }
  com_ptr<IMenuItem> Item(const _variant_t& index) override { return entries.item(index); }
  com_ptr<IMenuItem> Add(long kind, const std::wstring& caption, long command_id, long position) override;
  void Remove(const _variant_t& index) override { entries.remove(index); }
  static std::span<const platform::com::dispatch_member<menu>> late_bound_members();

  platform::com::item_list<IMenuItem> entries;

 private:
  std::wstring caption_;
};

class menu_bar final : public platform::com::object<menu_bar, IMenuBar> {
 public:
  // The host's menus, with the "Add-Ins" submenu at Tools, entry 17.
  menu_bar();
  long Count() override { return static_cast<long>(menus.count()); }
  com_ptr<IMenu> Item(const _variant_t& index) override { return menus.item(index); }
  static std::span<const platform::com::dispatch_member<menu_bar>> late_bound_members();

  platform::com::item_list<IMenu> menus;
};

class toolbar_button final : public platform::com::object<toolbar_button, IToolbarButton> {
 public:
  toolbar_button(long kind, std::wstring caption, long command_id)
      : kind_(kind), caption_(std::move(caption)), command_id_(command_id) {}
  std::wstring Caption() override { return caption_; }
  long Kind() override { return kind_; }
  long CommandId() override { return command_id_; }
  bool Visible() override { return visible_; }
  void Visible(bool visible) override { visible_ = visible; }
  std::wstring ScreenTip() override { return screen_tip_; }
  void ScreenTip(const std::wstring& text) override { screen_tip_ = text; }
  std::wstring HelpString() override { return help_string_; }
  void HelpString(const std::wstring& text) override { help_string_ = text; }
  void SetBitmaps(const std::wstring& small_file, const std::wstring& large_file) override;
  std::wstring SmallBitmap() override { return small_bitmap_; }
  std::wstring LargeBitmap() override { return large_bitmap_; }

 private:
  long kind_;
  std::wstring caption_;
  long command_id_;
  bool visible_ = false;
  std::wstring screen_tip_, help_string_, small_bitmap_, large_bitmap_;
};

class toolbar final : public platform::com::object<toolbar, IToolbar> {
 public:
  explicit toolbar(std::wstring name) : name_(std::move(name)) {}
  std::wstring Name() override { return name_; }
  long Count() override { return static_cast<long>(buttons.count()); }
  com_ptr<IToolbarButton> Button(long position) override { return buttons.item(_variant_t(position)); }
  com_ptr<IToolbarButton> AddButton(long kind, const std::wstring& caption, long command_id, long position) override;
  bool Visible() override { return visible_; }
  void Visible(bool visible) override { visible_ = visible; }
  long Left() override { return left_; }
  void Left(long left) override { left_ = left; }
  long Top() override { return top_; }
  void Top(long top) override { top_ = top; }
  long DockingPosition() override { return docking_; }
  void DockingPosition(long position) override;

  platform::com::item_list<IToolbarButton> buttons;

 private:
  std::wstring name_;
  bool visible_ = true;
  long left_ = 0, top_ = 0, docking_ = 0;
};

class toolbars final : public platform::com::object<toolbars, IToolbars> {
 public:
  // The host's own toolbar, "Standard".
  toolbars();
  long Count() override { return static_cast<long>(list.count()); }
  com_ptr<IToolbar> Item(const _variant_t& index) override { return list.item(index); }
  com_ptr<IToolbar> Add(const std::wstring& name) override;
  void Remove(const _variant_t& index) override { list.remove(index); }

  platform::com::item_list<IToolbar> list;
};

}  // namespace host::model
