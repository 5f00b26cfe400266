/*
 * Puts the add-in into the host's user interface and takes it out again: a menu entry with a
 * separator below it in the submenu find_add_in_menu reaches, and a two-button toolbar whose texts
 * come from the language file and whose bitmaps lie beside the library. Each step runs under
 * skip_failure, so one failing host call leaves the rest to run. Both put_menu_entry and
 * build_toolbar first remove what a run of the same name may have left.
 */
#include "addin/connect/menu_and_toolbar.h"

#include "addin/connect/toolbar_position.h"
#include "addin/services/run_time_errors.h"
#include "addin/services/settings.h"
#include "platform/file/path_text.h"

namespace addin::ui {
namespace {

using host::IToolbar;
using platform::_variant_t;
using platform::com::invoke;

// The language-file key and the built-in default for one button's screen tip and help string;
// entry 0 is button 1.
struct button_texts {
  const wchar_t* tip_key;
  const wchar_t* tip;
  const wchar_t* help_key;
  const wchar_t* help;
};
constexpr button_texts buttons[] = {
    {L"ScreenTip1", L"Tool from Quillmark", L"HelpString1", L"get Tool from Quillmark"},
    {L"ScreenTip2", L"ToolList -> Quillmark", L"HelpString2", L"put the actuak Toollist to Quillmark"},
};

// Removes the first entry when it is a separator (left behind when its entry went).
void remove_leading_separator(host::IMenu& menu) {
  // Menu items are counted from 1, so item 1 is the entry at the top.
  if (menu.Item(_variant_t::of_i4(1))->Kind() == host::menu_separator) menu.Remove(_variant_t::of_i4(1));
}

}  // namespace

com_ptr<host::IMenu> find_add_in_menu(host::IApplication& application) {
  // Reached through late-bound Item and SubMenu calls; a failure here is not skipped and goes back
  // to the caller.
  const _variant_t tools = invoke(application.MenuBar().get(), L"Item", {_variant_t::of_i4(3)});
  const _variant_t add_ins = invoke(tools, L"Item", {_variant_t::of_i4(17)});
  return platform::com::variant_object<host::IMenu>(invoke(add_ins, L"SubMenu"));
}

void put_menu_entry(const com_ptr<host::IMenu>& menu, const std::wstring& name, long command_id) {
  skip_failure([&] { must(menu).Remove(_variant_t(name)); });
  skip_failure([&] { remove_leading_separator(must(menu)); });
  // Position 1 puts the entry at the top and position 2 puts the separator right below it.
  skip_failure([&] { must(menu).Add(host::menu_command, name, command_id, 1); });
  skip_failure([&] { must(menu).Add(host::menu_separator, L"", 0, 2); });
}

void remove_menu_entry(const com_ptr<host::IMenu>& menu, const std::wstring& name) {
  skip_failure([&] { must(menu).Remove(_variant_t(name)); });
  skip_failure([&] { remove_leading_separator(must(menu)); });
}

com_ptr<IToolbar> build_toolbar(module_state& state, const command_ids& ids) {
  const std::wstring& name = state.AddInName;
  remove_toolbar(state);
  com_ptr<IToolbar> toolbar;
  // When the host makes no toolbar it stays null, and every later must(toolbar) fails and is
  // skipped, so null is returned.
  skip_failure([&] { toolbar = must(must(state.Application).Toolbars()).Add(name); });
  for (long n = 1; n <= 2; ++n) {
    // Button n runs the command of user number n, and its caption is the name with n appended,
    // QMEsprit1 and QMEsprit2 for the name QMEsprit.
    skip_failure([&] { must(toolbar).AddButton(host::button_command, name + std::to_wstring(n), ids[n], 0); });
    skip_failure([&] { must(must(toolbar).Button(n)).Visible(true); });
  }
  clsIniFile& ini = state.LanguageIni();
  // When the file name cannot be set, GetString still runs and the built-in defaults apply.
  skip_failure([&] { ini.FileName(platform::file::path_to_text(global::GetLanguageFile(state))); });
  ini.SectionName(L"ToolBar");
  for (long n = 1; n <= 2; ++n)
    skip_failure(
        [&] { must(must(toolbar).Button(n)).ScreenTip(ini.GetString(buttons[n - 1].tip_key, buttons[n - 1].tip)); });
  for (long n = 1; n <= 2; ++n)
    skip_failure(
        [&] { must(must(toolbar).Button(n)).HelpString(ini.GetString(buttons[n - 1].help_key, buttons[n - 1].help)); });
  // For button 2 and the name QMEsprit this gives Bitmaps/QMEsprit16-2.bmp and
  // Bitmaps/QMEsprit32-2.bmp in the add-in's directory.
  const std::filesystem::path bitmaps = state.addin_directory() / "Bitmaps";
  for (long n = 1; n <= 2; ++n) {
    const std::wstring number = std::to_wstring(n);
    skip_failure([&] {
      must(must(toolbar).Button(n))
          .SetBitmaps(
              platform::file::path_to_text(bitmaps / platform::file::text_to_path(name + L"16-" + number + L".bmp")),
              platform::file::path_to_text(bitmaps / platform::file::text_to_path(name + L"32-" + number + L".bmp")));
    });
    skip_failure([&] { must(must(toolbar).Button(n)).Visible(true); });
  }
  // Also called with a null toolbar; every step there is skipped then.
  mToolBar::RestoreToolbarPosition(toolbar, name);
  return toolbar;
}

void remove_toolbar(module_state& state) {
  skip_failure([&] { must(must(state.Application).Toolbars()).Remove(_variant_t(state.AddInName)); });
}

}  // namespace addin::ui
