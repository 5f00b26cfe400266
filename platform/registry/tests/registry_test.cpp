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

using Bytes = std::vector<std::uint8_t>;

Bytes ansi(std::string_view text) { return {text.begin(), text.end()}; }

enum class StoreKind { memory, file };

class RegistryTest : public ::testing::TestWithParam<StoreKind> {
 protected:
  RegistryTest()
      : store_(GetParam() == StoreKind::memory ? std::shared_ptr<Store>(std::make_shared<MemoryStore>())
                                               : std::make_shared<FileStore>(folder_.path())),
        scope_(store_) {}

  // Creates the key with every right and returns it.
  Key make_key(Hive hive, std::wstring_view path) {
    Key key;
    EXPECT_EQ(create_key(hive, path, KEY_ALL_ACCESS, key), 0u);
    return key;
  }

  Bytes read(const Key& key, std::wstring_view name, data_type* type = nullptr) {
    data_type stored = REG_NONE;
    Bytes data;
    EXPECT_EQ(get_value(key, name, stored, data), 0u);
    if (type) *type = stored;
    return data;
  }

  platform::test_support::temp_folder folder_;
  std::shared_ptr<Store> store_;
  StoreOverride scope_;
};

TEST_P(RegistryTest, TypedValuesRoundTripByteForByte) {
  struct Case {
    const wchar_t* name;
    data_type type;
    Bytes data;
  };
  const Case cases[] = {
      {L"terminated", REG_SZ, string_data(L"C:\\Quillmark\\", true)},
      {L"unterminated", REG_SZ, string_data(L"C:\\Quillmark", false)},
      {L"expand", REG_EXPAND_SZ, string_data(L"%SystemRoot%\\x")},
      {L"multi", REG_MULTI_SZ, multi_string_data({L"a", L"b\u00E9"})},
      {L"dword", REG_DWORD, dword_data(0xFFFFFFFBu)},
      {L"binary", REG_BINARY, Bytes{0x1A, 0x00, 0xFF}},
      {L"empty binary", REG_BINARY, Bytes{}},
      {L"", REG_SZ, string_data(L"default value")},
  };
  Key key = make_key(Hive::current_user, L"Software\\Harlund\\Quillmark");
  for (const auto& c : cases) ASSERT_EQ(set_value(key, c.name, c.type, c.data), 0u) << c.name;

  Key reopened;
  ASSERT_EQ(open_key(Hive::current_user, L"Software\\Harlund\\Quillmark", KEY_READ, reopened), 0u);
  for (const auto& c : cases) {
    data_type type = REG_NONE;
    EXPECT_EQ(read(reopened, c.name, &type), c.data) << c.name;
    EXPECT_EQ(type, c.type) << c.name;
    // The Win32 way: size first, then a buffer of exactly that size.
    std::uint32_t size = 0;
    ASSERT_EQ(query_value(reopened, std::wstring_view(c.name), nullptr, nullptr, &size), 0u);
    Bytes buffer(size + 1, 0xEE);
    ASSERT_EQ(query_value(reopened, std::wstring_view(c.name), &type, buffer.data(), &size), 0u);
    EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + size), c.data) << c.name;
    EXPECT_EQ(buffer[size], 0xEE) << "wrote past the data of " << c.name;
  }
}

