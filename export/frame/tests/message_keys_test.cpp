// Every text the export program shows has its English built in: a missing or unreadable resource
// file never makes a person read a key such as "err_outpath_noexists".
#include <gtest/gtest.h>

#include "export/frame/frame_messages.h"
#include "export/rules/rule_messages.h"
#include "foundation/tests/message_keys.h"

namespace qmesprit {
namespace {

using namespace ucl::i18n::testing;

TEST(MessageKeys, EveryKeyTheProgramLooksUpHasItsEnglishText) {
  constexpr std::string_view frame_lookups[] = {"frame_text", "frame_error"};
  constexpr std::string_view rule_lookups[] = {"localized", "format_rule_message", "find_rule_message"};
  const catalogue_lookups lookups[] = {{frame_lookups, frame_messages()}, {rule_lookups, rule_messages()}};
  expect_every_key_in_its_catalogue(QM_SOURCE_DIR "/export", lookups);
}

TEST(MessageKeys, EveryKeyOfTheShippedResourceFileIsKnownToTheProgram) {
  const auto keys = resource_file_keys(QM_SOURCE_DIR "/data/resources/QM-Esprit-Interface.res.xml");
  ASSERT_FALSE(keys.empty());
  for (const std::string& key : keys)
    EXPECT_TRUE(has_english(frame_messages(), key) || has_english(rule_messages(), key)) << key;
}

}  // namespace
}  // namespace qmesprit
