/*
 * Saves the toolbar's left, top and docking position as decimal texts under a per-user registry
 * key named after the add-in, and restores them. whole_number turns a saved text into a rounded,
 * range-checked number or fails the step, and each step runs under skip_failure, so a missing or
 * bad value only leaves that one setting as it was.
 */
#include "addin/connect/toolbar_position.h"

#include <cstdint>
#include <limits>

#include "addin/registry/registry_helpers.h"
#include "addin/services/run_time_errors.h"
#include "platform/text/text.h"

namespace addin::mToolBar {
namespace {

constexpr std::int16_t current_user = 1;

std::wstring saved(const std::wstring& name, const wchar_t* value_name) {
  return Registry::QueryValue(current_user, toolbar_key(name), value_name);
}

// The saved text as a whole number of the given range, after adding `offset`; rounded half to
// even as Windows' conversions round (2.5 gives 2). Empty or non-numeric text, or a number out of range,
// fails the step.
long whole_number(const std::wstring& text, double offset, long lowest, long highest) {
  const auto value = platform::text::parse_double(text);
  if (!value)
    raise_error(platform::DISP_E_TYPEMISMATCH, platform::standard_wide_text(platform::run_time_error::type_mismatch));
  // The offset is added before rounding, so "12.5" with offset 10 gives 22.5 and then 22.
  const double rounded = platform::text::round_half_even(*value + offset);
  if (rounded < lowest || rounded > highest) raise_error(platform::run_time_error::overflow);
  return static_cast<long>(rounded);
}

long coordinate(const std::wstring& name, const wchar_t* value_name, double offset = 0) {
  return whole_number(saved(name, value_name), offset, std::numeric_limits<std::int32_t>::min(),
                      std::numeric_limits<std::int32_t>::max());
}

void save(const std::wstring& name, const wchar_t* value_name, long value) {
  Registry::SaveValue(current_user, toolbar_key(name), value_name, std::to_wstring(value));
}

}  // namespace

std::wstring toolbar_key(const std::wstring& name) { return L"Software\\D.P.Technology\\Esprit\\" + name; }

void RestoreToolbarPosition(const host::com_ptr<host::IToolbar>& toolbar, const std::wstring& name) {
  long code = 0;
  // Read with a 16-bit range; when the value is missing or unreadable, code stays 0 and the
  // toolbar is placed without docking.
  skip_failure([&] { code = whole_number(saved(name, L"tbPosition"), 0, -32768, 32767); });
  // A code above 4 returns before the toolbar is hidden, so it stays as the host made it.
  if (code < 0 || code > 4) return;
  const auto hide = [&] { skip_failure([&] { must(toolbar).Visible(false); }); };
  const auto show = [&] { skip_failure([&] { must(toolbar).Visible(true); }); };
  // The same tbPosition value is read again, here with the full 32-bit range.
  const auto dock = [&] { skip_failure([&] { must(toolbar).DockingPosition(coordinate(name, L"tbPosition")); }); };
  const auto top = [&](double offset) { skip_failure([&] { must(toolbar).Top(coordinate(name, L"tbTop", offset)); }); };
  const auto left = [&](double offset) {
    skip_failure([&] { must(toolbar).Left(coordinate(name, L"tbLeft", offset)); });
  };
  // Hidden while it is moved and shown again at the end, also when every move failed.
  hide();
  switch (code) {
    case 0:
      top(0);
      left(0);
      break;
    case 1:
      dock();
      left(0);
      top(10);
      break;
    case 2:
    case 3:
      dock();
      top(0);
      left(10);
      break;
    case 4:
      dock();
      top(10);
      left(0);
      break;
  }
  show();
}

void SaveToolbarPosition(const host::com_ptr<host::IToolbar>& toolbar, const std::wstring& name) {
  // Each value is saved on its own, so a value that cannot be read does not stop the others from
  // being saved.
  skip_failure([&] { save(name, L"tbLeft", must(toolbar).Left()); });
  skip_failure([&] { save(name, L"tbTop", must(toolbar).Top()); });
  skip_failure([&] { save(name, L"tbPosition", must(toolbar).DockingPosition()); });
}

}  // namespace addin::mToolBar
