// The registry's hive files as text: readable, round-tripping every name and byte, tolerant of
// Windows line ends and comments, and refusing what is not a hive file.
#include "platform/registry/hive_text.h"

#include <gtest/gtest.h>

namespace platform::registry {
namespace {

using bytes = std::vector<std::uint8_t>;

TEST(HiveText, IsReadableText) {
  key_node root;
  // Each call adds the missing level, so one statement builds three nested keys.
  key_node& key = root.subkey(L"Software").subkey(L"Harlund").subkey(L"Quillmark");
  // The default string_data keeps a terminating NUL; the expected text shows both that NUL and the
  // percent sign as escapes.
  key.put_value(L"QMAppPath", REG_SZ, string_data(L"C:\\Quillmark 50%"));
  key.put_value(L"Count", REG_DWORD, dword_data(5));
  key.put_value(L"", REG_BINARY, bytes{0x1A, 0x00, 0xFF});
  // Every key gets its own header line with its full path, even ancestors that hold no values.
  EXPECT_EQ(write_hive_text(hive_id::current_user, root),
            "Quillmark registry hive HKEY_CURRENT_USER, format 1\n"
            "[Software]\n"
            "[Software\\Harlund]\n"
            "[Software\\Harlund\\Quillmark]\n"
            "\"QMAppPath\"=REG_SZ \"C:\\Quillmark 50%{25}%{0}\"\n"
            "\"Count\"=REG_DWORD 0x00000005\n"
            "\"\"=REG_BINARY hex:1a,00,ff\n");
}

TEST(HiveText, RoundTripsEveryNameAndEveryByte) {
  key_node root;
  root.put_value(L"at the root", REG_NONE, bytes{});
  // A key name with brackets, a percent sign, quotes, a tab, a DEL, characters outside ASCII and
  // an embedded NUL, all of which must survive the text form.
  key_node& odd = root.subkey(std::wstring(L"[50%] \"quoted\"\t\x7f\u00E9\U0001F600") + L'\0' + L"end");
  // An unpaired surrogate and a code above the Unicode range, neither of which can be encoded as
  // UTF-8, plus CR, LF, "=" and a quote.
  const std::wstring strange_name = std::wstring(L"lone ") + wchar_t(0xD800) + wchar_t(0x110000) + L"\r\n=\"";
  odd.put_value(strange_name, REG_SZ, string_data(L"\u00FCber\U0001F600", false));
  odd.put_value(L"odd length", REG_SZ, bytes{0x41, 0x00, 0x42});
  odd.put_value(L"lone surrogate", REG_EXPAND_SZ, bytes{0x00, 0xD8, 0x41, 0x00});
  odd.put_value(L"nuls", REG_MULTI_SZ, multi_string_data({L"a", L"", L"b"}));
  odd.put_value(L"short dword", REG_DWORD, bytes{1, 2, 3});
  odd.put_value(L"unknown type", 11, bytes{0, 1, 2, 3, 4, 5, 6, 7});
  odd.put_value(L"string as binary", REG_BINARY, string_data(L"x"));
  root.subkey(L"empty key");
  root.subkey(L"b").subkey(L"c").subkey(L"d");

  const std::string text = write_hive_text(hive_id::users, root);
  const auto parsed = read_hive_text(hive_id::users, text);
  ASSERT_TRUE(parsed.has_value()) << text;
  EXPECT_EQ(*parsed, root) << text;
  // Writing the parsed tree again gives the same text, so the format has only one spelling for
  // each tree.
  EXPECT_EQ(write_hive_text(hive_id::users, *parsed), text);
  EXPECT_EQ(text.find('\r'), std::string::npos);  // one line per key or value
}

TEST(HiveText, AcceptsWindowsLineEndsBlankLinesAndComments) {
  const auto parsed = read_hive_text(hive_id::local_machine,
                                     "Quillmark registry hive HKEY_LOCAL_MACHINE, format 1\r\n"
                                     "; written by hand\r\n"
                                     "\r\n"
                                     "[]\r\n"
                                     "\"v\"=4 0x0000000a\r\n");
  ASSERT_TRUE(parsed.has_value());
  ASSERT_EQ(parsed->values.size(), 1u);
  EXPECT_EQ(parsed->values[0].data, dword_data(10));
  // Empty text is an empty hive, even without a header.
  EXPECT_TRUE(read_hive_text(hive_id::users, "").has_value());
}

TEST(HiveText, RefusesWhatIsNotAHiveFile) {
  const std::string header = "Quillmark registry hive HKEY_CURRENT_USER, format 1\n";
  // Covers a wrong hive or format, a binary file, a value before any key, bad escapes, quotes,
  // type names, hex lists, dwords and key names.
  const std::string corrupt[] = {
      "Quillmark registry hive HKEY_LOCAL_MACHINE, format 1\n",  // another hive's file
      "Quillmark registry hive HKEY_CURRENT_USER, format 2\n",
      "\x7f"
      "ELF\x02\x01\x01",
      header + "\"v\"=REG_SZ \"x\"\n",  // a value before any key
      header + "[a]\n\"v\"=REG_SZ \"x%{zz}\"\n",
      header + "[a]\n\"v\"=REG_SZ \"x%{41\"\n",
      header + "[a]\n\"v=REG_SZ \"x\"\n",
      header + "[a]\n\"v\"=REG_TEXT \"x\"\n",
      header + "[a]\n\"v\"=REG_BINARY hex:1,2\n",
      header + "[a]\n\"v\"=REG_BINARY hex:01,\n",
      header + "[a]\n\"v\"=REG_BINARY \"text\"\n",
      header + "[a]\n\"v\"=REG_SZ 0x00000001\n",
      header + "[a]\n\"v\"=REG_DWORD 0x1\n",
      header + "[a]\n\"v\"=REG_DWORD\n",
      header + "[a\\]\n",
      header + "[a\\\\b]\n",
      header + "[a\n",
      header + "garbage\n",
  };
  // Each text must be refused as a whole, so read_hive_text gives no tree at all.
  for (const auto& text : corrupt) EXPECT_FALSE(read_hive_text(hive_id::current_user, text).has_value()) << text;
}

}  // namespace
}  // namespace platform::registry
