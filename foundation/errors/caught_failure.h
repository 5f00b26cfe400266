#pragma once
// The foundation's kinds of failure, taken apart in the one place where the platform takes its own
// apart (platform/com/caught_exception.h): the code of a failed Win32 or COM call, which no
// std::exception handler sees, and a message exception, whose wide text is meant for the user.
// The export program and the tool picker word what they catch through here, each with a wording
// of its own:
//
//   const std::wstring text = ucl::errors::word_failure(failure, frame_wording{});
#include <exception>

#include "foundation/errors/checked_retcode.h"
#include "foundation/errors/exceptions.h"
#include "platform/com/caught_exception.h"

namespace ucl::errors {

// The wording's text of the caught failure; the foundation's kinds are tried before the
// platform's (a checked_retcode of an HRESULT, of a Win32 code, an iwexception).
template <class wording_type>
auto word_failure(const std::exception_ptr& caught, const wording_type& wording) {
  return platform::com::word_exception<hresult_retcode, win32_retcode, iwexception>(caught, wording);
}

}  // namespace ucl::errors
