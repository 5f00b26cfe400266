/*
 * Turns camhost's arguments into a list of actions. parse_actions walks the arguments from left to
 * right. Each argument must be a switch named in the switches table, whose row gives the action's
 * kind and how many of the following arguments it takes as values; those values are converted from
 * the system encoding to wide text. An unknown switch, too few values left or an empty list raises
 * usage_error, and usage_text is what --help and a usage error print.
 */
#include "host/camhost/actions.h"

#include "platform/text/text.h"

namespace host::camhost {
namespace {

// values is the exact count taken after the switch; run in main.cpp reads v[0] up to v[values-1]
// without checking, so the two must agree.
struct switch_row {
  const char* name;
  action::kind what;
  std::size_t values;
};

// One row per switch: its name, its action and how many values follow it.
// clang-format off
constexpr switch_row switches[] = {
    {"--kb", action::kind::knowledge_base, 1},   {"--language", action::kind::language, 1},
    {"--version", action::kind::version, 1},     {"--new", action::kind::new_document, 2},
    {"--open", action::kind::open, 1},           {"--template", action::kind::open_template, 1},
    {"--connect", action::kind::connect, 0},     {"--command", action::kind::command, 1},
    {"--operation", action::kind::operation, 3}, {"--simulate", action::kind::simulate, 0},
    {"--svg", action::kind::picture, 2},         {"--setup", action::kind::setup, 2},
    {"--property", action::kind::property, 2},
    {"--save", action::kind::save, 1},           {"--print", action::kind::print, 0},
    {"--report", action::kind::report, 1},       {"--close", action::kind::close, 0},
};
// clang-format on

}  // namespace

// Nothing ties this text to the switches table, so a switch added there needs its line here as
// well.
const char* const usage_text =
    "usage: camhost ACTION...\n"
    "The actions run in the order given:\n"
    "  --kb FILE                       the knowledge-base file (made when missing)\n"
    "  --language N | --version N      the application's language number and version\n"
    "  --new mm|inch mill|lathe        a new document\n"
    "  --open FILE | --template FILE   open a document, or a new one made from a file\n"
    "  --connect                       connect the add-ins registered for the host\n"
    "  --command CAPTION               run a menu entry or toolbar button (caption or screen tip)\n"
    "  --operation NAME TOOLID MINUTES add an operation using a tool\n"
    "  --setup NAME VALUE              set a member of the document's machine setup by name\n"
    "                                  (ProgramNumber, ProgramName, CustomSetting1, CustomSettingStr2 ...)\n"
    "  --property NAME VALUE           set a custom property of the document (a new one is a text),\n"
    "                                  as the knowledge base's material choice sets KBM_StandardName ...\n"
    "  --simulate                      run a simulation of the document\n"
    "  --svg TOOLID FILE               draw the tool as the last simulation shows it (SVG)\n"
    "  --save FILE                     save the document (atomically)\n"
    "  --print                         print tools, shapes, knowledge base, menus and toolbars\n"
    "  --report FILE                   the same into a file (UTF-8)\n"
    "  --close                         close the document\n";

std::vector<action> parse_actions(std::span<const std::string> arguments) {
  std::vector<action> actions;
  for (std::size_t i = 0; i < arguments.size();) {
    // i moves only inside the body: once for the switch, then once per value.
    const std::string& name = arguments[i++];
    const switch_row* row = nullptr;
    for (const auto& candidate : switches)
      if (name == candidate.name) row = &candidate;
    if (!row) throw usage_error("unknown argument \"" + name + "\"");
    // i never passes size(), so the subtraction cannot wrap. For "--new mm", i is 1 and 2 - 1 < 2,
    // which raises "--new needs 2 value(s)".
    if (arguments.size() - i < row->values)
      throw usage_error(name + " needs " + std::to_string(row->values) + " value(s)");
    action next{row->what, {}};
    // Values are taken as they come, even when they look like switches: "--command --close" runs
    // the command captioned "--close".
    for (std::size_t v = 0; v < row->values; ++v) next.values.push_back(platform::text::system_to_wide(arguments[i++]));
    actions.push_back(std::move(next));
  }
  // An empty argument list lands here, so main exits with 2 for it.
  if (actions.empty()) throw usage_error("nothing to do");
  return actions;
}

}  // namespace host::camhost
