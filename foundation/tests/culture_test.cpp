// Cultures: language tags from locale names and the environment, and the order of preferred
// cultures with their ranking.
#include "foundation/i18n/culture.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "foundation/i18n/culture_preferences.h"

namespace ucl::i18n {
namespace {

TEST(Culture, LocaleNamesBecomeLowerCaseLanguageTags) {
  struct test_case {
    const char* locale;
    const char* culture;
  };
  for (const test_case c : {test_case{"de_CH.UTF-8", "de-ch"}, test_case{"fr_FR@euro", "fr-fr"},
                            test_case{"en_GB.ISO-8859-1@x", "en-gb"}, test_case{"de", "de"}, test_case{"C", "en-us"},
                            test_case{"C.UTF-8", "en-us"}, test_case{"POSIX", "en-us"}, test_case{"", "en-us"}})
    EXPECT_EQ(culture_of_locale(c.locale), c.culture) << c.locale;
}

TEST(Culture, SystemCultureFollowsTheFirstLocaleVariableThatIsSet) {
  std::string setting;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) {
      setting = value;
      break;
    }
  }
  EXPECT_EQ(system_culture(), culture_of_locale(setting)) << "locale setting \"" << setting << "\"";
  EXPECT_NE(system_culture().find('-'), std::string::npos);
}

TEST(Culture, NormalizingLowerCasesAsciiAndResolvesSystem) {
  EXPECT_EQ(normalize_culture("DE-AT"), "de-at");
  EXPECT_EQ(normalize_culture("\xC4Z"), "\xC4z");  // only ASCII letters fold
  for (const char* system : {"system", "SYSTEM", "SyStEm"}) EXPECT_EQ(normalize_culture(system), system_culture());
}

TEST(Culture, LanguagePartIsTheTextBeforeTheFirstHyphen) {
  EXPECT_EQ(language_part("de-ch"), "de");
  EXPECT_EQ(language_part("de"), "de");
  EXPECT_EQ(language_part("zh-hant-tw"), "zh");
  EXPECT_EQ(language_part(""), "");
}

// --- Preferences and ranking ------------------------------------------------------------------------

culture_preferences listed(std::initializer_list<const char*> names) {
  culture_preferences list;
  for (const char* name : names) list.append(name);
  return list;
}

TEST(CulturePreferences, PutFirstMovesAndAppendKeepsPlaces) {
  culture_preferences list = listed({"en", "de"});
  list.append("en");
  EXPECT_EQ(list.names(), (std::vector<std::string>{"en", "de"}));
  list.put_first("de");
  EXPECT_EQ(list.names(), (std::vector<std::string>{"de", "en"}));
  list.put_first("fr");
  EXPECT_EQ(list.names(), (std::vector<std::string>{"fr", "de", "en"}));
  list.clear();
  EXPECT_TRUE(list.names().empty());
}

TEST(CulturePreferences, RankingTable) {
  struct test_case {
    std::vector<const char*> list;
    const char* a;
    const char* b;
    bool a_is_better;
  };
  // clang-format off
  const test_case cases[] = {
      {{"de", "en"}, "de", "en", true},
      {{"de", "en"}, "en", "de", false},
      {{"de", "en"}, "de-at", "en", true},     // de-at ranks where de is listed
      {{"de", "en"}, "de-at", "de", false},    // equal ranks keep the text read first
      {{"de", "en"}, "en", "fr", true},        // ranked beats unranked
      {{"de", "en"}, "fr", "it", false},       // neither ranked
      {{"de-ch", "en"}, "de", "en", false},    // de has no direct rank, en has one
      {{"de-ch", "en"}, "en", "de", true},
      {{"de-ch", "fr"}, "de", "it", true},     // neither direct: de ranks by de-ch
      {{"de-ch", "fr-ch"}, "fr", "de", false}, // neither direct: de-ch comes first
      {{"de-ch", "de-at"}, "de", "de-de", false},
      {{"en", "de-ch"}, "de-ch", "de-at", true},
  };
  // clang-format on
  for (const test_case& c : cases) {
    culture_preferences list;
    for (const char* name : c.list) list.append(name);
    EXPECT_EQ(list.is_better(c.a, c.b), c.a_is_better) << c.list.front() << "...: " << c.a << " vs " << c.b;
  }
}

TEST(CulturePreferences, LanguageRankComesFromTheFirstInsertedCultureOfThatLanguage) {
  culture_preferences list;
  list.append("de-at");
  list.put_first("fr-ch");
  list.put_first("de-ch");
  ASSERT_EQ(list.names(), (std::vector<std::string>{"de-ch", "fr-ch", "de-at"}));
  // de ranks where de-at stands (inserted first), behind fr-ch.
  EXPECT_TRUE(list.is_better("fr", "de"));
  EXPECT_FALSE(list.is_better("de", "fr"));
}

}  // namespace
}  // namespace ucl::i18n
