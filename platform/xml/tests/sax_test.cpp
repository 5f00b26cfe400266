// The SAX reader: elements, attributes and character data as written, malformed input with its
// place, handlers that throw, and documents that arrive in pieces.
#include "platform/xml/sax.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/xml/tests/recorder.h"

namespace platform::xml {
namespace {

using testing::recorder;
using events = std::vector<std::wstring>;

// Parses the whole string at once and returns its events; the streaming test compares against
// them.
events parse_events(std::string_view document) {
  recorder r;
  parse(document, r);
  return r.events;
}

// The events show prefixed names and the xmlns attribute passed through as written, and attributes
// in document order. An empty element gives a start and an end; the comment and the processing
// instruction give nothing.
TEST(SaxReader, ElementsAttributesAndNestingAsWritten) {
  const events got = parse_events(
      "<?xml version='1.0'?>\n"
      "<root xmlns:q='urn:q'><q:item id=\"7\" Name='B' q:z='x'><br/></q:item><!-- note --><?pi "
      "data?></root>");
  EXPECT_EQ(got, (events{L"<root xmlns:q=urn:q>", L"<q:item id=7 Name=B q:z=x>", L"<br>", L"</br>", L"</q:item>",
                         L"</root>"}));
}

// Entity references, character references and the CDATA section all reach the handler as plain
// character data. The recorder joins however many chunks arrive.
TEST(SaxReader, CharacterDataWithEntitiesCdataAndLineBreaks) {
  recorder r;
  parse("<r>a &lt;b&gt; &amp; &quot;&apos; &#xFC;&#228;<![CDATA[ <raw> & ]]>\r\nend</r>", r);
  // The parser normalises CR LF to LF.
  EXPECT_EQ(r.text(), L"a <b> & \"' \u00FC\u00E4 <raw> & \nend");
  EXPECT_EQ(r.events.front(), L"<r>");
  EXPECT_EQ(r.events.back(), L"</r>");
}

// The literals are split where a hex escape is followed by "e". Otherwise the "e" would be read as
// one more hex digit of the escape.
TEST(SaxReader, Utf8TextAndNamesBecomeWide) {
  EXPECT_EQ(parse_events("<gr\xC3\xB6\xC3\x9F"
                         "e w\xC3\xA4hrung='\xE2\x82\xAC'>\xF0\x9F\x94\xA7</gr\xC3\xB6\xC3\x9F"
                         "e>"),
            (events{L"<gr\u00F6\u00DFe w\u00E4hrung=\u20AC>", L"'\U0001F527'", L"</gr\u00F6\u00DFe>"}));
}

// A general entity with a character reference, a parameter entity whose expansion declares another
// entity, and an ATTLIST default, which appears as lang=de.
TEST(SaxReader, DoctypeWithInternalEntitiesIsAllowed) {
  EXPECT_EQ(parse_events("<!DOCTYPE r [\n"
                         "  <!ENTITY who 'W&#xF6;rld'>\n"
                         "  <!ENTITY % decl \"<!ENTITY greeting 'Hello'>\"> %decl;\n"
                         "  <!ATTLIST r lang CDATA 'de'>\n"
                         "]>\n"
                         "<r>&greeting; &who;!</r>"),
            (events{L"<r lang=de>", L"'Hello W\u00F6rld!'", L"</r>"}));
}

struct malformed_case {
  const char* name;
  std::string document;
  unsigned long line;
  unsigned long column;
  const char* reason;
};
void PrintTo(const malformed_case& c, std::ostream* out) { *out << c.name; }

class MalformedInput : public ::testing::TestWithParam<malformed_case> {};

// Besides line() and column(), what() must read "line L, column C: reason" with the same numbers.
TEST_P(MalformedInput, RaisesParseErrorWithPlace) {
  const malformed_case& c = GetParam();
  recorder r;
  try {
    parse(c.document, r);
    FAIL() << "no parse_error";
  } catch (const parse_error& e) {
    EXPECT_EQ(e.line(), c.line);
    EXPECT_EQ(e.column(), c.column);
    EXPECT_EQ(std::string(e.what()),
              "line " + std::to_string(c.line) + ", column " + std::to_string(c.column) + ": " + c.reason);
  }
}

INSTANTIATE_TEST_SUITE_P(
    SaxReader, MalformedInput,
    ::testing::Values(malformed_case{"Empty", "", 1, 1, "no element found"},
                      malformed_case{"OnlyBlanks", "  \n ", 2, 2, "no element found"},
                      malformed_case{"Unclosed", "<r>\n<a>", 2, 4, "no element found"},
                      malformed_case{"MismatchedTag", "<r>\n  <a></b>\n</r>", 2, 8, "mismatched tag"},
                      malformed_case{"DuplicateAttribute", "<r a='1' a='2'/>", 1, 10, "duplicate attribute"},
                      malformed_case{"UndefinedEntity", "<r>&nope;</r>", 1, 4, "undefined entity"},
                      malformed_case{"TwoRoots", "<r/><s/>", 1, 5, "junk after document element"}),
    [](const auto& info) { return std::string(info.param.name); });

// The recorder's start_element runs before the throw, so <b> is recorded. The exception leaves
// parse as its own type, and nothing after it is reported.
TEST(SaxReader, HandlerExceptionPassesOutAndStopsTheParse) {
  struct stop_here {};
  struct throwing : recorder {
    void start_element(const std::wstring& name, const attributes& attrs) override {
      recorder::start_element(name, attrs);
      if (name == L"b") throw stop_here{};
    }
  } handler;
  EXPECT_THROW(parse("<r><a/><b/><c>text</c></r>", handler), stop_here);
  EXPECT_EQ(handler.events, (events{L"<r>", L"<a>", L"</a>", L"<b>"}));
}

// Pieces of 1 and 3 bytes split the multi-byte UTF-8 sequences and the &amp; reference. A
// 4096-byte piece holds the whole document.
TEST(SaxReader, StreamInTinyPiecesGivesTheSameEvents) {
  const std::string document =
      "<?xml version='1.0' encoding='UTF-8'?><list><s id='\xC3\xBC'>gr\xC3\xBC\xC3\x9F"
      "e &amp; \xE2\x82\xAC</s><s id='x'/></list>";
  for (std::size_t chunk : {std::size_t{1}, std::size_t{3}, std::size_t{4096}}) {
    std::istringstream in(document);
    recorder r;
    parse(in, r, chunk);
    EXPECT_EQ(r.events, parse_events(document)) << "chunk size " << chunk;
  }
}

// The first piece ends with the lead byte of a two-byte UTF-8 sequence, and its continuation byte
// opens the next piece.
TEST(SaxReader, PushReaderAcceptsPiecesSplitInsideACharacter) {
  recorder r;
  reader push(r);
  push.feed("<r>gr\xC3");
  push.feed(
      "\xBC\xC3\x9F"
      "e</");
  push.feed("r>");
  push.finish();
  EXPECT_EQ(r.events, (events{L"<r>", L"'gr\u00FC\u00DFe'", L"</r>"}));
}

// A stream that failed to open gives no bytes, so parse raises parse_error and no event reaches
// the handler.
TEST(SaxReader, StreamThatDidNotOpenIsAnEmptyDocument) {
  std::ifstream missing("/nonexistent-folder/QM-Esprit-Interface.res.xml", std::ios::binary);
  recorder r;
  EXPECT_THROW(parse(missing, r), parse_error);
  EXPECT_TRUE(r.events.empty());
}

}  // namespace
}  // namespace platform::xml
