// The current record, in memory and over the fields of an ADO record set.
#include <gtest/gtest.h>

#include "data/quillmark/tests/quillmark_fixture.h"
#include "export/rules/ado_record.h"
#include "export/rules/memory_record.h"

namespace qmesprit {
namespace {

using platform::_variant_t;

// Both record kinds are expected to raise this code when a look-up names a column or an index that
// the record does not hold.
constexpr platform::HRESULT item_not_found = platform::make_hresult(0x800A0CC1u);

// Runs the action and returns the code of the platform::_com_error it throws, or S_OK when it
// returns normally; any other exception passes through to the test.
platform::HRESULT failure_of(const std::function<void()>& action) {
  try {
    action();
  } catch (const platform::_com_error& error) {
    return error.Error();
  }
  return platform::S_OK;
}

TEST(MemoryRecord, ColumnsByNameAndByIndex) {
  memory_record record{{L"Pos", 3}, {L"Teeth", _variant_t::null()}};
  // set finds "POS" without regard to letter case and replaces the 3 of Pos with 4, while MaskNr
  // is not there yet and is appended, so the record ends with three columns.
  record.set(L"POS", 4).set(L"MaskNr", short(15));
  EXPECT_EQ(record.count(), 3);
  EXPECT_EQ(record.name(0), L"Pos");
  EXPECT_EQ(record.value(L"pos").to_int(), 4);
  EXPECT_TRUE(record.value(L"Teeth").is_empty());
  EXPECT_TRUE(record.value(1).is_empty());
  // The short stored for MaskNr keeps its two-byte integer type rather than being widened.
  EXPECT_EQ(record.value(2).vt(), platform::VT_I2);
  EXPECT_EQ(failure_of([&] { record.value(L"Missing"); }), item_not_found);
  EXPECT_EQ(failure_of([&] { record.value(3); }), item_not_found);
  // field_exist compares names exactly, unlike value, which matched "pos" to Pos above.
  EXPECT_TRUE(field_exist(L"MaskNr", record));
  EXPECT_FALSE(field_exist(L"masknr", record));
  // a second column whose name differs in letter case only is kept; the look-up finds the first
  record.append(L"maskNR", short(16));
  EXPECT_EQ(record.count(), 4);
  EXPECT_EQ(record.value(L"MaskNr").to_int(), 15);
  EXPECT_EQ(record.value(3).to_int(), 16);
  EXPECT_TRUE(field_exist(L"maskNR", record));
}

using AdoRecord = data::testing::demo_database;

// The query renames two columns, and the ado_record reads whatever row the record set stands on,
// so after MoveNext the same object shows tool 1003.
TEST_F(AdoRecord, FollowsTheRecordSetAndReadsNullAsEmpty) {
  auto connection = connect();
  auto rs = platform::ado::Recordset::create();
  rs->Open(L"SELECT Nr AS ToolNr, C6 AS [T_C6], DMC FROM Tools WHERE Nr IN (1001, 1003) ORDER BY Nr", connection);
  const ado_record record(rs->GetFields());
  EXPECT_EQ(record.count(), 3);
  EXPECT_EQ(record.name(1), L"T_C6");
  EXPECT_EQ(read_record_field(L"toolnr", record).to_int(), 1001);
  EXPECT_EQ(record.value(1).to_text(), L"TiAlN");
  EXPECT_EQ(record.value(L"DMC").vt(), platform::VT_R8);
  EXPECT_TRUE(field_exist(L"T_C6", record));
  EXPECT_FALSE(field_exist(L"t_c6", record));
  EXPECT_EQ(failure_of([&] { record.value(L"Missing"); }), item_not_found);
  rs->MoveNext();
  EXPECT_EQ(record.value(L"ToolNr").to_int(), 1003);
  EXPECT_TRUE(record.value(L"T_C6").is_empty());
  EXPECT_TRUE(field_exist(L"DMC", record));  // the names stay known as the set moves
  // An ado_record built on a null field collection is expected to fail with E_POINTER by the time
  // count is called.
  EXPECT_EQ(failure_of([] { ado_record(nullptr).count(); }), platform::E_POINTER);
}

}  // namespace
}  // namespace qmesprit
