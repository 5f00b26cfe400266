// Connection strings: quoted and plain values read by name, quoted paths that survive the round
// trip, and every password masked.
#include "platform/db/connection_string.h"

#include <gtest/gtest.h>

#include "platform/file/path_text.h"

namespace platform::db {
namespace {

// Keys match in any letter case, and blanks around a plain key or value are dropped. A
// single-quoted value doubles its inner single quotes and may hold semicolons; a double-quoted
// value doubles its inner double quotes. A key whose value is empty after the final "=" is still
// present.
TEST(ConnectionString, ParsesQuotedAndPlainValues) {
  const auto pairs = parse_connection_string(
      L"Provider=Microsoft.Jet.OLEDB.4.0;Data Source='/data/O''Brien;s db/Quillmark.mde'"
      L";jet oledb:system database=\"/data/\"\"w\"\"/system.mdw\";User ID = anna ;Password=");
  EXPECT_EQ(connection_value(pairs, L"provider"), L"Microsoft.Jet.OLEDB.4.0");
  EXPECT_EQ(connection_value(pairs, L"DATA SOURCE"), L"/data/O'Brien;s db/Quillmark.mde");
  EXPECT_EQ(connection_value(pairs, L"Jet OLEDB:System Database"), L"/data/\"w\"/system.mdw");
  EXPECT_EQ(connection_value(pairs, L"User ID"), L"anna");
  EXPECT_EQ(connection_value(pairs, L"Password"), L"");
  // A key that is not in the string at all gives a result that tests false, which is how it
  // differs from Password's present but empty value.
  EXPECT_FALSE(connection_value(pairs, L"Mode"));
}

TEST(ConnectionString, QuotedPathsSurviveTheRoundTrip) {
  // Each path is quoted, placed before another pair, parsed, and read back. The cases cover an
  // apostrophe, a semicolon, the empty path and a path made of two apostrophes.
  for (const wchar_t* path : {L"/plain/Quillmark.mde", L"/it's/here.mde", L"/semi;colon/x.mde", L"", L"''"}) {
    const auto pairs = parse_connection_string(L"Data Source=" + quote_connection_value(path) + L";Provider=x");
    EXPECT_EQ(connection_value(pairs, L"Data Source"), path);
  }
  // Quoting wraps the text in single quotes and doubles each inner one, for narrow and wide text
  // alike; empty text becomes two quotes.
  EXPECT_EQ(quote_connection_value(std::string_view("O'Brien")), "'O''Brien'");
  EXPECT_EQ(quote_connection_value(std::wstring_view(L"")), L"''");
}

// Every path, whatever it holds, comes back out of the built string as it went in.
TEST(ConnectionString, JetStringsParseBackToTheirPaths) {
  // The list holds separators, both kinds of quote, an equals sign, non-ASCII letters, outer
  // blanks and empty text. Each path is tried as database and as workgroup, giving 64
  // combinations.
  const char* const paths[] = {"/plain/Quillmark.mde",
                               "/a;b'c/Quillmark.mde",
                               "/say \"x\"/q.mde",
                               "/k=v;x=y/q.mde",
                               "/Größe Ø 12/q.mde",
                               " /blanks at both ends ",
                               "",
                               "''"};
  for (const char* database : paths) {
    for (const char* workgroup : paths) {
      SCOPED_TRACE(std::string(database) + " | " + workgroup);
      const auto pairs = parse_connection_string(jet_connection_string(database, std::filesystem::path(workgroup)));
      // Exactly three pairs must come out, so no ";" or "=" inside a path may split it into extra
      // pairs.
      ASSERT_EQ(pairs.size(), 3u);
      EXPECT_EQ(connection_value(pairs, L"Provider"), L"Microsoft.Jet.OLEDB.4.0");
      // The expected text is what path_to_text makes of the path, so non-ASCII letters are
      // compared in that form.
      EXPECT_EQ(connection_value(pairs, L"Data Source"), file::path_to_text(database));
      EXPECT_EQ(connection_value(pairs, L"Jet OLEDB:System Database"), file::path_to_text(workgroup));
    }
  }
  // Without a workgroup argument no system-database pair is written at all. With an empty path,
  // the pair is written with an empty quoted value.
  EXPECT_EQ(jet_connection_string("/db/it's.mde"), L"Provider=Microsoft.Jet.OLEDB.4.0;Data Source='/db/it''s.mde'");
  EXPECT_EQ(jet_connection_string("/db/q.mde", std::filesystem::path()),
            L"Provider=Microsoft.Jet.OLEDB.4.0;Data Source='/db/q.mde';jet oledb:system database=''");
}

// The whole value of a password key, quoted or not, is replaced by four asterisks, including its
// quotes and any semicolon inside. Jet's Database Password and ODBC's PWD both count, and a string
// without a password comes back unchanged.
TEST(ConnectionString, MasksEveryPassword) {
  EXPECT_EQ(
      mask_connection_string(std::wstring_view(
          L"Provider=Microsoft.Jet.OLEDB.4.0;Data Source='/db/QMData.mdb';Jet OLEDB:Database Password='se;cret'")),
      L"Provider=Microsoft.Jet.OLEDB.4.0;Data Source='/db/QMData.mdb';Jet OLEDB:Database Password=****");
  EXPECT_EQ(mask_connection_string(std::string_view("DSN=qm;UID=anna;PWD=topsecret;Mode=Read")),
            "DSN=qm;UID=anna;PWD=****;Mode=Read");
  const std::string plain = "Provider=Microsoft.Jet.OLEDB.4.0;Data Source='/db/x.mde'";
  EXPECT_EQ(mask_connection_string(std::string_view(plain)), plain);
}

}  // namespace
}  // namespace platform::db
