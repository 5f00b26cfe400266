#pragma once
// The log fixture of the program frame, under the names the export program's tests use.
#include "foundation/tests/log_fixture.h"

namespace qmesprit::testing {

using ucl::program::testing::fixed_time;
using ucl::program::testing::LogTest;
using ucl::program::testing::read_text;
using ucl::program::testing::time_prefix;

}  // namespace qmesprit::testing
