// The resource files beside the export program and the tool picker translate every English text:
// an installation set to German (ResourceCulture=de) shows no English text between German ones,
// and each translation has the placeholders the program fills.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Culture -> key -> text, as the file's <resource lang=".."> sections hold them.
using translations = std::map<std::string, std::map<std::string, std::string>>;

translations read_translations(const fs::path& file) {
  std::ifstream in(file);
  const std::string file_text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::string text =
      std::regex_replace(file_text, std::regex(R"(<!--[\s\S]*?-->)"), "");  // a comment may show markup
  const std::regex section(R"re(<resource lang="([^"]*)">([\s\S]*?)</resource>)re");
  const std::regex entry(R"re(<string id="([^"]+)">([\s\S]*?)</string>)re");
  translations cultures;
  for (std::sregex_iterator s(text.begin(), text.end(), section), end; s != end; ++s) {
    const std::string body = (*s)[2].str();
    auto& texts = cultures[(*s)[1].str()];
    for (std::sregex_iterator e(body.begin(), body.end(), entry); e != end; ++e)
      texts.emplace((*e)[1].str(), (*e)[2].str());
  }
  return cultures;
}

// The placeholders of a text, sorted: %1% ... for Boost formats, %s, %i ... for printf ones.
std::vector<std::string> placeholders(const std::string& text) {
  const std::regex placeholder(R"(%[0-9]+%|%[a-z])");
  std::vector<std::string> found;
  for (std::sregex_iterator p(text.begin(), text.end(), placeholder), end; p != end; ++p) found.push_back(p->str());
  std::sort(found.begin(), found.end());  // a translation may put them in another order
  return found;
}

TEST(Translations, EveryEnglishTextHasItsGermanWithTheSamePlaceholders) {
  for (const char* name : {"QM-Esprit-Interface.res.xml", "QM-ToolExport.res.xml"}) {
    SCOPED_TRACE(name);
    const translations cultures = read_translations(fs::path(QM_SOURCE_DIR) / "data/resources" / name);
    ASSERT_TRUE(cultures.contains("en") && cultures.contains("de"));
    const auto& english = cultures.at("en");
    const auto& german = cultures.at("de");
    EXPECT_GT(english.size(), 30u) << "the reader found too few texts to be reading the file";
    for (const auto& [key, text] : english) {
      const auto translated = german.find(key);
      if (translated == german.end()) {
        ADD_FAILURE() << key << " has no German text";
        continue;
      }
      EXPECT_EQ(placeholders(translated->second), placeholders(text)) << key;
    }
    for (const auto& [key, text] : german) EXPECT_TRUE(english.contains(key)) << key << " has no English text";
  }
}

}  // namespace