TEST_P(RegistryTest, NarrowCallsConvertStringDataThroughTheAnsiCodePage) {
  Key key = make_key(Hive::current_user, L"Software\\Harlund\\Quillmark");
  // "Müller" in Windows-1252, written without a NUL as the shape generator's registry class does.
  ASSERT_EQ(set_value(key, "QMUser", REG_SZ, ansi("M\xFCller")), 0u);
  EXPECT_EQ(read(key, L"QMUser"), string_data(L"M\u00FCller", false));

  std::uint8_t buffer[64];
  std::uint32_t size = sizeof buffer;
  data_type type = REG_NONE;
  ASSERT_EQ(query_value(key, "qmuser", &type, buffer, &size), 0u);
  EXPECT_EQ(Bytes(buffer, buffer + size), ansi("M\xFCller"));
  EXPECT_EQ(type, REG_SZ);

  // A NUL given is a NUL stored; a multi-string keeps all its parts.
  ASSERT_EQ(set_value(key, "List", REG_MULTI_SZ, ansi(std::string_view("a\0b\0\0", 5))), 0u);
  EXPECT_EQ(read(key, L"List"), multi_string_data({L"a", L"b"}));

  // Characters the code page cannot hold come back as "?"; other types pass unchanged.
  ASSERT_EQ(set_value(key, L"Wide", REG_SZ, string_data(L"\u0101x")), 0u);
  size = sizeof buffer;
  ASSERT_EQ(query_value(key, "Wide", nullptr, buffer, &size), 0u);
  EXPECT_EQ(Bytes(buffer, buffer + size), ansi(std::string_view("?x\0", 3)));
  ASSERT_EQ(set_value(key, "Count", REG_DWORD, dword_data(5)), 0u);
  EXPECT_EQ(read(key, L"Count"), dword_data(5));

  // Key paths and names in the ANSI code page arrive as the same wide names.
  Key narrow;
  ASSERT_EQ(create_key(key, "Gr\xF6\xDF" "e", KEY_ALL_ACCESS, narrow), 0u);
  std::wstring name;
  ASSERT_EQ(enum_key(key, 0, name), 0u);
  EXPECT_EQ(name, L"Gr\u00F6\u00DFe");
  std::string narrow_name;
  ASSERT_EQ(enum_key(key, 0, narrow_name), 0u);
  EXPECT_EQ(narrow_name, "Gr\xF6\xDF" "e");
}

TEST_P(RegistryTest, GetDwordReadsOnlyFourByteDwordValues) {
  const Key key = make_key(Hive::current_user, L"Software\\Dwords");
  struct Case {
    const wchar_t* name;
    data_type type;
    Bytes data;
    std::optional<std::uint32_t> read;
  };
  const Case cases[] = {
      {L"count", REG_DWORD, dword_data(0xFFFFFFFBu), 0xFFFFFFFBu}, {L"short", REG_DWORD, Bytes{1, 2}, std::nullopt},
      {L"long", REG_DWORD, Bytes{1, 0, 0, 0, 9}, std::nullopt},    {L"text", REG_SZ, string_data(L"5"), std::nullopt},
      {L"binary", REG_BINARY, dword_data(5), std::nullopt},
  };
  for (const Case& c : cases) ASSERT_EQ(set_value(key, c.name, c.type, c.data), 0u);
  for (const Case& c : cases) EXPECT_EQ(get_dword(key, c.name), c.read) << platform::text::wide_to_utf8(c.name);
  EXPECT_EQ(get_dword(key, L"missing"), std::nullopt);
}

TEST_P(RegistryTest, KeysAndNamesIgnoreCaseAndKeepTheCaseFirstWritten) {
  Key key = make_key(Hive::current_user, L"Software\\Harlund\\Quillmark");
  ASSERT_EQ(set_value(key, L"QMAppPath", REG_SZ, string_data(L"old")), 0u);

  Key other_case;
  bool created = true;
  ASSERT_EQ(create_key(Hive::current_user, L"SOFTWARE\\harlund\\QUILLMARK", KEY_ALL_ACCESS, other_case, &created), 0u);
  EXPECT_FALSE(created);
  ASSERT_EQ(set_value(other_case, L"QMAPPPATH", REG_EXPAND_SZ, string_data(L"new")), 0u);

  data_type type = REG_NONE;
  EXPECT_EQ(read(key, L"qmapppath", &type), string_data(L"new"));
  EXPECT_EQ(type, REG_EXPAND_SZ);
  std::wstring name;
  ASSERT_EQ(enum_value(key, 0, name), 0u);
  EXPECT_EQ(name, L"QMAppPath");
  EXPECT_EQ(enum_value(key, 1, name), win32::no_more_items);
  Key software;
  ASSERT_EQ(open_key(Hive::current_user, L"software", KEY_READ, software), 0u);
  ASSERT_EQ(enum_key(software, 0, name), 0u);
  EXPECT_EQ(name, L"Harlund");
  // Latin-1 letters fold too.
  make_key(Hive::current_user, L"\u00C4rger");
  EXPECT_EQ(open_key(Hive::current_user, L"\u00E4RGER", KEY_READ, software), 0u);
}

