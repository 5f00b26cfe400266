#pragma once
// The check that every text a program shows has its English built in: each resource key its
// sources look up names an entry of its catalogues, no text is looked up past them, and every key
// of its shipped resource file is one the program knows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "foundation/i18n/message_catalogue.h"
#include "platform/testing/source_scan.h"

namespace ucl::i18n::testing {

// The lookup functions of one catalogue.
struct catalogue_lookups {
  std::span<const std::string_view> functions;
  std::span<const message> catalogue;
};

inline bool has_english(std::span<const message> catalogue, std::string_view key) {
  for (const message& entry : catalogue)
    if (entry.key == key) return !entry.english.empty() && pattern_fits(std::wstring(entry.english), entry.arguments);
  return false;
}

// A failure for each key the sources below the folder look up with a literal key that its catalogue
// lacks, and for each text looked up past the catalogues (resource_string).
inline void expect_every_key_in_its_catalogue(const std::filesystem::path& folder,
                                              std::span<const catalogue_lookups> lookups) {
  using platform::test_support::calls_in_sources;
  const std::filesystem::path folders[] = {folder};
  int keys = 0;
  for (const catalogue_lookups& l : lookups) {
    for (const auto& call : calls_in_sources(folders, l.functions)) {
      if (call.first_literal.empty()) continue;  // a definition, a composed message or a key passed on
      ++keys;
      EXPECT_TRUE(has_english(l.catalogue, call.first_literal))
          << call.file.string() << ":" << call.line << ": " << call.function << "(\"" << call.first_literal << "\")";
    }
  }
  EXPECT_GT(keys, 30) << "the source scan found too few keys to be reading the program";
  constexpr std::string_view past_the_catalogues[] = {"resource_string"};
  for (const auto& call : calls_in_sources(folders, past_the_catalogues))
    ADD_FAILURE() << call.file.string() << ":" << call.line << ": a text without its English in a catalogue";
}

// The keys of a resource file.
inline std::set<std::string> resource_file_keys(const std::filesystem::path& file) {
  std::ifstream in(file);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::regex id("<string id=\"([^\"]+)\"");
  std::set<std::string> keys;
  for (auto found = std::sregex_iterator(text.begin(), text.end(), id); found != std::sregex_iterator(); ++found)
    keys.insert((*found)[1].str());
  return keys;
}

}  // namespace ucl::i18n::testing
