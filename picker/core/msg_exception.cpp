/*
 * Hands messages to the foundation's message exception; a key is first looked up in the picker's
 * catalogue, so an unknown key throws there.
 */
#include "picker/core/msg_exception.h"

#include "picker/core/picker_messages.h"

namespace qmte {

msg_exception::msg_exception(std::string_view key, std::initializer_list<std::wstring> arguments)
    : i18n_msg_exception(picker_message(key), arguments) {}

msg_exception::msg_exception(std::wstring message, std::string text)
    : i18n_msg_exception(std::move(message), std::move(text)) {}

}  // namespace qmte
