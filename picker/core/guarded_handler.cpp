#include "picker/core/guarded_handler.h"

#include "foundation/errors/checked_retcode.h"
#include "foundation/errors/error_text.h"
#include "picker/core/log_channels.h"
#include "picker/core/msg_exception.h"
#include "platform/text/text.h"
#include "platform/window/message_box.h"

namespace qmte {

std::wstring failure_text(const std::exception_ptr& failure) {
  namespace text = platform::text;
  try {
    std::rethrow_exception(failure);
  } catch (const platform::_com_error& error) {
    return platform::com::description_of(error);
  } catch (const msg_exception& error) {
    return error.wide_message();
  } catch (const ucl::win32_retcode& error) {
    return text::ansi_to_wide(without_line_end(ucl::errors::last_error_text(error.code())));
  } catch (const ucl::hresult_retcode& error) {
    return text::ansi_to_wide(ucl::errors::hresult_text(error.code()));
  } catch (const std::exception& error) {
    return ucl::errors::exception_text(error);
  } catch (...) {
    return L"Unknown failure";
  }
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
