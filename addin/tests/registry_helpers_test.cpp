// The add-in's registry helpers, run against both registry stores: key paths made level by level,
// values read back as text by their type, and the failures that leave nothing behind.
#include "addin/registry/registry_helpers.h"

#include <gtest/gtest.h>

#include <memory>

#include "addin/services/run_time_errors.h"
#include "platform/registry/registry.h"
#include "platform/registry/store.h"
#include "platform/testing/temp_folder.h"

namespace addin {
namespace {

namespace reg = platform::registry;
using bytes = std::vector<std::uint8_t>;

// Picks the registry store that each instantiated test runs against.
enum class store_kind { memory, file };

class RegistryHelpers : public ::testing::TestWithParam<store_kind> {
 protected:
  // Members are made in declaration order, so folder_ exists before the file store takes its path,
  // and scope_ routes the reg:: calls to store_ only after store_ is made.
  RegistryHelpers()
      : store_(GetParam() == store_kind::memory
                   ? std::shared_ptr<reg::registry_store>(std::make_shared<reg::memory_store>())
                   : std::make_shared<reg::file_store>(folder_.path())),
        scope_(store_) {}

  // Opens with read rights only; a result of 0 means the key is there.
  static bool key_exists(reg::hive_id hive, std::wstring_view path) {
    reg::key_handle key;
    return reg::open_key(hive, path, reg::KEY_READ, key) == 0;
  }
  // Writes raw typed bytes through reg:: directly, so QueryValue is tested on data the helpers did
  // not write; a failed ASSERT leaves only this helper, not the test.
  static void put(std::wstring_view path, std::wstring_view name, reg::data_type type, const bytes& data) {
    reg::key_handle key;
    ASSERT_EQ(reg::create_key(reg::hive_id::current_user, path, reg::KEY_ALL_ACCESS, key), 0u);
    ASSERT_EQ(reg::set_value(key, name, type, data), 0u);
  }

