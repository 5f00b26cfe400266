// The registry helpers: values read as text by type, missing keys and values, hives and access,
// copied keys, and registry strings taken from the user or else the machine.
#include "foundation/utils/registry.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "foundation/errors/checked_retcode.h"
#include "foundation/tests/code_page_fixture.h"
#include "platform/registry/store.h"
#include "platform/text/text.h"

namespace ucl::utils {
namespace {

using namespace platform::registry;

// The key path that every test writes under; it is also given to deny, so refusals hit the same
// key the helpers open.
constexpr std::wstring_view quillmark_key = L"Software\\Harlund\\Quillmark";

// A registry value as stored: its type and its raw bytes.
struct stored_value {
  data_type type;
  std::vector<std::uint8_t> data;
};

// A registry of its own for every test.
class RegistryTest : public testing::windows1252_test {
 protected:
  // Creates the key in the given hive with full access and, unless name is empty, sets the value.
  // An empty name makes only the key, so a test can have a key without any value. A failing ASSERT
  // here ends only this helper, not the test.
  void put(hive_id hive, std::wstring_view name, const stored_value& value, std::wstring_view path = quillmark_key) {
    key_handle key;
    // The registry calls here return 0 on success.
    ASSERT_EQ(create_key(hive, path, KEY_ALL_ACCESS, key), 0u);
    if (!name.empty()) {
      ASSERT_EQ(set_value(key, name, value.type, value.data), 0u);
    }
  }

  // The Win32 code that the call raised, or 0.
  template <class call_type>
  static platform::win32_error raised(call_type&& call) {
    // Gives the code carried by a win32_retcode that the call throws, or 0 when the call returns.
    // Any other exception passes through. The tests below expect 2 for a missing key or value and
    // 5 for refused access.
    try {
      call();
    } catch (const win32_retcode& failure) {
      return failure.code();
    }
    return 0;
  }

