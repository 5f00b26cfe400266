#include "platform/com/collection.h"

#include <cstdint>

#include "platform/text/text.h"

namespace platform::com {

item_index read_item_index(const _variant_t& index) {
  item_index which;
  switch (index.vt()) {
    case VT_BSTR: which.key = index.text(); return which;
    case VT_EMPTY:
    case VT_NULL:
    case VT_DATE:
    case VT_DISPATCH:
    case VT_UNKNOWN:
    case VT_BYTES: throw _com_error(DISP_E_TYPEMISMATCH);
    default:
      which.position = index.to_i8();  // reals are rounded half to even; overflow fails
      return which;
  }
}

void throw_bad_index() { throw _com_error(DISP_E_BADINDEX); }

bool keys_equal_ignoring_case(std::wstring_view a, std::wstring_view b) { return text::iequals(a, b); }

std::size_t key_hash_ignoring_case(std::wstring_view key) {
  // FNV-1a over the folded characters, so that keys equal without regard to case hash alike.
  std::uint64_t hash = 14695981039346656037ULL;
  for (const wchar_t c : key) {
    hash ^= static_cast<std::uint64_t>(text::fold_case(c));
    hash *= 1099511628211ULL;
  }
  return static_cast<std::size_t>(hash);
}

}  // namespace platform::com
