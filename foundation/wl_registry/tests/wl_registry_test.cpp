// WLRegistry against an in-memory registry: what it stores, what it reads back and how it fails.
#include "foundation/wl_registry/wl_registry.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/registry/registry.h"
#include "platform/registry/store.h"

namespace ucl {
namespace {

namespace reg = platform::registry;
using platform::_variant_t;

const std::wstring tree = L"Software\\Harlund\\Quillmark";

// Members are built in declaration order: store_ first, then scope_, which sends the platform
// registry calls to that store for the fixture's lifetime, then registry_, so each test starts
// from a fresh store.
class WLRegistryTest : public ::testing::Test {
 protected:
  // The value as stored: its type and bytes.
  std::pair<reg::data_type, std::vector<std::uint8_t>> stored(const std::wstring& name) {
    // Reads through the platform registry rather than WLRegistry, so the test sees the raw type
    // and bytes; it uses EXPECT rather than ASSERT because gtest's ASSERT needs a function
    // returning void.
    reg::key_handle key;
    EXPECT_EQ(reg::open_key(reg::hive_id::current_user, tree, reg::KEY_READ, key), 0u);
    reg::data_type type = reg::REG_NONE;
    std::vector<std::uint8_t> data;
    EXPECT_EQ(reg::get_value(key, name, type, data), 0u);
    return {type, data};
  }
  // Writes raw values that setValue cannot produce (a terminated REG_SZ, REG_EXPAND_SZ,
  // REG_BINARY), creating the key first.
  void put(const std::wstring& name, reg::data_type type, std::vector<std::uint8_t> data) {
    reg::key_handle key;
    ASSERT_EQ(reg::create_key(reg::hive_id::current_user, tree, reg::KEY_ALL_ACCESS, key), 0u);
    ASSERT_EQ(reg::set_value(key, name, type, data), 0u);
  }