  // Every test gets a fresh in-memory store, installed by scope_ for the fixture's lifetime.
  // scope_ is declared after store_, so the store exists when the override is made.
  std::shared_ptr<memory_store> store_ = std::make_shared<memory_store>();
  store_override scope_{store_};
};

stored_value typed(data_type type, std::vector<std::uint8_t> data) { return {type, std::move(data)}; }
// With terminated false, sz builds text data without a closing NUL, for the case of unterminated
// strings.
stored_value sz(std::wstring_view text, bool terminated = true) { return typed(REG_SZ, string_data(text, terminated)); }

// Each case overwrites the same value and reads it twice, once by narrow name and once by wide
// name, in other cases ("value", "VALUE"). This shows that value names match regardless of case.
// String and expandable-string values come back up to the first NUL, with %...% left unexpanded. A
// DWORD becomes decimal text, unsigned, so 0xFFFFFFFF reads as 4294967295. Binary and multi-string
// values return false and leave the output untouched.
TEST_F(RegistryTest, ValuesReadAsTextByType) {
  struct test_case {
    const char* what;
    stored_value value;
    std::optional<std::wstring> text;  // nothing: the type is not read as text
  };
  const std::vector<test_case> cases = {
      {"string", sz(L"C:\\Quillmark\\Quillmark.mde"), L"C:\\Quillmark\\Quillmark.mde"},
      {"string without NUL", sz(L"abc", false), L"abc"},
      {"string with inner NUL", sz(std::wstring(L"ab\0cd", 5)), L"ab"},
      {"empty data", typed(REG_SZ, {}), L""},
      {"non-ASCII string", sz(L"Z\u00FCrich \u20AC"), L"Z\u00FCrich \u20AC"},
      {"expandable string", typed(REG_EXPAND_SZ, string_data(L"%ProgramFiles%\\QM")), L"%ProgramFiles%\\QM"},
      {"dword", typed(REG_DWORD, dword_data(42)), L"42"},
      {"largest dword", typed(REG_DWORD, dword_data(0xFFFFFFFFu)), L"4294967295"},
      {"binary", typed(REG_BINARY, {1, 2, 3}), std::nullopt},
      {"multi-string", typed(REG_MULTI_SZ, multi_string_data({L"a", L"b"})), std::nullopt},
  };
  for (const test_case& c : cases) {
    SCOPED_TRACE(c.what);
    put(hive_id::current_user, L"Value", c.value);
    const registry_key key = open_registry_key("Software\\Harlund\\Quillmark", registry_flags::current_user);

    std::string narrow = "untouched";
    EXPECT_EQ(read_registry_value(key, std::string_view("value"), narrow), c.text.has_value());
    // The narrow result is the wide text converted by wide_to_ansi under the windows-1252 fixture.
    EXPECT_EQ(narrow, c.text ? platform::text::wide_to_ansi(*c.text) : "untouched");

    std::wstring wide = L"untouched";
    EXPECT_EQ(read_registry_value(key, std::wstring_view(L"VALUE"), wide), c.text.has_value());
    EXPECT_EQ(wide, c.text.value_or(L"untouched"));
  }
}

// The put with an empty name creates the key without any value, so the open in lower case succeeds
// while reading and querying QMAppPath both raise 2. Opening a key that does not exist raises 2
// already.
TEST_F(RegistryTest, MissingKeysAndValuesRaiseCode2) {
  put(hive_id::current_user, L"", {});
  EXPECT_EQ(raised([] { open_registry_key("Software\\Harlund\\Nothing", registry_flags::current_user); }), 2u);
  const registry_key key = open_registry_key("software\\harlund\\quillmark", registry_flags::current_user);
  std::string text;
  EXPECT_EQ(raised([&] { read_registry_value(key, std::string_view("QMAppPath"), text); }), 2u);
  std::uint32_t size = 0;
  EXPECT_EQ(raised([&] { query_registry_value(key, std::wstring_view(L"QMAppPath"), nullptr, nullptr, &size); }), 2u);
}

// Only the machine hive holds the key, so opening in the user's hive raises 2. A plain open asks
// for KEY_QUERY_VALUE only, and read_write adds KEY_SET_VALUE. Writing through the read-only
// handle gives 5. Once the store refuses KEY_SET_VALUE on the key, the open for writing itself
// raises 5.
TEST_F(RegistryTest, FlagsChooseTheHiveAndTheAccess) {
  put(hive_id::local_machine, L"QMAppPath", sz(L"machine"));
  EXPECT_EQ(raised([] { open_registry_key("Software\\Harlund\\Quillmark", registry_flags::current_user); }), 2u);

  const registry_key reading = open_registry_key("Software\\Harlund\\Quillmark", registry_flags::local_machine);
  EXPECT_EQ(reading.handle().hive(), hive_id::local_machine);
  EXPECT_EQ(reading.handle().access(), KEY_QUERY_VALUE);
  const registry_key writing =
      open_registry_key("Software\\Harlund\\Quillmark", registry_flags::local_machine | registry_flags::read_write);
  EXPECT_EQ(writing.handle().access(), KEY_QUERY_VALUE | KEY_SET_VALUE);
  EXPECT_EQ(set_value(writing.handle(), L"QMAppPath", REG_SZ, string_data(L"changed")), 0u);
  EXPECT_EQ(set_value(reading.handle(), L"QMAppPath", REG_SZ, string_data(L"refused")), 5u);

  store_->deny(hive_id::local_machine, quillmark_key, KEY_SET_VALUE);
  EXPECT_EQ(raised([] {
              open_registry_key("Software\\Harlund\\Quillmark",
                                registry_flags::local_machine | registry_flags::read_write);
            }),
            5u);
}

// Destroying the original must not close what the copy uses: a read through the copy still
// succeeds afterwards.
TEST_F(RegistryTest, CopiesOfAKeyKeepItOpen) {
  put(hive_id::current_user, L"QMAppPath", sz(L"user"));
  std::optional<registry_key> original =
      open_registry_key("Software\\Harlund\\Quillmark", registry_flags::current_user);
  const registry_key copy = *original;
  original.reset();
  std::string text;
  EXPECT_TRUE(read_registry_value(copy, std::string_view("QMAppPath"), text));
  EXPECT_EQ(text, "user");
}

// Each case installs a fresh store, so earlier cases leave nothing behind. The user's value wins
// whenever it reads as text, so a DWORD 7 gives "7". A missing user key, a missing value or a
// binary value falls back to the machine. When neither value is text the result is false and text
// keeps "untouched".
TEST_F(RegistryTest, RegistryStringTriesTheUserThenTheMachine) {
  struct test_case {
    const char* what;
    std::optional<stored_value> user;  // nothing: the user's key does not exist
    bool user_has_value;
    std::optional<stored_value> machine;
    bool result;
    const char* text;
  };
  const stored_value binary = typed(REG_BINARY, {0x41, 0x00});
  const test_case cases[] = {
      {"user only", sz(L"user"), true, std::nullopt, true, "user"},
      {"both", sz(L"user"), true, sz(L"machine"), true, "user"},
      {"user's dword", typed(REG_DWORD, dword_data(7)), true, sz(L"machine"), true, "7"},
      {"user key missing", std::nullopt, false, sz(L"machine"), true, "machine"},
      {"user value missing", sz(L""), false, sz(L"machine"), true, "machine"},
      {"user value not text", binary, true, sz(L"machine"), true, "machine"},
      {"neither value is text", binary, true, binary, false, "untouched"},
  };
  for (const test_case& c : cases) {
    SCOPED_TRACE(c.what);
    auto scope = std::make_shared<memory_store>();
    store_override fresh(scope);
    // When user_has_value is false only the key is created, and the value passed is not written.
    if (c.user) put(hive_id::current_user, c.user_has_value ? L"QMAppPath" : L"", *c.user);
    if (c.machine) put(hive_id::local_machine, L"QMAppPath", *c.machine);
    std::string text = "untouched";
    EXPECT_EQ(read_registry_string("QMAppPath", text, "Software\\Harlund\\Quillmark"), c.result);
    EXPECT_EQ(text, c.text);
  }
}

// With the key in neither hive, the machine's code 2 is raised. A refused read under the user's
// key is raised at once even though the machine holds a value, and text stays empty.
TEST_F(RegistryTest, RegistryStringRaisesWhatDecided) {
  std::string text;
  // Neither hive has the key: the machine's answer.
  EXPECT_EQ(raised([&] { read_registry_string("QMAppPath", text, "Software\\Harlund\\Quillmark"); }), 2u);

  // A refusal under the user's key is the answer; the machine is not asked.
  put(hive_id::current_user, L"QMAppPath", sz(L"user"));
  put(hive_id::local_machine, L"QMAppPath", sz(L"machine"));
  store_->deny(hive_id::current_user, quillmark_key, KEY_QUERY_VALUE);
  EXPECT_EQ(raised([&] { read_registry_string("QMAppPath", text, "Software\\Harlund\\Quillmark"); }), 5u);
  EXPECT_TRUE(text.empty());
}

}  // namespace
}  // namespace ucl::utils
