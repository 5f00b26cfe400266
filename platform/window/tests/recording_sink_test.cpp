// The recording sink that tests show message boxes to, answering from its script, and sinks that
// nest in scopes.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/window/message_box.h"

namespace platform::window {
namespace {

TEST(RecordingSink, KeepsRequestsAndAnswersFromItsScript) {
  // Scripted answers are used in order; 2 is the position of a custom button.
  recording_sink sink({IDNO, 2});
  // Only stored and compared, never dereferenced.
  QWidget* const owner = reinterpret_cast<QWidget*>(0x1234);  // kept, never touched
  EXPECT_EQ(sink.show({.text = L"first", .style = MB_YESNO, .owner = owner}), IDNO);
  EXPECT_EQ(sink.show({.text = L"second", .custom_buttons = {L"a", L"b", L"c"}}), 2);
  // Script used up: the default button answers.
  EXPECT_EQ(sink.show({.text = L"third", .style = MB_RETRYCANCEL | MB_DEFBUTTON2}), IDCANCEL);
  sink.add_answer(IDRETRY);
  EXPECT_EQ(sink.show({.text = L"fourth", .style = MB_RETRYCANCEL | MB_DEFBUTTON2}), IDRETRY);

  ASSERT_EQ(sink.requests().size(), 4u);
  EXPECT_EQ(sink.requests()[0].text, L"first");
  EXPECT_EQ(sink.requests()[0].owner, owner);
  EXPECT_EQ(sink.requests()[1].custom_buttons.size(), 3u);
  EXPECT_EQ(sink.requests()[3].style, MB_RETRYCANCEL | MB_DEFBUTTON2);
  // Every answer is recorded, defaulted ones included.
  EXPECT_EQ(sink.answers(), (std::vector<int>{IDNO, 2, IDCANCEL, IDRETRY}));
}

TEST(RecordingSink, ScriptedAnswerTheBoxCannotGiveIsATestFault) {
  // IDYES cannot come from an OK-only box and 3 is past the last of three custom positions, 0 to
  // 2.
  recording_sink sink({IDYES, 3});
  EXPECT_THROW(sink.show({.text = L"ok only"}), std::logic_error);
  EXPECT_THROW(sink.show({.custom_buttons = {L"a", L"b", L"c"}}), std::logic_error);
}

TEST(CurrentSink, ScopedSinksNestAndRestoreTheirPredecessor) {
  recording_sink outer;
  recording_sink inner({IDCANCEL});
  {
    scoped_message_sink use_outer(outer);
    EXPECT_EQ(&current_message_sink(), &outer);
    {
      scoped_message_sink use_inner(inner);
      // The inner sink answers while its scope lasts; the outer one, with no script, answers OK by
      // default after it.
      EXPECT_EQ(show_message_box({.text = L"inner", .style = MB_OKCANCEL}), IDCANCEL);
    }
    EXPECT_EQ(show_message_box({.text = L"outer"}), IDOK);
  }
  // Leaving the outer scope restores whatever sink was current before it.
  EXPECT_NE(&current_message_sink(), &outer);
  ASSERT_EQ(inner.requests().size(), 1u);
  EXPECT_EQ(inner.requests()[0].text, L"inner");
  ASSERT_EQ(outer.requests().size(), 1u);
  EXPECT_EQ(outer.requests()[0].text, L"outer");
}

}  // namespace
}  // namespace platform::window
