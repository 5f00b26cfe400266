#pragma once
// A command line written as one text (the post-process command of the configuration) split into
// the argument vector that starts the program without a shell, by the rules Windows programs read
// their command line with:
// - blanks and tabs separate arguments, except inside double quotes;
// - the first argument, the program, ends at the next blank, or at the closing quote when it
//   begins with one; backslashes in it are plain characters;
// - in later arguments 2n backslashes before a double quote give n backslashes and the quote
//   opens or closes a quoted part; 2n+1 backslashes before it give n backslashes and a plain
//   quote; backslashes before any other character are plain;
// - inside a quoted part, two double quotes give one plain quote.
// No character has any other meaning: "$", "*", ";", "|" and the like reach the program as they are.
#include <string>
#include <string_view>
#include <vector>

namespace qmesprit {

std::vector<std::string> split_command_line(std::string_view command_line);

}  // namespace qmesprit
