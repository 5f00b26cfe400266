// Run-time errors: each with its number, text and HRESULT, the numbers read back from HRESULTs,
// and failed automation conversions read as their run-time errors.
#include "platform/system/run_time_errors.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Each HRESULT is the error's number in the low 16 bits over 0x800A0000. For example, type
// mismatch is 13, or 0x000D, so its HRESULT is 0x800A000D.
TEST(RunTimeErrors, EachErrorHasItsNumberTextAndHresult) {
  struct test_case {
    run_time_error error;
    std::int32_t number;
    const char* text;
    std::uint32_t hresult;
  };
  const test_case cases[] = {
      {run_time_error::invalid_procedure_call, 5, "Invalid procedure call or argument", 0x800A0005u},
      {run_time_error::overflow, 6, "Overflow", 0x800A0006u},
      {run_time_error::subscript_out_of_range, 9, "Subscript out of range", 0x800A0009u},
      {run_time_error::type_mismatch, 13, "Type mismatch", 0x800A000Du},
      {run_time_error::file_not_found, 53, "File not found", 0x800A0035u},
      {run_time_error::device_io_error, 57, "Device I/O error", 0x800A0039u},
      {run_time_error::path_file_access_error, 75, "Path/File access error", 0x800A004Bu},
      {run_time_error::object_not_set, 91, "Object variable or With block variable not set", 0x800A005Bu},
      {run_time_error::invalid_use_of_null, 94, "Invalid use of Null", 0x800A005Eu},
  };
  for (const test_case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(static_cast<std::int32_t>(c.error), c.number);
    EXPECT_EQ(standard_text(c.error), c.text);
    EXPECT_EQ(standard_wide_text(c.error), std::wstring(c.text, c.text + std::char_traits<char>::length(c.text)));
    EXPECT_EQ(static_cast<std::uint32_t>(run_time_error_hresult(c.error)), c.hresult);
    // The number is read back from an HRESULT built from the table's raw bits, so this check does
    // not lean on run_time_error_hresult.
    EXPECT_EQ(run_time_error_number(make_hresult(c.hresult)), c.number);
  }
}

TEST(RunTimeErrors, OnlyHresultsOfTheirRangeCarryANumber) {
  // The round trip also holds for a number that has no case in the table above.
  EXPECT_EQ(run_time_error_number(run_time_error_hresult(3265)), 3265);  // the database engine's numbers too
  EXPECT_FALSE(run_time_error_number(E_FAIL).has_value());
  EXPECT_FALSE(run_time_error_number(DISP_E_TYPEMISMATCH).has_value());
  // This differs from file not found's 0x800A0035 only in the upper half, so a number is read only
  // when the upper half is 0x800A, not from the low 16 bits alone.
  EXPECT_FALSE(run_time_error_number(make_hresult(0x800B0035u)).has_value());
}

TEST(RunTimeErrors, FailedAutomationConversionsReadAsTheirRunTimeErrors) {
  // Only the automation conversion failures checked here map to a run-time error. DISP_E_BADINDEX
  // and a success code give nothing.
  EXPECT_EQ(run_time_error_of_automation(DISP_E_TYPEMISMATCH), run_time_error::type_mismatch);
  EXPECT_EQ(run_time_error_of_automation(DISP_E_OVERFLOW), run_time_error::overflow);
  EXPECT_EQ(run_time_error_of_automation(DISP_E_DIVBYZERO), run_time_error::division_by_zero);
  EXPECT_FALSE(run_time_error_of_automation(DISP_E_BADINDEX).has_value());
  EXPECT_FALSE(run_time_error_of_automation(S_OK).has_value());
}

TEST(RunTimeErrors, ANumberOutsideTheTableReadsAsApplicationDefined) {
  // 1004 is not among the table's cases, and it reads as the generic text rather than as an empty
  // string or no value.
  EXPECT_EQ(standard_text(static_cast<run_time_error>(1004)), "Application-defined or object-defined error");
}

}  // namespace
}  // namespace platform