  platform::test_support::temp_folder folder_;
  std::shared_ptr<reg::registry_store> store_;
  // Declared last, so it is undone first, before the store it points at goes.
  reg::store_override scope_;
};

// Every TEST_P below runs once on the memory store and once on the file store.
INSTANTIATE_TEST_SUITE_P(BothStores, RegistryHelpers, ::testing::Values(store_kind::memory, store_kind::file));

// Root number 1 names the current user's hive, as the root test checks.
constexpr std::int16_t current_user = 1;
const std::wstring toolbar_key = L"Software\\D.P.Technology\\Esprit\\QMEsprit";

TEST_P(RegistryHelpers, SaveValueMakesEveryLevelAndOverwrites) {
  // Each store starts empty, so SaveValue has to make all four levels itself.
  EXPECT_FALSE(key_exists(reg::hive_id::current_user, L"Software"));
  Registry::SaveValue(current_user, toolbar_key, L"tbLeft", L"120");
  for (const wchar_t* level : {L"Software", L"Software\\D.P.Technology", L"Software\\D.P.Technology\\Esprit",
                               L"Software\\D.P.Technology\\Esprit\\QMEsprit"})
    EXPECT_TRUE(key_exists(reg::hive_id::current_user, level)) << level;
  EXPECT_EQ(Registry::QueryValue(current_user, toolbar_key, L"tbLeft"), L"120");
  Registry::SaveValue(current_user, toolbar_key, L"tbLeft", L"-7");
  // The value name is found regardless of case.
  EXPECT_EQ(Registry::QueryValue(current_user, toolbar_key, L"TBLEFT"), L"-7");
  Registry::SaveValue(current_user, toolbar_key, L"empty", L"");
  EXPECT_EQ(Registry::QueryValue(current_user, toolbar_key, L"empty"), L"");

  // Stored as REG_SZ of the text's characters, without a NUL.
  reg::key_handle key;
  ASSERT_EQ(reg::open_key(reg::hive_id::current_user, std::wstring_view(toolbar_key), reg::KEY_READ, key), 0u);
  reg::data_type type = reg::REG_NONE;
  bytes data;
  ASSERT_EQ(reg::get_value(key, std::wstring_view(L"tbLeft"), type, data), 0u);
  EXPECT_EQ(type, reg::REG_SZ);
  EXPECT_EQ(data, reg::string_data(L"-7", false));
}

TEST_P(RegistryHelpers, RootNumbersNameThePredefinedRoots) {
  const std::pair<std::int16_t, reg::hive_id> roots[] = {{0, reg::hive_id::classes_root},
                                                         {1, reg::hive_id::current_user},
                                                         {2, reg::hive_id::local_machine},
                                                         {3, reg::hive_id::users}};
  for (const auto& [number, hive] : roots) {
    Registry::SaveValue(number, L"Root" + std::to_wstring(number), L"v", L"x");
    EXPECT_TRUE(key_exists(hive, L"Root" + std::to_wstring(number))) << number;
  }
  Registry::SaveValue(4, L"Nowhere", L"v", L"x");  // no root of that number: nothing happens
  EXPECT_EQ(Registry::QueryValue(4, L"Nowhere", L"v"), L"");
  // Unlike 4, which does nothing, -1 raises an overflow run-time error as a _com_error.
  try {
    Registry::QueryValue(-1, L"Software", L"v");
    ADD_FAILURE() << "a negative root number overflows";
  } catch (const platform::_com_error& e) {
    EXPECT_EQ(e.Error(), platform::run_time_error_hresult(platform::run_time_error::overflow));
  }
}

TEST_P(RegistryHelpers, QueryValueGivesEachTypeAsText) {
  struct row {
    const wchar_t* name;
    reg::data_type type;
    bytes data;
    std::wstring expected;
  };
  // A REG_SZ stops at its first NUL, a REG_MULTI_SZ gives only its first string, a character
  // outside the code page becomes ?, a DWORD reads as signed (0xFFFFFFFB gives -5), binary gives
  // two hex digits and a blank per byte, and type 11 gives nothing.
  const row rows[] = {
      {L"text", reg::REG_SZ, reg::string_data(L"C:\\Quillmark\\"), L"C:\\Quillmark\\"},
      {L"cut at NUL", reg::REG_SZ, reg::string_data(std::wstring(L"ab\0cd", 5)), L"ab"},
      {L"expand", reg::REG_EXPAND_SZ, reg::string_data(L"%TEMP%\\x"), L"%TEMP%\\x"},
      {L"multi", reg::REG_MULTI_SZ, reg::multi_string_data({L"a", L"b"}), L"a"},
      {L"umlaut", reg::REG_SZ, reg::string_data(L"Gr\u00FC\u00DFe"), L"Gr\u00FC\u00DFe"},
      {L"outside the code page", reg::REG_SZ, reg::string_data(L"\u0416"), L"?"},
      {L"dword", reg::REG_DWORD, reg::dword_data(0xFFFFFFFBu), L"-5"},
      {L"binary", reg::REG_BINARY, bytes{0x1A, 0x00, 0xFF}, L"1A 00 FF "},
      {L"qword", 11, bytes(8, 1), L""},
  };
  for (const auto& r : rows) put(toolbar_key, r.name, r.type, r.data);
  for (const auto& r : rows) EXPECT_EQ(Registry::QueryValue(current_user, toolbar_key, r.name), r.expected) << r.name;
  EXPECT_EQ(Registry::QueryValue(current_user, toolbar_key, L"missing"), L"");
  // A missing value and a missing key both read as empty text rather than failing.
  EXPECT_EQ(Registry::QueryValue(current_user, L"Software\\Missing", L"text"), L"");
}

TEST_P(RegistryHelpers, AKeyThatCannotBeWrittenReadsAsEmptyAndTakesNothing) {
  Registry::SaveValue(current_user, toolbar_key, L"tbTop", L"40");
  store_->deny(reg::hive_id::current_user, toolbar_key, reg::KEY_SET_VALUE);
  EXPECT_EQ(Registry::QueryValue(current_user, toolbar_key, L"tbTop"), L"")
      << "the value is read with the rights to write as well";
  // Made while writing is denied, so the stored 40 must survive it.
  Registry::SaveValue(current_user, toolbar_key, L"tbTop", L"50");
  store_->allow_all();
  EXPECT_EQ(Registry::QueryValue(current_user, toolbar_key, L"tbTop"), L"40");
}

TEST_P(RegistryHelpers, APathEndingInABackslashMakesNoExtraKey) {
  Registry::CreateKeyPath(current_user, L"Software\\Harlund\\");
  EXPECT_TRUE(key_exists(reg::hive_id::current_user, L"Software\\Harlund"));
  std::wstring name;
  reg::key_handle harlund;
  ASSERT_EQ(reg::open_key(reg::hive_id::current_user, std::wstring_view(L"Software\\Harlund"), reg::KEY_READ, harlund),
            0u);
  // The trailing backslash must not leave an empty-named key under Harlund, so enumeration at
  // index 0 gives 259 rather than 0.
  EXPECT_EQ(reg::enum_key(harlund, 0, name), 259u) << "no subkey below Harlund";
  // A value into a key that does not exist writes nothing.
  Registry::SetValue(current_user, L"Software\\Nowhere", L"v", reg::REG_SZ, L"x", 1);
  // SetValue does not make the key it writes into, unlike SaveValue.
  EXPECT_FALSE(key_exists(reg::hive_id::current_user, L"Software\\Nowhere"));
}

// SplitFirst returns the text before the first delimiter and leaves the text after it in source;
// with no delimiter the whole source is the piece and source ends empty, and a delimiter may be
// longer than one character.
TEST(RegistrySplitFirst, TakesTheFirstPieceOffTheSource) {
  struct row {
    std::wstring source, delimiter, piece, rest;
  };
  const row rows[] = {
      {L"Software\\D.P.Technology\\Esprit", L"\\", L"Software", L"D.P.Technology\\Esprit"},
      {L"Esprit", L"\\", L"Esprit", L""},
      {L"\\lead", L"\\", L"", L"lead"},
      {L"a::b::c", L"::", L"a", L"b::c"},
      {L"", L"\\", L"", L""},
  };
  for (auto r : rows) {
    // A copy, since SplitFirst changes the string it is given.
    std::wstring source = r.source;
    EXPECT_EQ(Registry::SplitFirst(source, r.delimiter), r.piece);
    EXPECT_EQ(source, r.rest);
  }
}

}  // namespace
}  // namespace addin