TEST_P(RegistryTest, HivesAreSeparate) {
  Key user = make_key(Hive::current_user, L"Software\\Harlund");
  ASSERT_EQ(set_value(user, L"Where", REG_SZ, string_data(L"user")), 0u);
  Key machine;
  EXPECT_EQ(open_key(Hive::local_machine, L"Software\\Harlund", KEY_READ, machine), win32::file_not_found);
  EXPECT_EQ(open_key(Hive::users, L"Software", KEY_READ, machine), win32::file_not_found);
}

TEST_P(RegistryTest, MissingKeysAndValuesGiveNotFound) {
  Key key = make_key(Hive::current_user, L"Software\\Harlund");
  Key missing = make_key(Hive::current_user, L"Software");  // must be closed by the failed open
  EXPECT_EQ(open_key(Hive::current_user, L"Software\\Nobody", KEY_READ, missing), win32::file_not_found);
  EXPECT_FALSE(missing.is_open());
  EXPECT_EQ(open_key(Hive::current_user, L"Software\\Harlund\\Quillmark", KEY_READ, missing), win32::file_not_found);

  data_type type = 99;
  std::uint32_t size = 77;
  EXPECT_EQ(query_value(key, std::wstring_view(L"QMAppPath"), &type, nullptr, &size), win32::file_not_found);
  EXPECT_EQ(query_value(key, "QMAppPath", &type, nullptr, &size), win32::file_not_found);
  EXPECT_EQ(delete_value(key, "QMAppPath"), win32::file_not_found);
  EXPECT_EQ(delete_key(key, "Quillmark"), win32::file_not_found);
  EXPECT_EQ(delete_key(Hive::current_user, L"Nowhere\\Quillmark"), win32::file_not_found);
}

TEST_P(RegistryTest, TooSmallABufferGivesMoreDataWithTheNeededSize) {
  Key key = make_key(Hive::current_user, L"Software");
  ASSERT_EQ(set_value(key, L"Path", REG_SZ, string_data(L"C:\\Tools")), 0u);  // 18 bytes

  std::uint8_t buffer[8] = {};
  std::uint32_t size = sizeof buffer;
  data_type type = REG_NONE;
  EXPECT_EQ(query_value(key, std::wstring_view(L"Path"), &type, buffer, &size), win32::more_data);
  EXPECT_EQ(size, 18u);
  EXPECT_EQ(type, REG_SZ);
  // The narrow size is the size of the converted text.
  size = 0;
  EXPECT_EQ(query_value(key, "Path", nullptr, buffer, &size), win32::more_data);
  EXPECT_EQ(size, 9u);
  EXPECT_EQ(query_value(key, "Path", nullptr, nullptr, &size), 0u);
  EXPECT_EQ(size, 9u);
  // A buffer without a size is a caller's mistake.
  EXPECT_EQ(query_value(key, "Path", nullptr, buffer, nullptr), win32::invalid_parameter);
}

TEST_P(RegistryTest, AHandleAllowsOnlyTheRightsItWasOpenedWith) {
  Key writable = make_key(Hive::current_user, L"Software\\Harlund");
  ASSERT_EQ(set_value(writable, L"Kept", REG_DWORD, dword_data(1)), 0u);

  Key read_only;
  ASSERT_EQ(open_key(Hive::current_user, L"Software\\Harlund", KEY_READ, read_only), 0u);
  EXPECT_EQ(set_value(read_only, L"Kept", REG_DWORD, dword_data(2)), win32::access_denied);
  EXPECT_EQ(delete_value(read_only, "Kept"), win32::access_denied);
  EXPECT_EQ(read(read_only, L"Kept"), dword_data(1));

  Key set_only;
  ASSERT_EQ(open_key(Hive::current_user, L"Software\\Harlund", KEY_SET_VALUE, set_only), 0u);
  std::uint32_t size = 0;
  std::wstring name;
  EXPECT_EQ(query_value(set_only, "Kept", nullptr, nullptr, &size), win32::access_denied);
  EXPECT_EQ(enum_value(set_only, 0, name), win32::access_denied);
  EXPECT_EQ(enum_key(set_only, 0, name), win32::access_denied);

  // Creating below a parent needs KEY_CREATE_SUB_KEY on it; opening an existing child does not.
  Key child;
  EXPECT_EQ(create_key(read_only, L"New", KEY_ALL_ACCESS, child), win32::access_denied);
  EXPECT_EQ(open_key(Hive::current_user, L"Software\\Harlund\\New", KEY_READ, child), win32::file_not_found);
  make_key(Hive::current_user, L"Software\\Harlund\\Old");
  EXPECT_EQ(create_key(read_only, L"Old", KEY_READ, child), 0u);

  Key closed;
  EXPECT_EQ(query_value(closed, "Kept", nullptr, nullptr, &size), win32::invalid_handle);
  EXPECT_EQ(open_key(closed, L"x", KEY_READ, child), win32::invalid_handle);
}