  std::shared_ptr<reg::memory_store> store_ = std::make_shared<reg::memory_store>();
  reg::store_override scope_{store_};
  WLRegistry registry_;
};

TEST_F(WLRegistryTest, TextIsStoredWithoutTerminatorAndReadBack) {
  EXPECT_EQ(registry_.setValue(hkey_current_user, tree, L"QMAppPath", _variant_t(L"/data/qm")), _variant_t(true));
  const auto [type, data] = stored(L"QMAppPath");
  EXPECT_EQ(type, reg::REG_SZ);
  EXPECT_EQ(data, reg::string_data(L"/data/qm", false));  // 8 characters, no NUL
  // Asked with the name in other case, the read still finds the value, so names match regardless
  // of case.
  EXPECT_EQ(registry_.getValue(hkey_current_user, tree, L"qmapppath"), _variant_t(L"/data/qm"));
}

TEST_F(WLRegistryTest, IntegersAreStoredAsDwordsAndOtherValuesAsText) {
  EXPECT_EQ(registry_.setValue(hkey_current_user, tree, L"Long", _variant_t::of_i4(5)), _variant_t(true));
  EXPECT_EQ(registry_.setValue(hkey_current_user, tree, L"Short", _variant_t(static_cast<short>(-2))),
            _variant_t(true));
  EXPECT_EQ(registry_.setValue(hkey_current_user, tree, L"Real", _variant_t(2.5)), _variant_t(true));
  EXPECT_EQ(stored(L"Long"), std::make_pair(reg::REG_DWORD, reg::dword_data(5)));
  // A VT_I2 of -2 goes through to_int and the cast to uint32 as 0xFFFFFFFE; the read casts it back
  // to int32 and gives -2, not 4294967294.
  EXPECT_EQ(stored(L"Short"), std::make_pair(reg::REG_DWORD, reg::dword_data(0xFFFFFFFEu)));
  EXPECT_EQ(stored(L"Real"), std::make_pair(reg::REG_SZ, reg::string_data(L"2.5", false)));
  EXPECT_EQ(registry_.getValue(hkey_current_user, tree, L"Long"), _variant_t(L"5"));
  EXPECT_EQ(registry_.getValue(hkey_current_user, tree, L"Short"), _variant_t(L"-2"));
}

TEST_F(WLRegistryTest, TextIsCutAtItsFirstNulAndOtherTypesReadEmpty) {
  put(L"Terminated", reg::REG_SZ, reg::string_data(L"C:/qm/"));
  put(L"Expand", reg::REG_EXPAND_SZ, reg::string_data(L"%HOME%/qm"));
  put(L"Binary", reg::REG_BINARY, {1, 2, 3});
  // put stores these with their terminator and the read stops at it; REG_EXPAND_SZ keeps %HOME% as
  // written.
  EXPECT_EQ(registry_.getValue(hkey_current_user, tree, L"Terminated"), _variant_t(L"C:/qm/"));
  EXPECT_EQ(registry_.getValue(hkey_current_user, tree, L"Expand"), _variant_t(L"%HOME%/qm"));
  // REG_BINARY falls to the default case and gives the empty text, not Empty.
  EXPECT_EQ(registry_.getValue(hkey_current_user, tree, L"Binary"), _variant_t(L""));
}

TEST_F(WLRegistryTest, MissingKeysValuesAndLongTextsReadAsEmptyText) {
  // Three lengths around the 1024-byte buffer: 1100 does not fit, so the query fails and gives the
  // empty text.
  put(L"Long", reg::REG_SZ, reg::string_data(std::wstring(1100, L'x'), false));
  put(L"Exactly1024", reg::REG_SZ, reg::string_data(std::wstring(1024, L'x'), false));
  put(L"Just1023", reg::REG_SZ, reg::string_data(std::wstring(1023, L'x'), false));
  EXPECT_EQ(registry_.getValue(hkey_current_user, L"Software\\Nowhere", L"QMAppPath"), _variant_t(L""));
  EXPECT_EQ(registry_.getValue(hkey_current_user, tree, L"Missing"), _variant_t(L""));
  EXPECT_EQ(registry_.getValue(hkey_current_user, tree, L"Long"), _variant_t(L""));
  // A full buffer leaves no NUL to cut at: the read fails and gives Empty, which reads as "".
  const _variant_t full = registry_.getValue(hkey_current_user, tree, L"Exactly1024");
  EXPECT_TRUE(full.is_empty());
  EXPECT_EQ(full.to_text(), L"");
  // 1023 bytes leave the last byte of the zero-filled buffer as the NUL, so the whole text comes
  // back.
  EXPECT_EQ(registry_.getValue(hkey_current_user, tree, L"Just1023"), _variant_t(std::wstring(1023, L'x')));
}

TEST_F(WLRegistryTest, DeleteReportsWhetherAValueWentAway) {
  ASSERT_EQ(registry_.setValue(hkey_current_user, tree, L"Gone", _variant_t(L"x")), _variant_t(true));
  // Deleting by "GONE" removes "Gone" and gives true; the second delete finds nothing and gives
  // false, as does a key that does not exist.
  EXPECT_TRUE(registry_.deleteValue(hkey_current_user, tree, L"GONE"));
  EXPECT_FALSE(registry_.deleteValue(hkey_current_user, tree, L"Gone"));
  EXPECT_FALSE(registry_.deleteValue(hkey_current_user, L"Software\\Nowhere", L"Gone"));
  reg::key_handle key;
  EXPECT_EQ(reg::open_key(reg::hive_id::current_user, tree, reg::KEY_READ, key), 0u) << "the key itself stays";
}

TEST_F(WLRegistryTest, FailuresGiveFalseOrEmptyWithoutThrowing) {
  // to_text throws for Null before any key is touched, and the catch in setValue turns that into
  // Empty.
  EXPECT_TRUE(registry_.setValue(hkey_current_user, tree, L"Null", _variant_t::null()).is_empty());
  // 0x12345 is no root handle that hive_from_handle knows, so open_key gives none: False for the
  // write, the empty text for the read.
  EXPECT_EQ(registry_.setValue(0x12345, tree, L"Root", _variant_t(L"x")), _variant_t(false));
  EXPECT_EQ(registry_.getValue(0x12345, tree, L"Root"), _variant_t(L""));
  // Every key is opened with all rights, so a key the user may only read gives nothing.
  ASSERT_EQ(registry_.setValue(hkey_local_machine, tree, L"QMAppPath", _variant_t(L"/qm/")), _variant_t(true));
  // Write is taken from this key only after the value was written; the read, the write and the
  // delete below then each fail at opening it.
  store_->deny(reg::hive_id::local_machine, tree, reg::KEY_WRITE);
  EXPECT_EQ(registry_.getValue(hkey_local_machine, tree, L"QMAppPath"), _variant_t(L""));
  EXPECT_EQ(registry_.setValue(hkey_local_machine, tree, L"QMAppPath", _variant_t(L"/x/")), _variant_t(false));
  EXPECT_FALSE(registry_.deleteValue(hkey_local_machine, tree, L"QMAppPath"));
}

}  // namespace
}  // namespace ucl
