#pragma once
// The messages that rules and the rule engine raise: each a resource key with the English text
// that stands in when the resource file lacks the key, and the number of arguments (%1%, %2% ...)
// its rules feed it. A translation whose placeholders do not fit that number is not used: the
// English text is, so a faulty resource file cannot end an export run.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "foundation/i18n/message_catalogue.h"

namespace qmesprit {

using rule_message = ucl::i18n::message;
using ucl::i18n::pattern_fits;

// Every message of the catalogue, for tests that check the English texts.
std::span<const rule_message> rule_messages();

// The catalogue's entry; a key it lacks raises std::invalid_argument (a fault in a rule table).
const rule_message& find_rule_message(std::string_view key);

// The message of the key formatted with the texts as %1%, %2% ...
std::wstring format_rule_message(std::string_view key, std::initializer_list<std::wstring> arguments);

}  // namespace qmesprit
