// Reading XML files in their encodings: UTF-16 with a byte order mark, single-byte code pages,
// and encodings that are refused.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/text/text.h"
#include "platform/xml/sax.h"
#include "platform/xml/tests/recorder.h"

namespace platform::xml {
namespace {

using testing::recorder;

// Documents are read from files, as resource files are; the ANSI code page setting is restored.
class Encodings : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(folder_); }
  void TearDown() override {
    // A test may change the process-wide ANSI code page, so the value taken when the fixture was
    // built is put back before the next test.
    text::set_ansi_code_page(saved_code_page_);
    std::filesystem::remove_all(folder_);
  }

  // The bytes are written in binary mode, so CR LF and byte order marks reach the parser
  // unchanged. The file is then parsed through a stream.
  recorder parse_file(const std::string& bytes) {
    const auto path = folder_ / "doc.xml";
    std::ofstream(path, std::ios::binary) << bytes;
    std::ifstream in(path, std::ios::binary);
    recorder r;
    parse(in, r, 5);  // small pieces, so multi-byte characters straddle them
    return r;
  }

 private:
  std::string saved_code_page_ = text::ansi_code_page();
  // The process id keeps test processes that run side by side from writing into, or removing, each
  // other's folder.
  std::filesystem::path folder_ =
      std::filesystem::path(::testing::TempDir()) / ("qm_xml_encodings_" + std::to_string(::getpid()));
};

// FF FE is the little-endian byte order mark; the parser sees it before it reads the declaration.
std::string utf16le_with_bom(std::wstring_view text) {
  const auto units = text::wide_to_utf16le(text);
  return "\xFF\xFE" + std::string(units.begin(), units.end());
}

// The character outside the Basic Multilingual Plane takes a surrogate pair. With odd five-byte
// pieces, some two-byte code units are split between pieces.
TEST_F(Encodings, Utf16FileWithByteOrderMark) {
  const recorder r = parse_file(utf16le_with_bom(
      L"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n<r k=\"\u00C4\">M\u00FCller \u20AC \U0001F527</r>"));
  // The declaration and the CR LF before the root give no event. The attribute value appears
  // unquoted, in the recorder's form.
  EXPECT_EQ(r.events, (std::vector<std::wstring>{L"<r k=\u00C4>", L"'M\u00FCller \u20AC \U0001F527'", L"</r>"}));
}

struct single_byte_case {
  const char* name;
  const char* ansi_code_page;
  std::string document;
  std::wstring text;
};
void PrintTo(const single_byte_case& c, std::ostream* out) { *out << c.name; }

class SingleByteEncodings : public Encodings, public ::testing::WithParamInterface<single_byte_case> {};

// The code page is set before parsing, since the handler compares the document's encoding with the
// setting in force during the parse.
TEST_P(SingleByteEncodings, DecodeUmlautsAndSigns) {
  const single_byte_case& c = GetParam();
  text::set_ansi_code_page(c.ansi_code_page);
  EXPECT_EQ(parse_file(c.document).text(), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    SaxReader, SingleByteEncodings,
    ::testing::Values(
        single_byte_case{
            "Windows1252", "WINDOWS-1252",
            "<?xml version='1.0' encoding='windows-1252'?><r>\xC4\xD6\xDC\xE4\xF6\xFC\xDF \x80 \x84\x93</r>",
            L"\u00C4\u00D6\u00DC\u00E4\u00F6\u00FC\u00DF \u20AC \u201E\u201C"},
        // windows-1252 does not depend on the ANSI code page setting.
        single_byte_case{"Windows1252UnderOtherAnsiPage", "WINDOWS-1251",
                         "<?xml version='1.0' encoding='Windows-1252'?><r>M\xFCller \x80</r>", L"M\u00FCller \u20AC"},
        single_byte_case{"Cp1252Alias", "WINDOWS-1252", "<?xml version='1.0' encoding='cp1252'?><r>\xE4</r>",
                         L"\u00E4"},
        single_byte_case{"AnsiCodePage", "WINDOWS-1251", "<?xml version='1.0' encoding='windows-1251'?><r>\xC6\xE8</r>",
                         L"\u0416\u0438"},
        single_byte_case{"Latin1BuiltIn", "WINDOWS-1252", "<?xml version='1.0' encoding='ISO-8859-1'?><r>\xE4\x80</r>",
                         L"\u00E4\u0080"}),
    [](const auto& info) { return std::string(info.param.name); });

struct refused_encoding_case {
  const char* name;
  const char* ansi_code_page;
  const char* encoding;
};
void PrintTo(const refused_encoding_case& c, std::ostream* out) { *out << c.name; }

class RefusedEncodings : public Encodings, public ::testing::WithParamInterface<refused_encoding_case> {};

TEST_P(RefusedEncodings, AreAParseError) {
  const refused_encoding_case& c = GetParam();
  text::set_ansi_code_page(c.ansi_code_page);
  try {
    parse_file(std::string("<?xml version='1.0' encoding='") + c.encoding + "'?><r>a</r>");
    FAIL() << "no parse_error";
  } catch (const parse_error& e) {
    // Column 31 is the first character of the encoding name. The fixed prefix "<?xml version='1.0'
    // encoding='" is 30 characters, whatever name follows.
    EXPECT_STREQ(e.what(), "line 1, column 31: unknown encoding");
  }
}

INSTANTIATE_TEST_SUITE_P(SaxReader, RefusedEncodings,
                         ::testing::Values(refused_encoding_case{"Unknown", "WINDOWS-1252", "x-klingon"},
                                           // A single-byte code page that is not the ANSI code page.
                                           refused_encoding_case{"OtherCodePage", "WINDOWS-1252", "windows-1251"},
                                           // A multi-byte ANSI code page has no byte table.
                                           refused_encoding_case{"MultiByteAnsiPage", "SHIFT_JIS", "SHIFT_JIS"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform::xml
