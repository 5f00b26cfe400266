// Reading a row's columns with NULL as empty, and asking whether a column is there.
#include "platform/db/field_values.h"

#include <gtest/gtest.h>

#include "platform/db/tests/test_database.h"

namespace platform::ado {
namespace {

using db::testing::build_test_database;
using db::testing::temp_folder;

// The HRESULT that both an unknown column name and an out-of-range position throw in these tests.
constexpr std::uint32_t item_not_found = 0x800A0CC1u;

// Returns the HRESULT of the _com_error the action throws, or 0 if it throws nothing.
std::uint32_t code_of(const std::function<void()>& action) {
  try {
    action();
  } catch (const _com_error& e) {
    return static_cast<std::uint32_t>(e.Error());
  }
  return 0;
}

class FieldValues : public ::testing::Test {
 protected:
  // The query yields one row of six columns: a literal NULL, a number, the same number as text,
  // letters, a boolean, and Coolent, which the provider delivers as NULL for tool 2.
  FieldValues() : files_(build_test_database(folder_.path())) {
    connection_->Open(db::testing::connection_string(files_), L"", L"", 0);
    record_->Open(
        L"SELECT TOP 1 NULL AS NullColumn, 12 AS Twelve, '12' AS TwelveText, 'abc' AS Letters, True AS Yes, "
        L"Coolent FROM Tools WHERE Nr = 2",
        connection_);
    fields_ = record_->GetFields();
  }
  // The record set hands out a new Fields object each time; the fixture keeps one alive.
  const Fields& fields() const { return *fields_; }

  temp_folder folder_;
  db::testing::test_files files_;
  ConnectionPtr connection_ = Connection::create();
  RecordsetPtr record_ = Recordset::create();
  FieldsPtr fields_;
};

// A NULL read through value_or_empty becomes an empty value that converts to 0, false and empty
// text. This holds by name in any letter case, by position 0, and through null_as_empty applied
// directly. A non-NULL value passes through unchanged.
TEST_F(FieldValues, NullReadsAsEmptyByNameAndByPosition) {
  EXPECT_TRUE(fields().GetItem(L"Coolent")->GetValue().is_null()) << "the provider delivers NULL";
  for (const _variant_t& value : {value_or_empty(fields(), L"nullcolumn"), value_or_empty(fields(), 0L),
                                  value_or_empty(fields(), L"Coolent"), null_as_empty(_variant_t::null())}) {
    EXPECT_TRUE(value.is_empty());
    EXPECT_EQ(value.to_int(), 0);
    EXPECT_FALSE(value.to_bool());
    EXPECT_EQ(value.to_text(), L"");
  }
  EXPECT_EQ(null_as_empty(_variant_t(7)), _variant_t(7));
}

// Conversion goes by content: the text "12" reads as 12 and a non-zero number reads as true, while
// letters throw on to_int.
TEST_F(FieldValues, OtherValuesStayAsTheyAreAndConvert) {
  EXPECT_EQ(value_or_empty(fields(), L"Twelve").to_int(), 12);
  EXPECT_EQ(value_or_empty(fields(), 1L).to_int(), 12);
  EXPECT_EQ(value_or_empty(fields(), L"TwelveText").to_int(), 12);
  EXPECT_TRUE(value_or_empty(fields(), L"Yes").to_bool());
  EXPECT_TRUE(value_or_empty(fields(), L"Twelve").to_bool());
  EXPECT_EQ(value_or_empty(fields(), L"Letters").to_text(), L"abc");
  EXPECT_THROW(value_or_empty(fields(), L"Letters").to_int(), _com_error);
  // Positions count from 0, so with six columns position 6 is out of range and fails just like an
  // unknown name.
  EXPECT_EQ(code_of([&] { value_or_empty(fields(), L"NoSuchColumn"); }), item_not_found);
  EXPECT_EQ(code_of([&] { value_or_empty(fields(), 6L); }), item_not_found);
}

// Unlike value_or_empty, has_column compares names exactly, so letter case and trailing blanks
// matter. A table column that the query did not select is absent.
TEST_F(FieldValues, AColumnIsThereOnlyUnderItsExactName) {
  EXPECT_EQ(column_names(fields()),
            (std::vector<std::wstring>{L"NullColumn", L"Twelve", L"TwelveText", L"Letters", L"Yes", L"Coolent"}));
  EXPECT_TRUE(has_column(fields(), L"TwelveText"));
  EXPECT_FALSE(has_column(fields(), L"twelvetext"));
  EXPECT_FALSE(has_column(fields(), L"Twelve "));
  EXPECT_FALSE(has_column(fields(), L"Nr"));
  // The overload for a plain list of names follows the same exact rule, and an empty list contains
  // no column.
  const std::vector<std::wstring> names{L"Pos", L"MaskNr"};
  EXPECT_TRUE(has_column(names, L"MaskNr"));
  EXPECT_FALSE(has_column(names, L"masknr"));
  EXPECT_FALSE(has_column({}, L"Pos"));
}

}  // namespace
}  // namespace platform::ado
