#pragma once
// Commands, menus and toolbars. An add-in registers its commands with the add-in object
// (IAddIn::AddCommand), getting a command id for each, and puts those ids on menu entries and
// toolbar buttons. Running an entry or a button (camhost --command <caption>) first asks the
// command's add-in whether it is enabled (OnCommandUI) and then runs it (OnCommand); both events
// carry the add-in's cookie and the command's user number, so an add-in recognises its own.
#include "host/interfaces/common.h"

namespace host {

struct IAddInEvents {
  virtual ~IAddInEvents() = default;
  // Run the command the add-in registered with this cookie and user number.
  virtual void OnCommand(long cookie, long user_number) {}
  // Tell whether the command can run now; `enabled` comes in true.
  virtual void OnCommandUI(long cookie, long user_number, bool& enabled, bool checked) {}
};

struct IAddIn : IDispatch {
  QM_INTERFACE(IAddIn, IDispatch, "{5C916E60-26EB-4806-AFFC-5681E60158C5}");

  virtual cookie Advise(IAddInEvents* sink) = 0;
  virtual void Unadvise(cookie which) = 0;
  // A cookie of the caller's own: every call gives a new one (never 0).
  virtual long GetCookie() = 0;
  // Registers a command and gives its command id (from 1001 on; a cookie and user number
  // registered before give their id again). An unknown cookie fails with E_INVALIDARG.
  virtual long AddCommand(long cookie, long user_number, const std::wstring& name) = 0;
};

// --- Menus ---------------------------------------------------------------------------------------
// Entry kinds.
inline constexpr long menu_separator = 0;
inline constexpr long menu_command = 1;
inline constexpr long menu_submenu = 2;

struct IMenu;

struct IMenuItem : IDispatch {
  QM_INTERFACE(IMenuItem, IDispatch, "{EF68FC04-0794-49C7-8723-80CA155105D2}");
  virtual std::wstring Caption() = 0;
  virtual long Kind() = 0;
  virtual long CommandId() = 0;  // 0 for separators and submenus
  // The entry's submenu, or null. Late-bound: "SubMenu".
  virtual com_ptr<IMenu> SubMenu() = 0;
};

// A menu: its entries from 1. Late-bound: "Item".
struct IMenu : IDispatch {
  QM_INTERFACE(IMenu, IDispatch, "{1C760166-3903-4610-9114-354B379D0CD4}");
  virtual std::wstring Caption() = 0;
  virtual long Count() = 0;
  // By position or by caption (letter case ignored).
  virtual com_ptr<IMenuItem> Item(const _variant_t& index) = 0;
  // Inserts an entry of kind menu_command or menu_separator (another kind fails with
  // E_INVALIDARG) before `position` (from 1; beyond the last entry, or 0, appends).
  virtual com_ptr<IMenuItem> Add(long kind, const std::wstring& caption, long command_id, long position) = 0;
  // By position or by caption.
  virtual void Remove(const _variant_t& index) = 0;
};

// The menu bar: its menus from 1 ("File", "Edit", "Tools", "Simulation", "Help"). The third menu's
// 17th entry, "Add-Ins", has the submenu where add-ins put their entries (it starts with the host's
// "Add-In Manager"). The host's own entries run nothing here. Late-bound: "Item".
struct IMenuBar : IDispatch {
  QM_INTERFACE(IMenuBar, IDispatch, "{79528423-7A14-41E1-B87A-9D29AE902156}");
  virtual long Count() = 0;
  virtual com_ptr<IMenu> Item(const _variant_t& index) = 0;
};

// --- Toolbars ------------------------------------------------------------------------------------
// Button kinds.
inline constexpr long button_command = 1;

// A button starts hidden, without pictures, screen tip or help string.
struct IToolbarButton : IDispatch {
  QM_INTERFACE(IToolbarButton, IDispatch, "{123C8565-C81C-44C6-BA44-BC82809FB43D}");
  virtual std::wstring Caption() = 0;
  virtual long Kind() = 0;
  virtual long CommandId() = 0;
  virtual bool Visible() = 0;
  virtual void Visible(bool visible) = 0;
  virtual std::wstring ScreenTip() = 0;
  virtual void ScreenTip(const std::wstring& text) = 0;
  virtual std::wstring HelpString() = 0;
  virtual void HelpString(const std::wstring& text) = 0;
  // Gives the button its pictures from two bitmap files; a file that does not exist fails with
  // 0x80070002 and leaves the pictures as they were.
  virtual void SetBitmaps(const std::wstring& small_file, const std::wstring& large_file) = 0;
  virtual std::wstring SmallBitmap() = 0;
  virtual std::wstring LargeBitmap() = 0;
};

// Docking positions: 0 floating, 1 top, 2 left, 3 right, 4 bottom. A new toolbar floats, visible,
// at left 0 and top 0.
struct IToolbar : IDispatch {
  QM_INTERFACE(IToolbar, IDispatch, "{73FF2426-36DB-48BD-97B4-B965F0799768}");
  virtual std::wstring Name() = 0;
  virtual long Count() = 0;
  virtual com_ptr<IToolbarButton> Button(long position) = 0;
  // Inserts a button before `position` (from 1; 0 or beyond the last appends).
  virtual com_ptr<IToolbarButton> AddButton(long kind, const std::wstring& caption, long command_id, long position) = 0;
  virtual bool Visible() = 0;
  virtual void Visible(bool visible) = 0;
  virtual long Left() = 0;
  virtual void Left(long left) = 0;
  virtual long Top() = 0;
  virtual void Top(long top) = 0;
  virtual long DockingPosition() = 0;
  // 0 to 4; any other value fails with E_INVALIDARG.
  virtual void DockingPosition(long position) = 0;
};

struct IToolbars : IDispatch {
  QM_INTERFACE(IToolbars, IDispatch, "{8D95D111-39C6-4D1D-BF58-C63DEC20D48A}");
  virtual long Count() = 0;
  // By position or by name (letter case ignored).
  virtual com_ptr<IToolbar> Item(const _variant_t& index) = 0;
  // A new toolbar; a name in use fails with E_INVALIDARG.
  virtual com_ptr<IToolbar> Add(const std::wstring& name) = 0;
  virtual void Remove(const _variant_t& index) = 0;
};

}  // namespace host
