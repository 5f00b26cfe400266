#pragma once
// OLE DB connection strings: "key=value" pairs joined by ";", a value optionally quoted with ' or
// " (a quote inside written twice). Keys compare without regard to case.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::db {

struct connection_pair {
  std::wstring key;
  std::wstring value;
};

std::vector<connection_pair> parse_connection_string(std::wstring_view text);
// The value of a key, or nothing when the string does not name it.
std::optional<std::wstring> connection_value(const std::vector<connection_pair>& pairs, std::wstring_view key);

// A value put between single quotes with every single quote inside doubled, so any path can go
// into a connection string ("O'Brien" -> 'O''Brien').
std::wstring quote_connection_value(std::wstring_view value);
std::string quote_connection_value(std::string_view value);

// The connection string that opens a database file with the Jet provider and, when one is given,
// the workgroup file that holds its users:
//   Provider=Microsoft.Jet.OLEDB.4.0;Data Source='<database>'[;jet oledb:system database='<workgroup>']
// Both paths are quoted as above, so a folder named "a;b'c" (or with '"', '=' or blanks at its
// ends) parses back to itself. An empty workgroup path stays in the string as ''.
std::wstring jet_connection_string(const std::filesystem::path& database,
                                   const std::optional<std::filesystem::path>& workgroup = std::nullopt);

// The string with the value of every password key (Password, PWD, Jet OLEDB:Database Password ...)
// replaced by "****": the form in which a connection string may be logged.
std::wstring mask_connection_string(std::wstring_view text);
std::string mask_connection_string(std::string_view text);

}  // namespace platform::db
