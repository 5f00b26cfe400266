#include "addin/services/run_time_errors.h"

namespace qmaddin {

void raise_error(platform::HRESULT hr, const std::wstring& description) {
  throw platform::_com_error(hr, std::wstring(L"QMEsprit"), description);
}

}  // namespace qmaddin
