/*
 * Defines the rule messages as one constant catalogue. Each entry has a key, the number of
 * arguments it takes and an English pattern with %n% placeholders. Lookup and formatting go
 * through ucl::i18n::message_catalogue. localized_pattern checks the argument count against the
 * count a rule supplies. field_value uses err_field_not_ready to reject a tool.
 */
#include "export/rules/rule_messages.h"

namespace qmesprit {
namespace {

// The count in each entry must match the highest placeholder in its pattern. For example,
// warn_insert_geometry takes 4 for %1% to %4%, so a rule supplying 3 is refused by
// localized_pattern.
constexpr rule_message messages[] = {
    {"err_cutter_not_found", 0, L"The tool has no cutting component."},
    {"err_holder_not_found", 0, L"The turning tool has no holder component below its cutting component."},
    {"err_naming_not_found", 0, L"The tool has no naming component."},
    {"err_turning_tool_type", 1, L"Unknown turning tool type '%1%'."},
    {"err_orientation", 1, L"Unknown tool orientation '%1%'."},
    {"err_holder_a3_missing", 0, L"The holder has no nose length A3."},
    {"err_holder_g3_missing", 0, L"The holder has no length G3."},
    {"err_holder_a4_small", 1, L"Holder angle A4 %1% is below 10 degrees."},
    {"err_holder_a4_big", 1, L"Holder angle A4 %1% is above 180 degrees."},
    {"err_holder_b1_missing", 1, L"Holder angle B2 %1% is above 180 degrees."},
    {"warn_insert_geometry", 4,
     L"Tool %1%: the insert (tool angle %2%, cutting length %3%, nose %4%) fits no insert shape; "
     L"it is exported with insert shape 0."},
    {"warn_lost_characters", 3,
     L"The value \"%2%\" of %1% has characters that the export file cannot hold (%3%); they are written as \"?\"."},
    {"val_descr_def_class", 1, L"Tool class without an ESPRIT tool type, exported as type %1%"},
    // The engine's own: a tool whose data, not the program, keeps a field from its value.
    {"err_field_not_ready", 1, L"The tool's components give no value for %1%."},
    {"err_field_conversion", 2, L"The value for %1% cannot be used: %2%"},
};

constexpr ucl::i18n::message_catalogue rule_catalogue{messages};

}  // namespace

std::span<const rule_message> rule_messages() { return rule_catalogue.entries(); }

const rule_message& find_rule_message(std::string_view key) { return rule_catalogue.find(key); }

// Looks the key up and fills the pattern with the arguments in order, the first argument going to
// %1%.
std::wstring format_rule_message(std::string_view key, std::initializer_list<std::wstring> arguments) {
  return ucl::i18n::format_message(find_rule_message(key), arguments);
}

}  // namespace qmesprit
