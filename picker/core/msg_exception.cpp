#include "picker/core/msg_exception.h"

#include "foundation/i18n/resources.h"

namespace qmte {

msg_exception::msg_exception(const std::string& key, const std::string& default_text)
    : message_(ucl::i18n::resource_string(key, default_text)), text_(default_text) {}

msg_exception::msg_exception(std::wstring message, std::string text)
    : message_(std::move(message)), text_(std::move(text)) {}

}  // namespace qmte
