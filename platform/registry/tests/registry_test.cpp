// Registry calls, run against both stores so that they behave the same.
#include "platform/registry/registry.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <memory>

#include "platform/registry/store.h"
#include "platform/testing/temp_folder.h"
#include "platform/text/text.h"

namespace platform::registry {
namespace {

using bytes = std::vector<std::uint8_t>;

// The bytes of narrow text as they stand, with no NUL added.
bytes ansi(std::string_view text) { return {text.begin(), text.end()}; }

enum class store_kind { memory, file };

class RegistryTest : public ::testing::TestWithParam<store_kind> {
 protected:
  // The memory branch is cast to the base pointer so that both arms of the conditional have one
  // type; folder_ is built before store_ uses it because the members are declared in that order.
  RegistryTest()
      : store_(GetParam() == store_kind::memory ? std::shared_ptr<registry_store>(std::make_shared<memory_store>())
                                                : std::make_shared<file_store>(folder_.path())),
        scope_(store_) {}

  // Creates the key with every right and returns it.
  key_handle make_key(hive_id hive, std::wstring_view path) {
    key_handle key;
    // Uses EXPECT rather than ASSERT, because this helper returns a value.
    EXPECT_EQ(create_key(hive, path, KEY_ALL_ACCESS, key), 0u);
    return key;
  }

  // Reads a value's data and, when asked, its type; a failed read is reported but the test goes
  // on.
  bytes read(const key_handle& key, std::wstring_view name, data_type* type = nullptr) {
    data_type stored = REG_NONE;
    bytes data;
    EXPECT_EQ(get_value(key, name, stored, data), 0u);
    if (type) *type = stored;
    return data;
  }

