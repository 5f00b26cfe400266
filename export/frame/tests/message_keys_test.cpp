// Every text the export program shows has its English built in: a missing or unreadable resource
// file never makes a person read a key such as "err_outpath_noexists".
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>

#include "export/frame/frame_messages.h"
#include "export/rules/rule_messages.h"
#include "platform/testing/source_scan.h"

namespace qmesprit {
namespace {

using platform::test_support::calls_in_sources;

bool has_english(std::span<const ucl::i18n::message> catalogue, std::string_view key) {
  for (const auto& entry : catalogue)
    if (entry.key == key) return !entry.english.empty() && ucl::i18n::pattern_fits(std::wstring(entry.english), entry.arguments);
  return false;
}

const std::filesystem::path program_sources[] = {QM_SOURCE_DIR "/export"};

TEST(MessageKeys, EveryKeyTheProgramLooksUpHasItsEnglishText) {
  constexpr std::string_view frame_lookups[] = {"frame_text", "frame_error"};
  constexpr std::string_view rule_lookups[] = {"localized", "format_rule_message", "rule_message_text",
                                               "find_rule_message"};
  struct Lookups {
    std::span<const std::string_view> functions;
    std::span<const ucl::i18n::message> catalogue;
  };
  const Lookups lookups[] = {{frame_lookups, frame_messages()}, {rule_lookups, rule_messages()}};
  int keys = 0;
  for (const Lookups& l : lookups) {
    for (const auto& call : calls_in_sources(program_sources, l.functions)) {
      if (call.first_literal.empty()) continue;  // a definition or a key passed on
      ++keys;
      EXPECT_TRUE(has_english(l.catalogue, call.first_literal))
          << call.file.string() << ":" << call.line << ": " << call.function << "(\"" << call.first_literal << "\")";
    }
  }
  EXPECT_GT(keys, 30) << "the source scan found too few keys to be reading the program";
}

TEST(MessageKeys, NoTextIsLookedUpPastTheCatalogues) {
  constexpr std::string_view direct[] = {"resource_string"};
  for (const auto& call : calls_in_sources(program_sources, direct))
    ADD_FAILURE() << call.file.string() << ":" << call.line << ": a text without its English in a catalogue";
}

TEST(MessageKeys, EveryKeyOfTheShippedResourceFileIsKnownToTheProgram) {
  std::ifstream in(QM_SOURCE_DIR "/data/resources/QM-Esprit-Interface.res.xml");
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::regex id("<string id=\"([^\"]+)\"");
  std::set<std::string> keys;
  for (auto found = std::sregex_iterator(text.begin(), text.end(), id); found != std::sregex_iterator(); ++found)
    keys.insert((*found)[1].str());
  ASSERT_FALSE(keys.empty());
  for (const std::string& key : keys)
    EXPECT_TRUE(has_english(frame_messages(), key) || has_english(rule_messages(), key)) << key;
}

}  // namespace
}  // namespace qmesprit
