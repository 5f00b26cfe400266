// Every text the tool picker shows has its English built in: an unreadable resource file never
// makes a person read a key or an empty box.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>

#include "picker/core/picker_messages.h"
#include "platform/testing/source_scan.h"

namespace qmte {
namespace {

using platform::test_support::calls_in_sources;

const std::filesystem::path program_sources[] = {QM_SOURCE_DIR "/picker"};

bool has_english(std::string_view key) {
  for (const auto& entry : picker_messages())
    if (entry.key == key) return !entry.english.empty();
  return false;
}

TEST(MessageKeys, EveryEnglishTextFitsItsArguments) {
  for (const auto& entry : picker_messages())
    EXPECT_TRUE(ucl::i18n::pattern_fits(std::wstring(entry.english), entry.arguments)) << entry.key;
}

TEST(MessageKeys, EveryKeyThePickerLooksUpHasItsEnglishText) {
  constexpr std::string_view lookups[] = {"picker_text", "picker_message", "msg_exception"};
  int keys = 0;
  for (const auto& call : calls_in_sources(program_sources, lookups)) {
    if (call.first_literal.empty()) continue;  // a definition, a composed message or a key passed on
    ++keys;
    EXPECT_TRUE(has_english(call.first_literal))
        << call.file.string() << ":" << call.line << ": " << call.function << "(\"" << call.first_literal << "\")";
  }
  EXPECT_GT(keys, 30) << "the source scan found too few keys to be reading the program";
}

TEST(MessageKeys, NoTextIsLookedUpPastTheCatalogue) {
  constexpr std::string_view direct[] = {"resource_string"};
  for (const auto& call : calls_in_sources(program_sources, direct))
    ADD_FAILURE() << call.file.string() << ":" << call.line << ": a text without its English in the catalogue";
}

TEST(MessageKeys, EveryKeyOfTheShippedResourceFileIsKnownToThePicker) {
  std::ifstream in(QM_SOURCE_DIR "/data/resources/QM-ToolExport.res.xml");
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::regex id("<string id=\"([^\"]+)\"");
  std::set<std::string> keys;
  for (auto found = std::sregex_iterator(text.begin(), text.end(), id); found != std::sregex_iterator(); ++found)
    keys.insert((*found)[1].str());
  ASSERT_FALSE(keys.empty());
  for (const std::string& key : keys) EXPECT_TRUE(has_english(key)) << key;
}

}  // namespace
}  // namespace qmte