  platform::test_support::temp_folder folder_;
  std::shared_ptr<registry_store> store_;
  store_override scope_;
};

TEST_P(RegistryTest, TypedValuesRoundTripByteForByte) {
  struct test_case {
    const wchar_t* name;
    data_type type;
    bytes data;
  };
  // Covers a string with and without its NUL, an empty value, and the default value, whose name is
  // empty.
  const test_case cases[] = {
      {L"terminated", REG_SZ, string_data(L"C:\\Quillmark\\", true)},
      {L"unterminated", REG_SZ, string_data(L"C:\\Quillmark", false)},
      {L"expand", REG_EXPAND_SZ, string_data(L"%SystemRoot%\\x")},
      {L"multi", REG_MULTI_SZ, multi_string_data({L"a", L"b\u00E9"})},
      {L"dword", REG_DWORD, dword_data(0xFFFFFFFBu)},
      {L"binary", REG_BINARY, bytes{0x1A, 0x00, 0xFF}},
      {L"empty binary", REG_BINARY, bytes{}},
      {L"", REG_SZ, string_data(L"default value")},
  };
  key_handle key = make_key(hive_id::current_user, L"Software\\Harlund\\Quillmark");
  // Every case is written through one handle before any is read back.
  for (const auto& c : cases) ASSERT_EQ(set_value(key, c.name, c.type, c.data), 0u) << c.name;

  key_handle reopened;
  // A separately opened handle reads the values back.
  ASSERT_EQ(open_key(hive_id::current_user, L"Software\\Harlund\\Quillmark", KEY_READ, reopened), 0u);
  for (const auto& c : cases) {
    data_type type = REG_NONE;
    EXPECT_EQ(read(reopened, c.name, &type), c.data) << c.name;
    EXPECT_EQ(type, c.type) << c.name;
    // The Win32 way: size first, then a buffer of exactly that size.
    std::uint32_t size = 0;
    ASSERT_EQ(query_value(reopened, std::wstring_view(c.name), nullptr, nullptr, &size), 0u);
    // One byte past the reported size holds a marker that must survive; for the empty binary value
    // the buffer is that single byte.
    bytes buffer(size + 1, 0xEE);
    ASSERT_EQ(query_value(reopened, std::wstring_view(c.name), &type, buffer.data(), &size), 0u);
    EXPECT_EQ(bytes(buffer.begin(), buffer.begin() + size), c.data) << c.name;
    EXPECT_EQ(buffer[size], 0xEE) << "wrote past the data of " << c.name;
  }
}

TEST_P(RegistryTest, NarrowCallsConvertStringDataThroughTheAnsiCodePage) {
  key_handle key = make_key(hive_id::current_user, L"Software\\Harlund\\Quillmark");
  // "Müller" in Windows-1252, written without a NUL as the shape generator's registry class does.
  ASSERT_EQ(set_value(key, "QMUser", REG_SZ, ansi("M\xFCller")), 0u);
  // The narrow bytes come back as the wide string, still without a NUL.
  EXPECT_EQ(read(key, L"QMUser"), string_data(L"M\u00FCller", false));

  std::uint8_t buffer[64];
  std::uint32_t size = sizeof buffer;
  data_type type = REG_NONE;
  // A narrow read with a lower-case name returns the narrow bytes, not the stored wide ones.
  ASSERT_EQ(query_value(key, "qmuser", &type, buffer, &size), 0u);
  EXPECT_EQ(bytes(buffer, buffer + size), ansi("M\xFCller"));
  EXPECT_EQ(type, REG_SZ);

  // A NUL given is a NUL stored; a multi-string keeps all its parts.
  ASSERT_EQ(set_value(key, "List", REG_MULTI_SZ, ansi(std::string_view("a\0b\0\0", 5))), 0u);
  EXPECT_EQ(read(key, L"List"), multi_string_data({L"a", L"b"}));

  // Characters the code page cannot hold come back as "?"; other types pass unchanged.
  ASSERT_EQ(set_value(key, L"Wide", REG_SZ, string_data(L"\u0101x")), 0u);
  size = sizeof buffer;
  ASSERT_EQ(query_value(key, "Wide", nullptr, buffer, &size), 0u);
  // The wide value was written with string_data's NUL, so the narrow data is three bytes.
  EXPECT_EQ(bytes(buffer, buffer + size), ansi(std::string_view("?x\0", 3)));
  ASSERT_EQ(set_value(key, "Count", REG_DWORD, dword_data(5)), 0u);
  EXPECT_EQ(read(key, L"Count"), dword_data(5));

  // Key paths and names in the ANSI code page arrive as the same wide names.
  key_handle narrow;
  // The literal is split because a hex escape takes every hex digit after it, and "e" would be
  // taken into it.
  ASSERT_EQ(create_key(key,
                       "Gr\xF6\xDF"
                       "e",
                       KEY_ALL_ACCESS, narrow),
            0u);
  std::wstring name;
  // Index 0 is the only subkey, and the wide and narrow enumerations both give its name.
  ASSERT_EQ(enum_key(key, 0, name), 0u);
  EXPECT_EQ(name, L"Gr\u00F6\u00DFe");
  std::string narrow_name;
  ASSERT_EQ(enum_key(key, 0, narrow_name), 0u);
  EXPECT_EQ(narrow_name,
            "Gr\xF6\xDF"
            "e");
}

TEST_P(RegistryTest, GetDwordReadsOnlyFourByteDwordValues) {
  const key_handle key = make_key(hive_id::current_user, L"Software\\Dwords");
  struct test_case {
    const wchar_t* name;
    data_type type;
    bytes data;
    std::optional<std::uint32_t> read;
  };
  // Only the first case, a REG_DWORD of exactly four bytes, has a value; a four-byte REG_BINARY
  // still gives none.
  const test_case cases[] = {
      {L"count", REG_DWORD, dword_data(0xFFFFFFFBu), 0xFFFFFFFBu}, {L"short", REG_DWORD, bytes{1, 2}, std::nullopt},
      {L"long", REG_DWORD, bytes{1, 0, 0, 0, 9}, std::nullopt},    {L"text", REG_SZ, string_data(L"5"), std::nullopt},
      {L"binary", REG_BINARY, dword_data(5), std::nullopt},
  };
  for (const test_case& c : cases) ASSERT_EQ(set_value(key, c.name, c.type, c.data), 0u);
  // The name is converted to UTF-8 only for the failure message.
  for (const test_case& c : cases) EXPECT_EQ(get_dword(key, c.name), c.read) << platform::text::wide_to_utf8(c.name);
  EXPECT_EQ(get_dword(key, L"missing"), std::nullopt);
}

TEST_P(RegistryTest, KeysAndNamesIgnoreCaseAndKeepTheCaseFirstWritten) {
  key_handle key = make_key(hive_id::current_user, L"Software\\Harlund\\Quillmark");
  ASSERT_EQ(set_value(key, L"QMAppPath", REG_SZ, string_data(L"old")), 0u);

  key_handle other_case;
  // Starts as true so the test sees create_key set it to false for a key that already exists.
  bool created = true;
  ASSERT_EQ(create_key(hive_id::current_user, L"SOFTWARE\\harlund\\QUILLMARK", KEY_ALL_ACCESS, other_case, &created),
            0u);
  EXPECT_FALSE(created);
  // Changes the type as well as the data; the stored name keeps its first spelling, as enum_value
  // shows below.
  ASSERT_EQ(set_value(other_case, L"QMAPPPATH", REG_EXPAND_SZ, string_data(L"new")), 0u);

  data_type type = REG_NONE;
  EXPECT_EQ(read(key, L"qmapppath", &type), string_data(L"new"));
  EXPECT_EQ(type, REG_EXPAND_SZ);
  std::wstring name;
  ASSERT_EQ(enum_value(key, 0, name), 0u);
  EXPECT_EQ(name, L"QMAppPath");
  // The upper-case write added no second value.
  EXPECT_EQ(enum_value(key, 1, name), win32::no_more_items);
  key_handle software;
  ASSERT_EQ(open_key(hive_id::current_user, L"software", KEY_READ, software), 0u);
  ASSERT_EQ(enum_key(software, 0, name), 0u);
  EXPECT_EQ(name, L"Harlund");
  // Latin-1 letters fold too.
  make_key(hive_id::current_user, L"\u00C4rger");
  // Opens the key made just before, using the other case of its first letter.
  EXPECT_EQ(open_key(hive_id::current_user, L"\u00E4RGER", KEY_READ, software), 0u);
}

TEST_P(RegistryTest, HivesAreSeparate) {
  key_handle user = make_key(hive_id::current_user, L"Software\\Harlund");
  ASSERT_EQ(set_value(user, L"Where", REG_SZ, string_data(L"user")), 0u);
  key_handle machine;
  // The same path in another hive is absent.
  EXPECT_EQ(open_key(hive_id::local_machine, L"Software\\Harlund", KEY_READ, machine), win32::file_not_found);
  EXPECT_EQ(open_key(hive_id::users, L"Software", KEY_READ, machine), win32::file_not_found);
}

TEST_P(RegistryTest, MissingKeysAndValuesGiveNotFound) {
  key_handle key = make_key(hive_id::current_user, L"Software\\Harlund");
  key_handle missing = make_key(hive_id::current_user, L"Software");  // must be closed by the failed open
  EXPECT_EQ(open_key(hive_id::current_user, L"Software\\Nobody", KEY_READ, missing), win32::file_not_found);
  EXPECT_FALSE(missing.is_open());
  // A missing last level is not found even when its parent exists.
  EXPECT_EQ(open_key(hive_id::current_user, L"Software\\Harlund\\Quillmark", KEY_READ, missing), win32::file_not_found);

  data_type type = 99;
  std::uint32_t size = 77;
  EXPECT_EQ(query_value(key, std::wstring_view(L"QMAppPath"), &type, nullptr, &size), win32::file_not_found);
  // The narrow call fails the same way as the wide one.
  EXPECT_EQ(query_value(key, "QMAppPath", &type, nullptr, &size), win32::file_not_found);
  EXPECT_EQ(delete_value(key, "QMAppPath"), win32::file_not_found);
  EXPECT_EQ(delete_key(key, "Quillmark"), win32::file_not_found);
  // Deleting below a missing parent also gives not found.
  EXPECT_EQ(delete_key(hive_id::current_user, L"Nowhere\\Quillmark"), win32::file_not_found);
}

TEST_P(RegistryTest, TooSmallABufferGivesMoreDataWithTheNeededSize) {
  key_handle key = make_key(hive_id::current_user, L"Software");
  ASSERT_EQ(set_value(key, L"Path", REG_SZ, string_data(L"C:\\Tools")), 0u);  // 18 bytes

  std::uint8_t buffer[8] = {};
  std::uint32_t size = sizeof buffer;
  data_type type = REG_NONE;
  EXPECT_EQ(query_value(key, std::wstring_view(L"Path"), &type, buffer, &size), win32::more_data);
  // Eight characters plus the NUL that string_data adds make nine wide characters at 2 bytes each,
  // so 18; the type is reported even though the call fails.
  EXPECT_EQ(size, 18u);
  EXPECT_EQ(type, REG_SZ);
  // The narrow size is the size of the converted text.
  size = 0;
  EXPECT_EQ(query_value(key, "Path", nullptr, buffer, &size), win32::more_data);
  // The narrow size is the eight characters plus the NUL, at one byte each.
  EXPECT_EQ(size, 9u);
  // With no buffer, the call only reports the size and succeeds.
  EXPECT_EQ(query_value(key, "Path", nullptr, nullptr, &size), 0u);
  EXPECT_EQ(size, 9u);
  // A buffer without a size is a caller's mistake.
  EXPECT_EQ(query_value(key, "Path", nullptr, buffer, nullptr), win32::invalid_parameter);
}

TEST_P(RegistryTest, AHandleAllowsOnlyTheRightsItWasOpenedWith) {
  key_handle writable = make_key(hive_id::current_user, L"Software\\Harlund");
  ASSERT_EQ(set_value(writable, L"Kept", REG_DWORD, dword_data(1)), 0u);

  key_handle read_only;
  ASSERT_EQ(open_key(hive_id::current_user, L"Software\\Harlund", KEY_READ, read_only), 0u);
  EXPECT_EQ(set_value(read_only, L"Kept", REG_DWORD, dword_data(2)), win32::access_denied);
  EXPECT_EQ(delete_value(read_only, "Kept"), win32::access_denied);
  // The refused write left the value unchanged.
  EXPECT_EQ(read(read_only, L"Kept"), dword_data(1));

  key_handle set_only;
  ASSERT_EQ(open_key(hive_id::current_user, L"Software\\Harlund", KEY_SET_VALUE, set_only), 0u);
  std::uint32_t size = 0;
  std::wstring name;
  // KEY_SET_VALUE alone allows neither reading nor enumerating.
  EXPECT_EQ(query_value(set_only, "Kept", nullptr, nullptr, &size), win32::access_denied);
  EXPECT_EQ(enum_value(set_only, 0, name), win32::access_denied);
  EXPECT_EQ(enum_key(set_only, 0, name), win32::access_denied);

  // Creating below a parent needs KEY_CREATE_SUB_KEY on it; opening an existing child does not.
  key_handle child;
  EXPECT_EQ(create_key(read_only, L"New", KEY_ALL_ACCESS, child), win32::access_denied);
  // The refused create left no key behind.
  EXPECT_EQ(open_key(hive_id::current_user, L"Software\\Harlund\\New", KEY_READ, child), win32::file_not_found);
  make_key(hive_id::current_user, L"Software\\Harlund\\Old");
  // create_key on an existing child only opens it, so the read-only parent is enough.
  EXPECT_EQ(create_key(read_only, L"Old", KEY_READ, child), 0u);

  key_handle closed;
  // A default key_handle is closed, and a call on it gives invalid_handle.
  EXPECT_EQ(query_value(closed, "Kept", nullptr, nullptr, &size), win32::invalid_handle);
  EXPECT_EQ(open_key(closed, L"x", KEY_READ, child), win32::invalid_handle);
}

TEST_P(RegistryTest, AStoreThatDeniesRightsRefusesThemOnTheWholeSubtree) {
  make_key(hive_id::local_machine, L"System\\Environment");
  key_handle user = make_key(hive_id::current_user, L"Software");
  // The empty path denies writes on the whole machine hive.
  store_->deny(hive_id::local_machine, L"", KEY_WRITE);
  store_->deny(hive_id::current_user, L"Software\\Locked", KEY_ALL_ACCESS);

  key_handle key;
  // As a user without administrator rights: reading the machine hive works, writing does not.
  EXPECT_EQ(open_key(hive_id::local_machine, L"System\\Environment", KEY_ALL_ACCESS, key), win32::access_denied);
  // create_key on a key that already exists is still refused when it asks for a denied right.
  EXPECT_EQ(create_key(hive_id::local_machine, L"System\\Environment", KEY_SET_VALUE, key), win32::access_denied);
  EXPECT_EQ(set_value(hive_id::local_machine, L"Root", REG_SZ, string_data(L"x")), win32::access_denied);
  EXPECT_EQ(delete_key(hive_id::local_machine, L"System\\Environment"), win32::access_denied);
  // KEY_READ shares only READ_CONTROL with KEY_WRITE, and denies() drops that right, so the read
  // is allowed.
  ASSERT_EQ(open_key(hive_id::local_machine, L"System\\Environment", KEY_READ, key), 0u);

  // KEY_READ overlaps the KEY_ALL_ACCESS denial, and Inner lies below Locked.
  EXPECT_EQ(create_key(user, L"Locked\\Inner", KEY_READ, key), win32::access_denied);
  // A sibling of the denied key is not affected.
  EXPECT_EQ(create_key(user, L"Open", KEY_ALL_ACCESS, key), 0u);

  store_->allow_all();
  // allow_all() clears every denial, so the same open now succeeds.
  EXPECT_EQ(open_key(hive_id::local_machine, L"System\\Environment", KEY_ALL_ACCESS, key), 0u);
}

TEST_P(RegistryTest, EnumerationListsSubkeysByNameAndValuesInWrittenOrder) {
  key_handle key = make_key(hive_id::current_user, L"Software");
  for (const wchar_t* sub : {L"gamma", L"Alpha", L"beta"})
    make_key(hive_id::current_user, std::wstring(L"Software\\") + sub);
  // Values are written as z, A, m and must come back in that order, not sorted.
  for (const wchar_t* value : {L"z", L"A", L"m"}) ASSERT_EQ(set_value(key, value, REG_DWORD, dword_data(0)), 0u);

  std::vector<std::wstring> subkeys, values;
  std::wstring name;
  for (std::uint32_t i = 0; enum_key(key, i, name) == 0; ++i) subkeys.push_back(name);
  data_type type = REG_NONE;
  // After the loop, type holds the type of the last value listed.
  for (std::uint32_t i = 0; enum_value(key, i, name, &type) == 0; ++i) values.push_back(name);
  EXPECT_EQ(subkeys, (std::vector<std::wstring>{L"Alpha", L"beta", L"gamma"}));
  EXPECT_EQ(values, (std::vector<std::wstring>{L"z", L"A", L"m"}));
  EXPECT_EQ(type, REG_DWORD);
  // Index 3 equals the count, so it is past the end.
  EXPECT_EQ(enum_key(key, 3, name), win32::no_more_items);
  std::string narrow;
  EXPECT_EQ(enum_value(key, 3, narrow), win32::no_more_items);
}

TEST_P(RegistryTest, DeleteRemovesOnlyLeafKeysAndSingleValues) {
  key_handle key = make_key(hive_id::current_user, L"Software\\Harlund\\Quillmark");
  ASSERT_EQ(set_value(key, L"a", REG_DWORD, dword_data(1)), 0u);
  ASSERT_EQ(set_value(key, L"b", REG_DWORD, dword_data(2)), 0u);
  // The upper-case name deletes the value written as "a", which leaves only "b".
  ASSERT_EQ(delete_value(key, "A"), 0u);
  std::wstring name;
  ASSERT_EQ(enum_value(key, 0, name), 0u);
  EXPECT_EQ(name, L"b");

  // Harlund still has a subkey, so deleting it is refused.
  EXPECT_EQ(delete_key(hive_id::current_user, L"Software\\Harlund"), win32::access_denied);
  // The empty path names the hive's root, which cannot be deleted.
  EXPECT_EQ(delete_key(hive_id::current_user, L""), win32::invalid_parameter);
  ASSERT_EQ(delete_key(hive_id::current_user, L"software\\harlund\\quillmark"), 0u);
  key_handle gone;
  EXPECT_EQ(open_key(hive_id::current_user, L"Software\\Harlund\\Quillmark", KEY_READ, gone), win32::file_not_found);
  // The handle still open on the deleted key reports it.
  std::uint32_t size = 0;
  // The handle opened on the deleted key now reports key_deleted for both reads and writes.
  EXPECT_EQ(query_value(key, "b", nullptr, nullptr, &size), win32::key_deleted);
  EXPECT_EQ(set_value(key, L"c", REG_DWORD, dword_data(3)), win32::key_deleted);
  // The parent is still there.
  EXPECT_EQ(open_key(hive_id::current_user, L"Software\\Harlund", KEY_READ, gone), 0u);
}

TEST_P(RegistryTest, KeyPathSyntax) {
  key_handle key = make_key(hive_id::current_user, L"Software\\D.P.Technology\\Esprit\\");  // trailing "\" ignored
  ASSERT_EQ(open_key(hive_id::current_user, L"Software\\D.P.Technology\\Esprit", KEY_READ, key), 0u);

  // The empty path names the parent itself: the hive's root, or an open key opened again.
  key_handle root;
  // The empty path, opened with a numeric rights mask, gives the hive's root.
  ASSERT_EQ(open_key(hive_id::current_user, L"", 0x3F, root), 0u);
  std::wstring name;
  ASSERT_EQ(enum_key(root, 0, name), 0u);
  EXPECT_EQ(name, L"Software");
  bool created = true;
  // Passing key as both the parent and the result reopens it in place.
  ASSERT_EQ(create_key(key, L"", KEY_ALL_ACCESS, key, &created), 0u);  // key is its own parent here
  EXPECT_FALSE(created);
  // The path keeps the case it was first written in and has no empty name for the trailing
  // separator.
  EXPECT_EQ(key.path(), (key_path{L"Software", L"D.P.Technology", L"Esprit"}));

  // A leading separator, an empty name in the middle, a lone separator and two trailing separators
  // are all refused; only one trailing separator is ignored.
  for (const wchar_t* bad : {L"\\Software", L"Software\\\\Esprit", L"\\", L"a\\\\"})
    EXPECT_EQ(create_key(hive_id::current_user, bad, KEY_ALL_ACCESS, key), win32::invalid_parameter)
        << std::wstring(bad);
}

// Runs every RegistryTest case once for each store, naming the runs Memory and File.
INSTANTIATE_TEST_SUITE_P(Stores, RegistryTest, ::testing::Values(store_kind::memory, store_kind::file),
                         [](const auto& info) { return info.param == store_kind::memory ? "Memory" : "File"; });

TEST(Hives, PredefinedHandleValuesMapToHives) {
  struct test_case {
    std::uint32_t handle;
    std::optional<hive_id> hive;
  };
  const test_case cases[] = {
      {0x80000000u, hive_id::classes_root},
      {0x80000001u, hive_id::current_user},
      {static_cast<std::uint32_t>(std::int32_t{-2147483646}), hive_id::local_machine},
      {0x80000003u, hive_id::users},
      {0x80000004u, std::nullopt},
      {0u, std::nullopt},
      {1u, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(hive_from_handle(c.handle), c.hive) << std::hex << c.handle;
  EXPECT_EQ(hive_name(hive_id::local_machine), "HKEY_LOCAL_MACHINE");
}

TEST(ValueData, TextOfStopsAtTheFirstNulOrTheEndOfTheData) {
  EXPECT_EQ(text_of(string_data(L"abc", true)), L"abc");
  EXPECT_EQ(text_of(string_data(L"abc", false)), L"abc");
  // A multi-string yields only its first part.
  EXPECT_EQ(text_of(multi_string_data({L"a", L"b"})), L"a");
  // dword_data writes the lowest byte first.
  EXPECT_EQ(dword_data(0x01020304u), (bytes{4, 3, 2, 1}));
}

TEST(ValueData, DwordOfReadsTheFirstFourBytesLittleEndian) {
  EXPECT_EQ(dword_of(dword_data(0x01020304u)), 0x01020304u);
  EXPECT_EQ(dword_of(bytes{0xFB, 0xFF, 0xFF, 0xFF}), 0xFFFFFFFBu);
  EXPECT_EQ(dword_of(bytes{1, 2}), 0x0201u);         // missing bytes count as 0
  EXPECT_EQ(dword_of(bytes{1, 0, 0, 0, 9, 9}), 1u);  // bytes beyond the fourth are not read
  // No bytes at all read as 0.
  EXPECT_EQ(dword_of(bytes{}), 0u);
}

}  // namespace
}  // namespace platform::registry
