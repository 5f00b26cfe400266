#include "picker/core/guarded_handler.h"

#include "foundation/errors/caught_failure.h"
#include "foundation/errors/checked_retcode.h"
#include "foundation/errors/error_text.h"
#include "picker/core/log_channels.h"
#include "platform/text/text.h"
#include "platform/window/message_box.h"

namespace qmte {
namespace {

// A failure as the picker's error box shows it: a COM error's description, a message exception's
// own text (the picker's msg_exception), a failed call's code in the foundation's text on one line.
struct box_wording {
  std::wstring operator()(const platform::_com_error& error) const { return platform::com::description_of(error); }
  std::wstring operator()(const ucl::errors::iwexception& error) const { return error.wwhat(); }
  std::wstring operator()(const ucl::win32_retcode& error) const {
    return platform::text::ansi_to_wide(without_line_end(ucl::errors::last_error_text(error.code())));
  }
  std::wstring operator()(const ucl::hresult_retcode& error) const {
    return platform::text::ansi_to_wide(ucl::errors::hresult_text(error.code()));
  }
  std::wstring operator()(const std::exception& error) const { return ucl::errors::exception_text(error); }
  std::wstring operator()(platform::com::unknown_exception) const { return L"Unknown failure"; }
};

}  // namespace

std::wstring failure_text(const std::exception_ptr& failure) {
  return ucl::errors::word_failure(failure, box_wording{});
}

void report_failure(QWidget* owner, const std::exception_ptr& failure) noexcept {
  try {
    const std::wstring text = failure_text(failure);
    if (auto line = AppLog().line()) line << "Failure in a window handler: " << log_text(text);
    namespace window = platform::window;
    window::show_message_box(
        {.text = text, .caption = L"Error", .style = window::MB_OK | window::MB_ICONERROR, .owner = owner});
  } catch (...) {
    // Reporting failed too; the handler still must not let anything out.
  }
}

}  // namespace qmte
