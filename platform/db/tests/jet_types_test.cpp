// The variant type of each declared Jet column type.
#include "platform/db/jet_types.h"

#include <gtest/gtest.h>

namespace platform::db {
namespace {

TEST(JetTypes, DeclaredTypesMapToVariantTypes) {
  struct test_case {
    const char* declared;
    VARTYPE type;
  };
  // clang-format off
  const test_case cases[] = {
      {"BYTE", VT_UI1},  {"SMALLINT", VT_I2},   {"LONG", VT_I4},       {"INTEGER", VT_I4},
      {"SINGLE", VT_R4}, {"DOUBLE", VT_R8},     {"CURRENCY", VT_CY},   {"DATETIME", VT_DATE},
      {"YESNO", VT_BOOL}, {"TEXT(50)", VT_BSTR}, {"memo", VT_BSTR},    {"LONGBINARY", VT_BYTES},
      {"", VT_EMPTY},    {"GEOMETRY", VT_EMPTY},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(vartype_of_declared(c.declared), c.type) << c.declared;
}

}  // namespace
}  // namespace platform::db
