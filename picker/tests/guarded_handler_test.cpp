// Window handlers: whatever a handler throws is logged and shown, never passed on to the window kit.
#include <stdexcept>

#include "foundation/errors/checked_retcode.h"
#include "foundation/errors/exceptions.h"
#include "picker/core/guarded_handler.h"
#include "picker/tests/picker_test_support.h"
#include "platform/window/message_box.h"

namespace qmte::testing {
namespace {

namespace window = platform::window;

// Each case runs its handler through run_guarded with a null first argument and expects false,
// exactly one error box whose text starts with the case's text, and an application log line
// carrying that same text.
TEST(GuardedHandlerTest, AFailureIsLoggedAndShownNeverPassedOn) {
  // A handler paired with the wide text its failure must show first in the box.
  struct test_case {
    std::function<void()> handler;
    std::wstring text;
  };
  const test_case cases[] = {
      {[] {
         // The box shows the description the COM error carries, not its source name.
         throw platform::_com_error(platform::make_hresult(0x80004005u), L"Provider", L"Table 'Tools' is locked.");
       },
       L"Table 'Tools' is locked."},
      {[] { throw msg_exception(L"The choice cannot be recorded.", "narrow"); }, L"The choice cannot be recorded."},
      // Any message exception shows its wide text, not its narrow one, which the code page cuts.
      {[] { throw ucl::errors::format_exception(L"Fräser Ω 12 is missing."); }, L"Fräser Ω 12 is missing."},
      {[] { throw std::runtime_error("index out of range"); }, L"index out of range"},
      {[] { ucl::win32_retcode failed = platform::win32_error{5}; }, L"LastError: [5]"},
      {[] { throw 42; }, L"Unknown failure"},
  };
  // The log recorder and the message sink are made anew for each case, so each case's box count
  // and log lines start empty.
  for (const test_case& c : cases) {
    log_lines logs;
    window::recording_sink boxes;
    window::scoped_message_sink sink(boxes);
    EXPECT_FALSE(run_guarded(nullptr, c.handler));
    ASSERT_EQ(boxes.requests().size(), 1u);
    // The comparison is a prefix test, because the box text may go on after the expected text; a
    // mismatch prints the box text in UTF-8.
    EXPECT_EQ(boxes.requests()[0].text.rfind(c.text, 0), 0u) << log_text(boxes.requests()[0].text);
    EXPECT_EQ(boxes.requests()[0].caption, L"Error");
    EXPECT_EQ(boxes.requests()[0].style, window::MB_OK | window::MB_ICONERROR);
    // The log line holds the UTF-8 form of the wide text, so the case with non-ASCII letters also
    // checks that conversion.
    EXPECT_TRUE(logs.app_has("Failure in a window handler: " + log_text(c.text)));
  }
}

// A handler that returns normally makes run_guarded return true and raises no box.
TEST(GuardedHandlerTest, AHandlerThatReturnsShowsNothing) {
  window::recording_sink boxes;
  window::scoped_message_sink sink(boxes);
  bool ran = false;
  EXPECT_TRUE(run_guarded(nullptr, [&] { ran = true; }));
  EXPECT_TRUE(ran);
  EXPECT_TRUE(boxes.requests().empty());
}

}  // namespace
}  // namespace qmte::testing
