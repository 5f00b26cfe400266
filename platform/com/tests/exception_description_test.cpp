// How the exception a handler deals with is described: number and text for each kind of exception.
#include "platform/com/exception_description.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>

#include "platform/com/com_error.h"
#include "platform/system/run_time_errors.h"

namespace platform::com {
namespace {

// Run-time errors keep their number; the conversion HRESULTs give 13 and 6 with the standard text
// even when a description is given; other COM errors give their HRESULT and their description, or
// the system text when it is absent or, unlike description_of, empty; bad_alloc gives 7; any other
// exception gives 51.
TEST(ExceptionDescription, EachKindOfExceptionHasItsNumberAndText) {
  struct test_case {
    const char* what;
    std::function<void()> raise;
    std::int32_t number;
    std::wstring text;
  };
  const test_case cases[] = {
      {"a run-time error", [] { throw run_time_exception(run_time_error::file_not_found); }, 53, L"File not found"},
      {"a failed conversion", [] { throw _com_error(DISP_E_TYPEMISMATCH); }, 13, L"Type mismatch"},
      {"a failed conversion that says more", [] { throw _com_error(DISP_E_OVERFLOW, L"Source", L"Value too large"); },
       6, L"Overflow"},
      {"a DAO error", [] { throw _com_error(run_time_error_hresult(3021), L"DAO.Recordset", L"No current record."); },
       3021, L"No current record."},
      {"an ADO error with a description beyond ASCII",
       [] { throw _com_error(make_hresult(0x80040E10u), L"Microsoft JET Database Engine", L"Unknown name: Größe"); },
       static_cast<std::int32_t>(0x80040E10u), L"Unknown name: Größe"},
      {"a COM error without a description", [] { throw _com_error(hresult_from_win32(5)); },
       static_cast<std::int32_t>(0x80070005u), L"Access is denied."},
      {"a COM error with an empty description", [] { throw _com_error(E_FAIL, L"Source", L""); },
       static_cast<std::int32_t>(E_FAIL), L"Unspecified error"},
      {"no memory", [] { throw std::bad_alloc(); }, 7, L"Out of memory"},
      {"a standard exception in UTF-8", [] { throw std::runtime_error("Größe Ø 12"); }, 51, L"Größe Ø 12"},
      {"something that is no exception", [] { throw 42; }, 51, L"Internal error"},
  };
  for (const test_case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      c.raise();
      ADD_FAILURE() << "nothing was thrown";
    } catch (...) {
      // The exception is described once inside the handler and once through the exception_ptr kept
      // from it; both must agree.
      const exception_description handled = describe_current_exception();
      EXPECT_EQ(handled.number, c.number);
      EXPECT_EQ(handled.text, c.text);
      const exception_description kept = describe_exception(std::current_exception());
      EXPECT_EQ(kept.number, c.number);
      EXPECT_EQ(kept.text, c.text);
    }
  }
}

// path_not_found is number 76, and its standard text serves as both description and what.
TEST(ExceptionDescription, ARunTimeExceptionCarriesItsNumberAndStandardText) {
  const run_time_exception error(run_time_error::path_not_found);
  EXPECT_EQ(error.number(), 76);
  EXPECT_TRUE(error.is(run_time_error::path_not_found));
  EXPECT_FALSE(error.is(run_time_error::file_not_found));
  EXPECT_EQ(error.description(), L"Path not found");
  EXPECT_STREQ(error.what(), "Path not found");
}

}  // namespace
}  // namespace platform::com
