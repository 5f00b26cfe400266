#pragma once
// The system's seven export tables with all their fields and rules: what the export run hands to
// export_definitions as its table rules.
namespace qmesprit {
class export_definitions;
}  // namespace qmesprit

namespace qmesprit::rules {

// Builds the seven tables group by group in column order and checks the two files' tables against
// the column lists that the files' reader relies on (std::logic_error when they differ).
void build_system_tables(export_definitions& definitions);

}  // namespace qmesprit::rules
