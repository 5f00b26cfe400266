/*
 * Maps Jet's declared column types to variant types and converts values between SQLite's storage
 * classes and variants. vartype_of_declared gives a column's type once; read_column then applies
 * that type to each stored value, and falls back to natural_value, which follows the storage class
 * alone, whenever the value does not fit. bind_variant goes the other way for statement
 * parameters, choosing the bind call by the variant's own type.
 */
#include "platform/db/jet_types.h"

#include <array>
#include <string>

#include "platform/com/ole_date.h"
#include "platform/text/text.h"

namespace platform::db {
namespace {

// Jet's type names and their synonyms, one row per name.
struct declared_type {
  const char* name;
  VARTYPE type;
};

// clang-format off
constexpr std::array declared_types{
    declared_type{"BYTE", VT_UI1},        declared_type{"TINYINT", VT_UI1},
    declared_type{"INTEGER1", VT_UI1},    declared_type{"SMALLINT", VT_I2},
    declared_type{"SHORT", VT_I2},        declared_type{"INTEGER2", VT_I2},
    declared_type{"LONG", VT_I4},         declared_type{"INTEGER", VT_I4},
    declared_type{"INT", VT_I4},          declared_type{"INTEGER4", VT_I4},
    declared_type{"COUNTER", VT_I4},      declared_type{"AUTOINCREMENT", VT_I4},
    declared_type{"SINGLE", VT_R4},       declared_type{"REAL", VT_R4},
    declared_type{"FLOAT4", VT_R4},       declared_type{"IEEESINGLE", VT_R4},
    declared_type{"DOUBLE", VT_R8},       declared_type{"FLOAT", VT_R8},
    declared_type{"FLOAT8", VT_R8},       declared_type{"IEEEDOUBLE", VT_R8},
    declared_type{"NUMBER", VT_R8},       declared_type{"CURRENCY", VT_CY},
    declared_type{"MONEY", VT_CY},        declared_type{"DATETIME", VT_DATE},
    declared_type{"DATE", VT_DATE},       declared_type{"TIME", VT_DATE},
    declared_type{"TIMESTAMP", VT_DATE},  declared_type{"YESNO", VT_BOOL},
    declared_type{"BIT", VT_BOOL},        declared_type{"LOGICAL", VT_BOOL},
    declared_type{"BOOLEAN", VT_BOOL},    declared_type{"TEXT", VT_BSTR},
    declared_type{"VARCHAR", VT_BSTR},    declared_type{"CHAR", VT_BSTR},
    declared_type{"STRING", VT_BSTR},     declared_type{"ALPHANUMERIC", VT_BSTR},
    declared_type{"MEMO", VT_BSTR},       declared_type{"LONGTEXT", VT_BSTR},
    declared_type{"LONGCHAR", VT_BSTR},   declared_type{"NOTE", VT_BSTR},
    declared_type{"LONGBINARY", VT_BYTES}, declared_type{"OLEOBJECT", VT_BYTES},
    declared_type{"BINARY", VT_BYTES},    declared_type{"VARBINARY", VT_BYTES},
    declared_type{"IMAGE", VT_BYTES},     declared_type{"GENERAL", VT_BYTES},
};
// clang-format on

_variant_t natural_value(sqlite3_stmt* statement, int column) {
  // Chooses the variant by the value's storage class alone; used for untyped columns and as
  // read_column's fallback.
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL: return _variant_t::null();
    case SQLITE_INTEGER: {
      const sqlite3_int64 value = sqlite3_column_int64(statement, column);
      // Integers that fit 32 bits read as VT_I4, the type of a Jet LONG: 42 gives VT_I4, while
      // 3000000000, above INT32_MAX, keeps a 64-bit integer variant.
      if (value >= INT32_MIN && value <= INT32_MAX) return _variant_t::of_i4(static_cast<std::int32_t>(value));
      return _variant_t(static_cast<long long>(value));
    }
    case SQLITE_FLOAT: return _variant_t(sqlite3_column_double(statement, column));
    case SQLITE_BLOB: {
      // The pointer is taken before the byte count, the order SQLite asks for so that the count
      // matches the form the pointer is in.
      const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, column));
      return _variant_t(std::vector<std::uint8_t>(data, data + sqlite3_column_bytes(statement, column)));
    }
    default: {
      // Any other class is text; its length comes from the byte count, so text holding a NUL
      // character is not cut short.
      const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      return _variant_t(text::utf8_to_wide(std::string_view(data, sqlite3_column_bytes(statement, column))));
    }
  }
}

}  // namespace

