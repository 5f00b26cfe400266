// Reading resource files: the character data of their texts, elements, cultures and the choose
// element, and documents that cannot be read.
#include "foundation/i18n/resource_reader.h"

#include <gtest/gtest.h>

#include <sstream>

#include "foundation/i18n/resource_store.h"
#include "foundation/tests/resource_fixture.h"

namespace ucl::i18n {
namespace {

// Each chunk is appended after "[", so each check also shows that the text before it is left
// alone. From the cases, a chunk splits at line feeds and carriage returns, and its pieces are
// joined by one blank; "\r\n" gives three empty pieces and so two blanks. A one-character piece is
// kept as it is. A two-character piece is trimmed of blanks and tabs. A longer piece is trimmed
// only when it starts with a blank, so a leading tab or trailing blanks alone keep it whole.
TEST(CharacterData, ChunkRules) {
  struct test_case {
    const wchar_t* chunk;
    const wchar_t* appended;
  };
  const test_case cases[] = {
      {L"line one", L"line one"},
      {L"x", L"x"},
      {L" ", L" "},  // one character stays, even a blank
      {L"ab", L"ab"},
      {L" a", L"a"},  // two characters are trimmed
      {L"a\t", L"a"},
      {L"    indented", L"indented"},  // longer, starting with a blank: trimmed
      {L"kept blanks   ", L"kept blanks   "},
      {L"\tTab first", L"\tTab first"},  // only a leading blank counts
      {L"", L""},
      {L"\n", L" "},
      {L"\r\n", L"  "},  // two separators, three empty pieces
      {L"line one\n    line two", L"line one line two"},
      {L"a\n  \nb", L"a  b"},
  };
  for (const test_case& c : cases) {
    std::wstring text = L"[";
    details::append_character_data(text, c.chunk);
    EXPECT_EQ(text, L"[" + std::wstring(c.appended))
        << "chunk \"" << ::testing::PrintToString(std::wstring(c.chunk)) << "\"";
  }
}

// trim_blanks strips only blanks and tabs from both ends. Line feeds stay, and a run of blanks and
// tabs alone becomes empty.
TEST(CharacterData, TrimRemovesOnlyBlanksAndTabs) {
  EXPECT_EQ(details::trim_blanks(L" \t text \t "), L"text");
  EXPECT_EQ(details::trim_blanks(L"\ntext\n"), L"\ntext\n");
  EXPECT_EQ(details::trim_blanks(L" \t "), L"");
}

// read puts each document into the test's own store_, not the process-wide one, and the EXPECT
// fails the test when loading did not succeed.
class ResourceReaderTest : public testing::resource_test {
 protected:
  // Reads the document into a store of its own.
  resource_store& read(std::string_view document) {
    store_.set_file(write_file(document));
    store_.load();
    EXPECT_EQ(store_.state(), resource_store::load_state::loaded);
    return store_;
  }
  resource_store store_;
};

// A line break in the text becomes one blank, and the next line's indent is trimmed away. Blanks
// before the break stay: "Ready:" has three, plus the joining blank, gives four. <br/> adds a line
// feed, and the trim of the whole text keeps it at the end.
TEST_F(ResourceReaderTest, LineBreaksBecomeBlanksAndBrKeepsALineFeed) {
  resource_store& store = read(
      "<?xml version=\"1.0\"?>\n"
      "<resources>\n"
      "  <resource lang=\"en\">\n"
      "    <string id=\"joined\">line one\n    line two</string>\n"
      "    <string id=\"broken\">line one<br/>line two</string>\n"
      "    <string id=\"trailing\">Ready:   \n    go</string>\n"
      "    <string id=\"last_br\">\n      Hello<br/></string>\n"
      "  </resource>\n"
      "</resources>\n");
  EXPECT_EQ(store.find("joined"), L"line one line two");
  EXPECT_EQ(store.find("broken"), L"line one\nline two");
  EXPECT_EQ(store.find("trailing"), L"Ready:    go");  // blanks after a word stay
  EXPECT_EQ(store.find("last_br"), L"Hello\n");        // the final trim keeps a line feed
}

// string elements count anywhere in the tree, and the id and lang match regardless of case
// ("Greeting", "EN"). The element name must be exactly "string", though, without a prefix. An
// unknown element such as <b> is skipped while its text is kept, and a string after the resource
// has closed is still stored.
TEST_F(ResourceReaderTest, ElementsCountWhereverTheyAreAndOthersAreIgnored) {
  resource_store& store = read(
      "<!DOCTYPE anything>\n"
      "<anything><group><resource lang=\"EN\"><x:string id=\"prefixed\"/>"
      "<wrap><string id=\"Greeting\">Hello <b>dear</b></string></wrap></resource></group>"
      "<String id=\"upper\"/><!-- a comment --><?pi data?>"
      "<string id=\"outside\">after the resource</string></anything>");
  EXPECT_EQ(store.find("GREETING"), L"Hello dear");
  EXPECT_EQ(store.find("outside"), L"after the resource");
  EXPECT_FALSE(store.find("prefixed"));
  EXPECT_FALSE(store.find("upper"));
}

// A string with no id, or an empty one, stores nothing, and its text is not carried into the next
// string, so "kept" holds only its own text.
TEST_F(ResourceReaderTest, StringWithoutIdStoresNothingAndItsTextGoesWithIt) {
  resource_store& store = read(
      "<r><resource lang=\"en\"><string>orphan</string><string id=\"\">empty id</string>"
      "<string id=\"kept\">own text</string></resource></r>");
  EXPECT_EQ(store.find("kept"), L"own text");
  EXPECT_FALSE(store.find(""));
}

// The empty <resource lang="de"/> sets the culture for the string after it even though that string
// is outside it, and with "de" chosen, that translation answers.
TEST_F(ResourceReaderTest, StringTakesTheCultureOfTheLastResourceSeen) {
  resource_store& store = read(
      "<r><choose lang=\"de\"/>"
      "<resource lang=\"en\"><string id=\"a\">english</string></resource>"
      "<resource lang=\"de\"/><string id=\"a\">deutsch</string></r>");
  EXPECT_EQ(store.find("a"), L"deutsch");
}

// The cases show that choose lower-cases its culture, adds one without lang as the empty name, and
// skips a culture already listed, so the second "en" is dropped.
TEST_F(ResourceReaderTest, ChooseAppendsOnceAndInOrder) {
  resource_store& store = read("<r><choose lang=\"EN\"/><choose/><choose lang=\"de\"/><choose lang=\"en\"/></r>");
  EXPECT_EQ(store.cultures().names(), (std::vector<std::string>{"en", "", "de"}));
}

// A culture given to prefer_culture before loading stays first, even though the file chooses "en"
// before "de".
TEST_F(ResourceReaderTest, ChooseNeverMovesACultureTheProgramPreferred) {
  store_.prefer_culture("de");
  resource_store& store = read(
      "<r><choose lang=\"en\"/><choose lang=\"de\"/>"
      "<resource lang=\"en\"><string id=\"a\">english</string></resource>"
      "<resource lang=\"de\"><string id=\"a\">deutsch</string></resource></r>");
  EXPECT_EQ(store.cultures().names(), (std::vector<std::string>{"de", "en"}));
  EXPECT_EQ(store.find("a"), L"deutsch");
}

// The character in the id that lies beyond Latin-1 is stored as a single "?", so the entry is
// found as "k?y".
TEST_F(ResourceReaderTest, AttributeCharactersBeyondLatin1BecomeQuestionMarks) {
  resource_store& store = read("<r><resource lang=\"en\"><string id=\"k\xD0\x96y\">text</string></resource></r>");
  EXPECT_EQ(store.find("k?y"), L"text");
}

// read_resources raises the parser's parse_error on a mismatched closing tag, even after earlier
// strings were read, and on an empty stream.
TEST(ReadResources, MalformedOrEmptyDocumentRaisesTheParseError) {
  resource_store store;
  std::istringstream in("<r><resource lang=\"en\"><string id=\"a\">first</string><string id=\"b\">broken</r>");
  EXPECT_THROW(read_resources(in, store), platform::xml::parse_error);
  std::istringstream empty("");
  EXPECT_THROW(read_resources(empty, store), platform::xml::parse_error);
}

}  // namespace
}  // namespace ucl::i18n
