/*
 * Builds each exception's message by putting fixed text before the field name, and keeps the name
 * in field_name_.
 */
#include "export/rules/exceptions.h"

namespace qmesprit {

result_not_ready::result_not_ready(const std::string& field_name)
    : wruntime_error("Value not ready for " + field_name), field_name_(field_name) {}

unknown_export_field::unknown_export_field(const std::string& field_name)
    : wruntime_error("Unknown export field: " + field_name), field_name_(field_name) {}

}  // namespace qmesprit
