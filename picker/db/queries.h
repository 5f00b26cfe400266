#pragma once
// The picker's statements and the queries it runs at once. Searched text and numbers are bound
// values; an apostrophe in a search text is just a character.
#include <cstdint>
#include <string_view>

#include "picker/db/database.h"
#include "picker/db/query.h"
#include "picker/settings/recent_classes.h"
#include "platform/com/variant.h"

namespace qmdb {

// Tool lists whose Ident begins with the text, ordered by Ident; rows as tool_list_row.
query ToolListsSql(std::wstring_view search);

// Which machines a machine search offers: all, or only those whose tools are not disabled.
enum class machine_choice { all, tools_enabled };
// Machines whose Name begins with the text, in the database's order; rows as machine_row.
query MachinesSql(std::wstring_view search, machine_choice which = machine_choice::all);

// Rows as class_row: all classes by name, the class groups of level 2 and of level 1, one class.
query classes_sql();
query class_groups_2_sql();
query class_groups_1_sql();
query class_sql(std::int32_t nr);

// A class's current name by its number, empty when no class has it: how the recently used classes
// learn their names. The database must outlive the look-up.
qmte::class_name_of class_names(const database& db);
// The number of all tools.
std::int32_t CountTools(const database& db);
// The tool's stored drawing; empty when the tool has none or does not exist.
platform::_variant_t ReadToolDrawing(const database& db, std::int32_t tool);

bool MachineExists(const database& db, std::int32_t nr);
bool ToolListExists(const database& db, std::int32_t nr);
bool ToolExists(const database& db, std::int32_t nr);

// Records the number as the connecting user's active machine or tool list in UserSettings. A user
// without a row there raises qmte::msg_exception "tl_update_err_no_user"; nothing is written then.
void SetActiveMachineNr(const database& db, std::int32_t nr);
void SetActiveToolListNr(const database& db, std::int32_t nr);

}  // namespace qmdb