VARTYPE vartype_of_declared(std::string_view declared) {
  // "TEXT(50)" and "DOUBLE PRECISION" are named by their first word.
  const auto end = declared.find_first_of(" (");
  // With a single word find_first_of gives npos and substr keeps the whole text: "CHAR(10)" gives
  // "CHAR" and VT_BSTR, while "LONG" stays "LONG" and gives VT_I4.
  const std::string_view word = declared.substr(0, end);
  for (const auto& row : declared_types)
    if (text::iequals(word, row.name)) return row.type;
  // An empty or unknown word, such as "XML", leaves the column untyped.
  return VT_EMPTY;
}

_variant_t read_column(sqlite3_stmt* statement, int column, VARTYPE declared) {
  const int storage = sqlite3_column_type(statement, column);
  if (storage == SQLITE_NULL) return _variant_t::null();
  switch (declared) {
    case VT_EMPTY: return natural_value(statement, column);
    case VT_BOOL:
      // Any nonzero number is true: 1, -1 and 0.5 all read as true, 0 as false. Text falls through
      // and stays text.
      if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT)
        return _variant_t(sqlite3_column_double(statement, column) != 0);
      break;
    case VT_DATE:
      // A number is taken as the OLE date value as it stands.
      if (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)
        return _variant_t::of_date(sqlite3_column_double(statement, column));
      // Text, the form bind_variant stores dates in, is parsed back; text that does not parse
      // keeps its string value.
      if (storage == SQLITE_TEXT) {
        const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        if (auto date = ole_date_from_text(text::utf8_to_wide(data))) return _variant_t::of_date(*date);
      }
      break;
    case VT_BSTR:
      // Numbers read through SQLite's text conversion, so an integer 5 in a TEXT column reads as
      // the string "5"; only a blob keeps its bytes.
      if (storage != SQLITE_BLOB) {
        const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return _variant_t(text::utf8_to_wide(std::string_view(data, sqlite3_column_bytes(statement, column))));
      }
      break;
    // A binary column never converts: whatever is stored reads as its natural value.
    case VT_BYTES: break;
    default:
      // The remaining numeric types convert a stored number with change_type; a failed conversion,
      // or a text value, keeps the natural value.
      if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT) {
        _variant_t converted;
        if (succeeded(natural_value(statement, column).change_type(declared, converted))) return converted;
      }
      break;
  }
  return natural_value(statement, column);
}

int bind_variant(sqlite3_stmt* statement, int index, const _variant_t& value) {
  switch (value.vt()) {
    case VT_EMPTY:
    case VT_NULL: return sqlite3_bind_null(statement, index);
    case VT_R4:
    case VT_R8: return sqlite3_bind_double(statement, index, value.real());
    case VT_CY: return sqlite3_bind_double(statement, index, value.to_double());
    case VT_DATE: {
      // Dates are stored as text, which read_column's VT_DATE branch parses back for a column
      // declared as a date.
      const std::string text = ole_date_to_storage_text(value.real());
      // SQLITE_TRANSIENT makes SQLite copy the text, needed because the local string ends when
      // this function returns.
      return sqlite3_bind_text(statement, index, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    case VT_BSTR: {
      const std::string text = text::wide_to_utf8(value.text());
      return sqlite3_bind_text(statement, index, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    case VT_BYTES: {
      const auto& bytes = value.bytes();
      return sqlite3_bind_blob(statement, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    }
    // Every other type, VT_BOOL and the integer types among them, binds as a 64-bit integer taken
    // from integer().
    default: return sqlite3_bind_int64(statement, index, value.integer());
  }
}

}  // namespace platform::db
