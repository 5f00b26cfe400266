#include "addin/services/run_time_errors.h"

#include "addin/services/messages.h"

namespace addin {

void raise_error(platform::HRESULT hr, const std::wstring& description) {
  throw platform::_com_error(hr, std::wstring(addin_title), description);
}

}  // namespace addin
