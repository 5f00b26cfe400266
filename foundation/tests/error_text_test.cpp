// Errors as text: HRESULTs, system error codes, COM errors with and without their information,
// exceptions decoded from the ANSI code page, and formats that do not fit.
#include "foundation/errors/error_text.h"

#include <gtest/gtest.h>

#include <boost/format.hpp>
#include <stdexcept>

#include "foundation/tests/code_page_fixture.h"
#include "platform/text/text.h"

namespace ucl::errors {
namespace {

using platform::_com_error;

using ErrorTextTest = testing::windows1252_test;

// The code is printed in lower-case hex from its unsigned 32 bits without padding, so S_FALSE
// gives "1". A custom format gets the HRESULT as its one argument, as "0x%08X" shows.
TEST_F(ErrorTextTest, HresultTextShowsThe32Bits) {
  struct test_case {
    platform::HRESULT hr;
    const char* text;
  };
  for (const test_case c : {test_case{platform::E_FAIL, "HRESULT: 80004005"},
                            test_case{platform::make_hresult(0x80040E4Du), "HRESULT: 80040e4d"},
                            test_case{platform::S_FALSE, "HRESULT: 1"}}) {
    EXPECT_EQ(hresult_text(c.hr), c.text);
    // The wide overload with an empty format gives the same default text, widened through the
    // fixture's ANSI code page.
    EXPECT_EQ(hresult_text(c.hr, L""), platform::text::ansi_to_wide(c.text));
  }
  EXPECT_EQ(hresult_text(platform::E_FAIL, "0x%08X"), "0x80004005");
}

TEST_F(ErrorTextTest, LastErrorTextKeepsTheSystemLineBreakOrSaysWhyThereIsNoText) {
  struct test_case {
    platform::win32_error code;
    const char* text;
  };
  // The code is shown in hex inside the brackets, so 87 appears as [57]. The system message keeps
  // its trailing CR LF, and an unknown code such as 0xDEAD gets a bracketed note instead of a
  // message.
  for (const test_case c : {test_case{2, "LastError: [2] The system cannot find the file specified.\r\n"},
                            test_case{87, "LastError: [57] The parameter is incorrect.\r\n"},
                            test_case{0xDEADu, "LastError: [dead] [Unable to retrieve error message]"}}) {
    EXPECT_EQ(last_error_text(c.code), c.text);
    EXPECT_EQ(last_error_text(c.code, L""), platform::text::ansi_to_wide(c.text));
  }
  // In a custom format %1% is the code in decimal and %2% the message, line break included.
  EXPECT_EQ(last_error_text(5, "%2% (%1%)"), "Access is denied.\r\n (5)");
  EXPECT_EQ(last_error_text(5, L"%2%"), L"Access is denied.\r\n");
}

TEST_F(ErrorTextTest, ComErrorTextWithAndWithoutErrorInformation) {
  // The description holds U+0416, which Windows-1252 lacks. The narrow text turns it into "?"
  // while the guillemets become single bytes, and the wide text keeps all three.
  const _com_error full(platform::make_hresult(0x80040E4Du), L"Microsoft JET Database Engine",
                        L"Not a valid password: \u00AB\u0416\u00BB");
  EXPECT_EQ(
      com_error_text(full),
      "COM Error [80040e4d] Microsoft JET Database Engine: Unknown error 0x80040E4D - Not a valid password: \xAB?\xBB");
  EXPECT_EQ(com_error_text(full, L""),
            L"COM Error [80040e4d] Microsoft JET Database Engine: Unknown error 0x80040E4D - Not a valid password: "
            L"\u00AB\u0416\u00BB");

  // Without error information the source reads "unknown". An explicitly empty source stays empty,
  // so only a missing source is replaced.
  const _com_error bare(platform::E_FAIL);
  EXPECT_EQ(com_error_text(bare), "COM Error [80004005] unknown: Unspecified error - ");
  EXPECT_EQ(com_error_text(bare, L""), L"COM Error [80004005] unknown: Unspecified error - ");

  const _com_error empty_source(platform::E_FAIL, L"", L"");
  EXPECT_EQ(com_error_text(empty_source), "COM Error [80004005] : Unspecified error - ");
}

TEST_F(ErrorTextTest, ExceptionTextDecodesWhatFromTheAnsiCodePage) {
  // Under Windows-1252 the byte E4 in what() decodes to U+00E4. A custom format takes the decoded
  // text through %s.
  const std::runtime_error error("Datei \xE4nderung fehlgeschlagen");
  EXPECT_EQ(exception_text(error), L"Datei \u00E4nderung fehlgeschlagen");
  EXPECT_EQ(exception_text(error, L"Unexpected: %s."), L"Unexpected: Datei \u00E4nderung fehlgeschlagen.");
}

TEST_F(ErrorTextTest, FormatThatDoesNotFitTheArgumentsRaisesBoostFormatErrors) {
  // A placeholder without an argument, or an argument without a placeholder, throws the boost::io
  // error instead of being ignored.
  EXPECT_THROW(hresult_text(platform::E_FAIL, "%x %s"), boost::io::too_few_args);
  EXPECT_THROW(last_error_text(2, L"%x"), boost::io::too_many_args);
  EXPECT_THROW(exception_text(std::runtime_error("x"), L"no placeholder"), boost::io::too_many_args);
}

}  // namespace
}  // namespace ucl::errors
