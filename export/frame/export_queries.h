#pragma once
// The three queries of an export run, each ordered by tool number so that the run reads them side
// by side: the tools with their naming and cutting parts, the components of every tool (in both
// orders of their position), and the cutting data with the three material columns. The tool,
// tool-list or machine number is never part of the text: every query holds one "?" for it, bound
// when the query is opened. Optional columns follow the database versions, compared as numbers.
#include <string>
#include <string_view>

#include "export/frame/app_settings.h"
#include "platform/db/ado.h"

namespace qmesprit {

std::wstring tool_query_sql(const app_settings& settings);
std::wstring parts_query_sql(const app_settings& settings, bool descending);
// The material columns are bracketed: platform::_com_error E_INVALIDARG for a name that is no
// column name (the settings hold only plain names).
std::wstring cutdata_query_sql(const app_settings& settings);

// Writes "Select: " and the text to the debug log and opens the query forward-only on the
// connection, with the settings' number bound to its "?".
platform::ado::RecordsetPtr open_export_query(std::wstring_view sql, const app_settings& settings,
                                              const platform::ado::ConnectionPtr& connection);

}  // namespace qmesprit
