// Every text the tool picker shows has its English built in: an unreadable resource file never
// makes a person read a key or an empty box.
#include <gtest/gtest.h>

#include "foundation/tests/message_keys.h"
#include "picker/core/picker_messages.h"

namespace qmte {
namespace {

using namespace ucl::i18n::testing;

TEST(MessageKeys, EveryKeyThePickerLooksUpHasItsEnglishText) {
  constexpr std::string_view functions[] = {"picker_text", "picker_message", "msg_exception"};
  const catalogue_lookups lookups[] = {{functions, picker_messages()}};
  expect_every_key_in_its_catalogue(QM_SOURCE_DIR "/picker", lookups);
}

TEST(MessageKeys, EveryKeyOfTheShippedResourceFileIsKnownToThePicker) {
  const auto keys = resource_file_keys(QM_SOURCE_DIR "/data/resources/QM-ToolExport.res.xml");
  ASSERT_FALSE(keys.empty());
  for (const std::string& key : keys) EXPECT_TRUE(has_english(picker_messages(), key)) << key;
}

}  // namespace
}  // namespace qmte
