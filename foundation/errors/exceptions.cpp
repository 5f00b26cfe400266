/*
 * Builds each wexception's second message from the one it is given, converting between the ANSI
 * code page and wide text only up to the first NUL while storing the given form whole.
 * i18n_msg_exception takes its text from a resource lookup or a formatted catalogue entry and
 * keeps the key.
 */
#include "foundation/errors/exceptions.h"

#include <string_view>

#include "foundation/i18n/resources.h"
#include "platform/text/text.h"

namespace ucl::errors {
namespace {

template <class char_type>
std::basic_string_view<char_type> up_to_first_nul(const std::basic_string<char_type>& text) {
  // find gives npos when the text holds no NUL, and substr(0, npos) keeps the whole text.
  return std::basic_string_view<char_type>(text).substr(0, text.find(char_type{}));
}

}  // namespace

wexception::wexception(const std::string& message)
    : narrow_(message), wide_(platform::text::ansi_to_wide(up_to_first_nul(message))) {}

wexception::wexception(const std::wstring& message)
    : narrow_(platform::text::wide_to_ansi(up_to_first_nul(message))), wide_(message) {}

i18n_msg_exception::i18n_msg_exception(const std::string& key)
    : format_exception(i18n::resource_string(key, key)), key_(key) {}

i18n_msg_exception::i18n_msg_exception(const i18n::message& entry, std::initializer_list<std::wstring> arguments)
    : format_exception(i18n::format_message(entry, arguments)), key_(entry.key) {}

}  // namespace ucl::errors
