#pragma once
// The picker's user-facing failure: a wide message for the user and a narrow text for what().
// Built from a resource key, the message is the key's text in the preferred culture, or its
// English text from the picker's catalogue when the resource file lacks the key.
#include <initializer_list>
#include <string>
#include <string_view>

#include "foundation/errors/exceptions.h"

namespace qmte {

class msg_exception : public ucl::errors::i18n_msg_exception {
 public:
  // The key's text formatted with the arguments.
  explicit msg_exception(std::string_view key, std::initializer_list<std::wstring> arguments = {});
  // A message composed already: `message` for the user, `text` for what().
  msg_exception(std::wstring message, std::string text);
};

}  // namespace qmte
