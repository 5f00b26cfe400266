// What the picker's log lines say of a value: wide text and a COM error in UTF-8.
#include "picker/core/log_channels.h"

#include <gtest/gtest.h>

namespace qmte::testing {
namespace {

TEST(LogText, AComErrorTellsTheDescriptionItsObjectLeft) {
  EXPECT_EQ(log_text(platform::_com_error(platform::E_FAIL, L"Provider", L"Größe Ø 12 fehlt.")), "Größe Ø 12 fehlt.");
  EXPECT_EQ(log_text(platform::_com_error(platform::E_FAIL)), "") << "no description, no text";
  EXPECT_EQ(log_text(L"Fräser"), "Fräser");
}

}  // namespace
}  // namespace qmte::testing
