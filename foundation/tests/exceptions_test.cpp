// The exception classes with narrow and wide messages in the ANSI code page, messages from
// resource keys, and checked return codes.
#include "foundation/errors/exceptions.h"

#include <gtest/gtest.h>

#include "foundation/errors/checked_retcode.h"
#include "foundation/i18n/resources.h"
#include "foundation/tests/code_page_fixture.h"

namespace ucl::errors {
namespace {

using WexceptionTest = testing::windows1252_test;

TEST_F(WexceptionTest, NarrowMessageIsDecodedFromTheAnsiCodePage) {
  // Under Windows-1252, FC is u-umlaut and 80 is the euro sign. what() keeps the given bytes,
  // while the wide message is decoded from them.
  const wexception error(std::string("M\xFCller \x80"));
  EXPECT_STREQ(error.what(), "M\xFCller \x80");
  EXPECT_EQ(error.wide_message(), L"M\u00FCller \u20AC");
}

TEST_F(WexceptionTest, WideMessageIsEncodedWithQuestionMarksForWhatTheCodePageLacks) {
  // wwhat returns the given wide text unchanged. In the narrow message, characters the code page
  // lacks, here U+0416, become "?".
  const wexception error(std::wstring(L"Gr\u00FC\u00DFe \u0416"));
  EXPECT_STREQ(error.wwhat(), L"Gr\u00FC\u00DFe \u0416");
  EXPECT_EQ(error.narrow_message(),
            "Gr\xFC\xDF"
            "e ?");
}

TEST_F(WexceptionTest, EmbeddedNulKeepsTheGivenFieldWholeAndEndsTheConvertedOne) {
  // The field given to the constructor keeps every character, NUL included. The converted field
  // stops at the NUL, so the five narrow characters give the two-character wide "ab".
  const wexception from_narrow(std::string("ab\0cd", 5));
  EXPECT_EQ(from_narrow.narrow_message().size(), 5u);
  EXPECT_EQ(from_narrow.wide_message(), L"ab");

  const wexception from_wide(std::wstring(L"xy\0z", 4));
  EXPECT_EQ(from_wide.wide_message().size(), 4u);
  EXPECT_EQ(from_wide.narrow_message(), "xy");
}

// what and wwhat must answer alike through iwexception and through std::exception. The copy into a
// plain wexception must keep both messages of the wruntime_error it came from.
TEST_F(WexceptionTest, EveryClassAnswersThroughTheBaseInterfaces) {
  auto check = [](const iwexception& error, const char* narrow, const wchar_t* wide) {
    EXPECT_STREQ(error.what(), narrow);
    EXPECT_STREQ(error.wwhat(), wide);
    EXPECT_STREQ(static_cast<const std::exception&>(error).what(), narrow);
  };
  check(format_exception(L"formatted \u00E9"), "formatted \xE9", L"formatted \u00E9");
  check(wruntime_error("runtime \xE9"), "runtime \xE9", L"runtime \u00E9");
  const wexception copy = wruntime_error("copied");
  check(copy, "copied", L"copied");
}

TEST_F(WexceptionTest, KeyWithoutResourceTextIsItsOwnMessage) {
  // Once resources are reset and there is no resource file, the key has no text, so the key itself
  // becomes both messages. The exception must be catchable as format_exception.
  i18n::reset_resources();
  i18n::set_resource_file("");
  try {
    throw i18n_msg_exception("err_outpath_noexists");
  } catch (const format_exception& error) {
    EXPECT_STREQ(error.what(), "err_outpath_noexists");
    EXPECT_STREQ(error.wwhat(), L"err_outpath_noexists");
  }
}

// --- checked_retcode --------------------------------------------------------------------------------

TEST(CheckedRetcode, ThrowsACopyForFailuresOnly) {
  struct test_case {
    platform::win32_error win32;
    bool win32_fails;
  };
  // Zero is success; every other Win32 code, up to all bits set, is a failure.
  for (const test_case c :
       {test_case{0, false}, test_case{2, true}, test_case{5, true}, test_case{0xFFFFFFFFu, true}}) {
    if (c.win32_fails) {
      try {
        // Initializing from a failing code is enough to throw a win32_retcode carrying that code.
        win32_retcode rc = c.win32;
        ADD_FAILURE() << "no throw for " << c.win32;
      } catch (const win32_retcode& failure) {
        EXPECT_EQ(failure.code(), c.win32);
      }
    } else {
      EXPECT_NO_THROW(win32_retcode rc = c.win32);
    }
  }
  // For HRESULTs only failure codes throw, and S_FALSE counts as success.
  EXPECT_NO_THROW(hresult_retcode rc = platform::S_OK);
  EXPECT_NO_THROW(hresult_retcode rc = platform::S_FALSE);
  EXPECT_THROW(hresult_retcode rc = platform::E_FAIL, hresult_retcode);
}

TEST(CheckedRetcode, UncheckedValueOnlyCarriesItsCodeAndAssignmentChecks) {
  // The false argument builds the value without checking, so it can hold a failure code. Any later
  // assignment is checked again.
  hresult_retcode rc(platform::E_INVALIDARG, false);
  EXPECT_EQ(rc.code(), platform::E_INVALIDARG);
  EXPECT_NO_THROW(rc = platform::S_OK);
  try {
    rc = platform::E_ACCESSDENIED;
    ADD_FAILURE() << "assignment of a failure did not throw";
  } catch (const hresult_retcode& failure) {
    EXPECT_EQ(failure.code(), platform::E_ACCESSDENIED);
  }
  // The check adds no storage: the object is exactly the size of its code.
  static_assert(sizeof(win32_retcode) == sizeof(platform::win32_error), "one data member, no vtable");
}

TEST(CheckedRetcode, PassesHandlersOfTheStandardExceptionAndIsCaughtByItsValidator) {
  bool standard_handler_ran = false;
  try {
    try {
      // The inner std::exception handler is skipped and the winret_validator handler catches the
      // throw, so a checked return code is not a std::exception.
      win32_retcode rc = 5u;
    } catch (const std::exception&) {
      standard_handler_ran = true;
    }
  } catch (const errors::details::winret_validator&) {
  }
  EXPECT_FALSE(standard_handler_ran);
  EXPECT_THROW(hresult_retcode rc = platform::E_FAIL, errors::details::hresult_validator);
}

}  // namespace
}  // namespace ucl::errors
