// A program's texts with their English built in: the resource text when it fits, else English.
#include "foundation/i18n/message_catalogue.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/errors/exceptions.h"
#include "foundation/tests/resource_fixture.h"

namespace ucl::i18n {
namespace {

// Each entry gives the key, how many arguments its text takes and the built-in English text.
constexpr message texts[] = {
    {"title", 0, L"Demo"},
    {"res_tools_exported", 1, L"%1% tool(s) exported"},
    {"err_copy_file", 2, L"Cannot copy '%1%' to '%2%'."},
};
constexpr message_catalogue catalogue{texts};

using MessageCatalogue = testing::resource_test;

// With the resource file missing, lookup, formatting and exception texts all fall back to English.
// find throws invalid_argument for a key that is not in the catalogue.
TEST_F(MessageCatalogue, WithoutAResourceFileEveryTextIsEnglish) {
  set_resource_file("missing.res.xml");
  EXPECT_EQ(message_text(catalogue.find("title")), L"Demo");
  EXPECT_EQ(format_message(catalogue.find("res_tools_exported"), {L"3"}), L"3 tool(s) exported");
  const errors::i18n_msg_exception failure(catalogue.find("err_copy_file"), {L"a", L"b"});
  EXPECT_STREQ(failure.wwhat(), L"Cannot copy 'a' to 'b'.");
  EXPECT_EQ(failure.key(), "err_copy_file");
  EXPECT_THROW(catalogue.find("no_such_key"), std::invalid_argument);
}

TEST_F(MessageCatalogue, AResourceTextIsUsedWhenItFitsItsArguments) {
  // In this German file the title contains a lone "%", and err_copy_file uses one argument where
  // the catalogue declares two.
  set_resource_file(write_file("<texts><resource lang=\"de\">"
                               "<string id=\"title\">Vorf\xC3\xBChrung 100%</string>"
                               "<string id=\"res_tools_exported\">%1% Werkzeug(e) exportiert</string>"
                               "<string id=\"err_copy_file\">'%1%' nicht kopiert</string>"
                               "</resource></texts>")
                        .string());
  struct test_case {
    const char* key;
    std::wstring text;     // as the file has it
    std::wstring pattern;  // what is formatted
  };
  // message_text returns the file's text as it stands. message_pattern, the text that is actually
  // formatted, uses it only when it fits the declared argument count and otherwise uses the
  // English.
  const test_case cases[] = {
      {"title", L"Vorf\u00fchrung 100%", L"Demo"},  // a lone "%" does not parse
      {"res_tools_exported", L"%1% Werkzeug(e) exportiert", L"%1% Werkzeug(e) exportiert"},
      {"err_copy_file", L"'%1%' nicht kopiert", L"Cannot copy '%1%' to '%2%'."},  // one argument short
  };
  for (const test_case& c : cases) {
    EXPECT_EQ(message_text(catalogue.find(c.key)), c.text) << c.key;
    EXPECT_EQ(message_pattern(catalogue.find(c.key)), c.pattern) << c.key;
  }
  // The exception formats with the resource pattern because that pattern fits its one argument.
  EXPECT_STREQ(errors::i18n_msg_exception(catalogue.find("res_tools_exported"), {L"2"}).wwhat(),
               L"2 Werkzeug(e) exportiert");
}

// The count must match exactly: two placeholders with one argument fails. Printf-style %s and %i
// count as arguments, "%%" is an escaped percent needing none, and a lone "%" or an unclosed "%1"
// never parses.
TEST(PatternFits, CountsTheArgumentsOfAPattern) {
  struct test_case {
    const wchar_t* pattern;
    int arguments;
    bool fits;
  };
  // clang-format off
  const test_case cases[] = {
      {L"plain", 0, true},   {L"%1% and %2%", 2, true}, {L"%s/%s", 2, true},   {L"%i tool(s)", 1, true},
      {L"%1% and %2%", 1, false}, {L"100%", 0, false},  {L"%1", 1, false}, {L"100%%", 0, true},
  };
  // clang-format on
  for (const test_case& c : cases) EXPECT_EQ(pattern_fits(c.pattern, c.arguments), c.fits) << c.pattern;
}

}  // namespace
}  // namespace ucl::i18n