TEST_P(RegistryTest, AStoreThatDeniesRightsRefusesThemOnTheWholeSubtree) {
  make_key(Hive::local_machine, L"System\\Environment");
  Key user = make_key(Hive::current_user, L"Software");
  store_->deny(Hive::local_machine, L"", KEY_WRITE);
  store_->deny(Hive::current_user, L"Software\\Locked", KEY_ALL_ACCESS);

  Key key;
  // As a user without administrator rights: reading the machine hive works, writing does not.
  EXPECT_EQ(open_key(Hive::local_machine, L"System\\Environment", KEY_ALL_ACCESS, key), win32::access_denied);
  EXPECT_EQ(create_key(Hive::local_machine, L"System\\Environment", KEY_SET_VALUE, key), win32::access_denied);
  EXPECT_EQ(set_value(Hive::local_machine, L"Root", REG_SZ, string_data(L"x")), win32::access_denied);
  EXPECT_EQ(delete_key(Hive::local_machine, L"System\\Environment"), win32::access_denied);
  ASSERT_EQ(open_key(Hive::local_machine, L"System\\Environment", KEY_READ, key), 0u);

  EXPECT_EQ(create_key(user, L"Locked\\Inner", KEY_READ, key), win32::access_denied);
  EXPECT_EQ(create_key(user, L"Open", KEY_ALL_ACCESS, key), 0u);

  store_->allow_all();
  EXPECT_EQ(open_key(Hive::local_machine, L"System\\Environment", KEY_ALL_ACCESS, key), 0u);
}

TEST_P(RegistryTest, EnumerationListsSubkeysByNameAndValuesInWrittenOrder) {
  Key key = make_key(Hive::current_user, L"Software");
  for (const wchar_t* sub : {L"gamma", L"Alpha", L"beta"}) make_key(Hive::current_user, std::wstring(L"Software\\") + sub);
  for (const wchar_t* value : {L"z", L"A", L"m"}) ASSERT_EQ(set_value(key, value, REG_DWORD, dword_data(0)), 0u);

  std::vector<std::wstring> subkeys, values;
  std::wstring name;
  for (std::uint32_t i = 0; enum_key(key, i, name) == 0; ++i) subkeys.push_back(name);
  data_type type = REG_NONE;
  for (std::uint32_t i = 0; enum_value(key, i, name, &type) == 0; ++i) values.push_back(name);
  EXPECT_EQ(subkeys, (std::vector<std::wstring>{L"Alpha", L"beta", L"gamma"}));
  EXPECT_EQ(values, (std::vector<std::wstring>{L"z", L"A", L"m"}));
  EXPECT_EQ(type, REG_DWORD);
  EXPECT_EQ(enum_key(key, 3, name), win32::no_more_items);
  std::string narrow;
  EXPECT_EQ(enum_value(key, 3, narrow), win32::no_more_items);
}

