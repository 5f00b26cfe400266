#pragma once
// Every query of the tool-list import on the open Quillmark database. Values from the tool-list
// file or the window are bound to "?" placeholders, never pasted into the SQL text; a text that
// stands for a number is bound as that number (sql_number) and refused when it is none.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/variant.h"
#include "platform/db/dao.h"

namespace makelist {

using platform::_variant_t;
using platform::dao::Database;
using platform::dao::RecordsetPtr;

// A text as the number it writes: a whole number, else a real number with "." as the decimal
// point; surrounding blanks are allowed. Any other text (the empty text included) throws
// run-time error 13, as a comparison with a number that is none fails.
_variant_t sql_number(std::wstring_view text);

// The whole text as a whole number above 0 (a new list's ident must be one).
bool is_list_number(std::wstring_view text);

// --- Start-up and window ------------------------------------------------------------------------
bool has_user_settings(Database& db);

struct machine_entry {
  std::int32_t nr = 0;
  std::wstring name;
};
// The machines that take tool lists, by name.
std::vector<machine_entry> tool_list_machines(Database& db);
// Every material-class code, in order.
std::vector<std::wstring> material_class_codes(Database& db);
// GetMatClassField: "DESCRIPTION" or "QUALITY" (any letter case) of the class with the code; empty
// for an empty code, an unknown class, another field name or a NULL column.
std::wstring GetMatClassField(Database& db, const std::wstring& code, std::wstring_view field);

// --- Saving the list's header --------------------------------------------------------------------
// The list's row in ToolLists, updatable; at EOF when there is none.
RecordsetPtr find_list(Database& db, const std::wstring& ident);
// Whether the list's latest revision leaves it locked: its state is not 1 (a NULL state is not).
bool is_locked(Database& db, const _variant_t& list_nr);
// Deletes the list's tool rows one after the other.
void delete_list_rows(Database& db, const _variant_t& list_nr);
// The number of the machine of that name that takes tool lists.
std::optional<std::int32_t> enabled_machine_number(Database& db, const std::wstring& name);
// The number of the material class with that code.
std::optional<std::int32_t> material_class_number(Database& db, const std::wstring& code);

// --- Adding the tool rows ------------------------------------------------------------------------
// The Nr of the list with that ident (error 3021 when there is none).
_variant_t list_number(Database& db, const std::wstring& ident);
// The list's rows, updatable, for adding to it.
RecordsetPtr open_list_rows(Database& db, const _variant_t& list_nr);
// The position after the list's last row; 1 for a list without rows.
std::int32_t next_position(Database& db, const _variant_t& list_nr);
// GetTRelation: the value for the column t. On an enabled machine of that number, the T field when
// its TRelation is 0, else the tool ident; without one, the T field when not empty, else the ident.
std::wstring GetTRelation(Database& db, const std::wstring& machine_number, const std::wstring& t,
                          const std::wstring& tool_ident);
bool is_in_list(Database& db, const _variant_t& list_nr, const std::wstring& tool_ident, const std::wstring& t);
bool is_known_tool(Database& db, const std::wstring& tool_ident);
// Whether the database is of version 5.8 or later, whose lists keep station and orientation.
bool keeps_station_and_orientation(Database& db);

}  // namespace makelist
