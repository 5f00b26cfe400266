// The shape generator's texts: a routine's error message and the program's title.
#include <gtest/gtest.h>

#include "shapegen/program/program_texts.h"

namespace shapegen {
namespace {

TEST(RoutineErrorText, JoinsDescriptionStepAndRoutine) {
  EXPECT_EQ(routine_error_text(L"Overflow", 40, L"catmain"), L"Overflow 40 catmain");
  EXPECT_EQ(routine_error_text(L"Type mismatch", -1, L"Main"), L"Type mismatch -1 Main");
  EXPECT_EQ(application_title, L"Shape");
}

}  // namespace
}  // namespace shapegen
