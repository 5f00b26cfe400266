#pragma once
// The texts the tool picker shows: each a resource key of QM-ToolExport.res.xml with the English
// text that stands in when the resource file lacks the key or its text does not fit the arguments
// the picker feeds it (%s, %1% ...). A person always reads a sentence, never a key.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "foundation/i18n/message_catalogue.h"

namespace qmte {

// Every text of the catalogue.
std::span<const ucl::i18n::message> picker_messages();

// The catalogue's entry; a key it lacks raises std::invalid_argument (a fault of the program).
const ucl::i18n::message& picker_message(std::string_view key);

// The key's text formatted with the arguments.
std::wstring picker_text(std::string_view key, std::initializer_list<std::wstring> arguments = {});

}  // namespace qmte
