#pragma once
// The texts the export program's frame shows or writes: each a resource key with the English text
// that stands in when the resource file lacks the key, and the number of arguments (%1%, %2% ...,
// or printf-like directives) the program feeds it. A translation whose placeholders do not fit
// that number is not used, the English text is: a faulty resource file never ends a run.
#include <exception>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "foundation/errors/exceptions.h"
#include "foundation/i18n/message_catalogue.h"

namespace qmesprit {

using frame_message = ucl::i18n::message;

// Every text of the catalogue, in the order of a run.
std::span<const frame_message> frame_messages();

// The text of the key formatted with the arguments; a key the catalogue lacks raises
// std::invalid_argument (a fault of the program, not of the resource file).
std::wstring frame_text(std::string_view key, std::initializer_list<std::wstring> arguments = {});

// The failure that tells the user the key's text: throw frame_error("err_use_command").
ucl::errors::i18n_msg_exception frame_error(std::string_view key);

// The text a failure that ends the program or its run is reported with: the failure's own text,
// or the catalogue's for a failure of unknown kind.
std::wstring failure_text(const std::exception_ptr& failure);

}  // namespace qmesprit
