#pragma once
// camhost's command line: a list of actions, run in the order given.
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace host::camhost {

struct action {
  enum class kind {
    knowledge_base,  // --kb FILE
    language,        // --language N
    version,         // --version N
    new_document,    // --new mm|inch mill|lathe
    open,            // --open FILE
    open_template,   // --template FILE
    connect,         // --connect
    command,         // --command CAPTION
    operation,       // --operation NAME TOOLID MINUTES
    setup,           // --setup NAME VALUE
    property,        // --property NAME VALUE
    simulate,        // --simulate
    picture,         // --svg TOOLID FILE
    save,            // --save FILE
    print,           // --print
    report,          // --report FILE
    close,           // --close
  };
  kind what;
  std::vector<std::wstring> values;
};

struct usage_error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The actions of the arguments (without the program name); usage_error for anything else.
std::vector<action> parse_actions(std::span<const std::string> arguments);

// What --help prints.
extern const char* const usage_text;

}  // namespace host::camhost