TEST_P(RegistryTest, DeleteRemovesOnlyLeafKeysAndSingleValues) {
  Key key = make_key(Hive::current_user, L"Software\\Harlund\\Quillmark");
  ASSERT_EQ(set_value(key, L"a", REG_DWORD, dword_data(1)), 0u);
  ASSERT_EQ(set_value(key, L"b", REG_DWORD, dword_data(2)), 0u);
  ASSERT_EQ(delete_value(key, "A"), 0u);
  std::wstring name;
  ASSERT_EQ(enum_value(key, 0, name), 0u);
  EXPECT_EQ(name, L"b");

  EXPECT_EQ(delete_key(Hive::current_user, L"Software\\Harlund"), win32::access_denied);
  EXPECT_EQ(delete_key(Hive::current_user, L""), win32::invalid_parameter);
  ASSERT_EQ(delete_key(Hive::current_user, L"software\\harlund\\quillmark"), 0u);
  Key gone;
  EXPECT_EQ(open_key(Hive::current_user, L"Software\\Harlund\\Quillmark", KEY_READ, gone), win32::file_not_found);
  // The handle still open on the deleted key reports it.
  std::uint32_t size = 0;
  EXPECT_EQ(query_value(key, "b", nullptr, nullptr, &size), win32::key_deleted);
  EXPECT_EQ(set_value(key, L"c", REG_DWORD, dword_data(3)), win32::key_deleted);
  EXPECT_EQ(open_key(Hive::current_user, L"Software\\Harlund", KEY_READ, gone), 0u);
}

TEST_P(RegistryTest, KeyPathSyntax) {
  Key key = make_key(Hive::current_user, L"Software\\D.P.Technology\\Esprit\\");  // trailing "\" ignored
  ASSERT_EQ(open_key(Hive::current_user, L"Software\\D.P.Technology\\Esprit", KEY_READ, key), 0u);

  // The empty path names the parent itself: the hive's root, or an open key opened again.
  Key root;
  ASSERT_EQ(open_key(Hive::current_user, L"", 0x3F, root), 0u);
  std::wstring name;
  ASSERT_EQ(enum_key(root, 0, name), 0u);
  EXPECT_EQ(name, L"Software");
  bool created = true;
  ASSERT_EQ(create_key(key, L"", KEY_ALL_ACCESS, key, &created), 0u);  // key is its own parent here
  EXPECT_FALSE(created);
  EXPECT_EQ(key.path(), (KeyPath{L"Software", L"D.P.Technology", L"Esprit"}));

  for (const wchar_t* bad : {L"\\Software", L"Software\\\\Esprit", L"\\", L"a\\\\"})
    EXPECT_EQ(create_key(Hive::current_user, bad, KEY_ALL_ACCESS, key), win32::invalid_parameter) << std::wstring(bad);
}

INSTANTIATE_TEST_SUITE_P(Stores, RegistryTest, ::testing::Values(StoreKind::memory, StoreKind::file),
                         [](const auto& info) { return info.param == StoreKind::memory ? "Memory" : "File"; });

TEST(Hives, PredefinedHandleValuesMapToHives) {
  struct Case {
    std::uint32_t handle;
    std::optional<Hive> hive;
  };
  const Case cases[] = {
      {0x80000000u, Hive::classes_root},
      {0x80000001u, Hive::current_user},
      {static_cast<std::uint32_t>(std::int32_t{-2147483646}), Hive::local_machine},
      {0x80000003u, Hive::users},
      {0x80000004u, std::nullopt},
      {0u, std::nullopt},
      {1u, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(hive_from_handle(c.handle), c.hive) << std::hex << c.handle;
  EXPECT_EQ(hive_name(Hive::local_machine), "HKEY_LOCAL_MACHINE");
}

TEST(ValueData, TextOfStopsAtTheFirstNulOrTheEndOfTheData) {
  EXPECT_EQ(text_of(string_data(L"abc", true)), L"abc");
  EXPECT_EQ(text_of(string_data(L"abc", false)), L"abc");
  EXPECT_EQ(text_of(multi_string_data({L"a", L"b"})), L"a");
  EXPECT_EQ(dword_data(0x01020304u), (Bytes{4, 3, 2, 1}));
}

TEST(ValueData, DwordOfReadsTheFirstFourBytesLittleEndian) {
  EXPECT_EQ(dword_of(dword_data(0x01020304u)), 0x01020304u);
  EXPECT_EQ(dword_of(Bytes{0xFB, 0xFF, 0xFF, 0xFF}), 0xFFFFFFFBu);
  EXPECT_EQ(dword_of(Bytes{1, 2}), 0x0201u);         // missing bytes count as 0
  EXPECT_EQ(dword_of(Bytes{1, 0, 0, 0, 9, 9}), 1u);  // bytes beyond the fourth are not read
  EXPECT_EQ(dword_of(Bytes{}), 0u);
}

}  // namespace
}  // namespace platform::registry
