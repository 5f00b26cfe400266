#pragma once
// Tests whose narrow texts are Windows-1252, whatever code page the environment chose; the
// setting comes back afterwards.
#include <gtest/gtest.h>

#include <string>

#include "platform/text/text.h"

namespace ucl::testing {

class windows1252_test : public ::testing::Test {
 protected:
  void SetUp() override { platform::text::set_ansi_code_page("WINDOWS-1252"); }
  void TearDown() override { platform::text::set_ansi_code_page(saved_); }

 private:
  std::string saved_ = platform::text::ansi_code_page();
};

}  // namespace ucl::testing
