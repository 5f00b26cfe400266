// The layout of a message box from its style: buttons, default and cancel answers, icons, custom
// captions, line breaks and mnemonic marks.
#include <gtest/gtest.h>

#include "platform/window/message_box.h"

namespace platform::window {
namespace {

// Collects each button's answer in button order, so a whole layout compares as one vector.
std::vector<int> answers_of(const box_layout& box) {
  std::vector<int> answers;
  for (const box_button& b : box.buttons) answers.push_back(b.answer);
  return answers;
}

// Keeps the mnemonic marks, so the expected captions show which buttons carry an & and which do
// not.
std::vector<std::wstring> captions_of(const box_layout& box) {
  std::vector<std::wstring> captions;
  for (const box_button& b : box.buttons) captions.push_back(b.caption);
  return captions;
}

TEST(BoxLayout, EachStyleHasItsButtonsAndCancelAnswer) {
  struct test_case {
    box_style style;
    std::vector<std::wstring> captions;
    std::vector<int> answers;
    std::optional<int> cancel;
  };
  // A style with a Cancel button cancels with it and MB_OK cancels with its only button, but
  // MB_ABORTRETRYIGNORE and MB_YESNO have no cancel answer at all, so Escape cannot end those
  // boxes.
  const test_case cases[] = {
      {MB_OK, {L"OK"}, {IDOK}, IDOK},
      {MB_OKCANCEL, {L"OK", L"Cancel"}, {IDOK, IDCANCEL}, IDCANCEL},
      {MB_ABORTRETRYIGNORE, {L"&Abort", L"&Retry", L"&Ignore"}, {IDABORT, IDRETRY, IDIGNORE}, std::nullopt},
      {MB_YESNOCANCEL, {L"&Yes", L"&No", L"Cancel"}, {IDYES, IDNO, IDCANCEL}, IDCANCEL},
      {MB_YESNO, {L"&Yes", L"&No"}, {IDYES, IDNO}, std::nullopt},
      {MB_RETRYCANCEL, {L"&Retry", L"Cancel"}, {IDRETRY, IDCANCEL}, IDCANCEL},
      // Button bits the kit does not know still give a box that can be answered.
      {0x7, {L"OK"}, {IDOK}, IDOK},
  };
  for (const test_case& c : cases) {
    SCOPED_TRACE(c.style);
    // MB_ICONQUESTION is added to every style to show that icon bits do not change the buttons.
    const box_layout box = lay_out({.text = L"t", .style = c.style | MB_ICONQUESTION});
    EXPECT_EQ(captions_of(box), c.captions);
    EXPECT_EQ(answers_of(box), c.answers);
    EXPECT_EQ(box.cancel_answer, c.cancel);
  }
}

// MB_DEFBUTTONn picks the nth button; a number past the last button falls back to the first, so
// MB_YESNO | MB_DEFBUTTON3 gives IDYES and MB_OK | MB_DEFBUTTON2 gives IDOK, and an icon bit
// changes nothing.
TEST(BoxLayout, DefaultButtonBeyondTheButtonsIsTheFirst) {
  struct test_case {
    box_style style;
    int expected;
  };
  const test_case cases[] = {
      {MB_YESNOCANCEL, IDYES},
      {MB_YESNOCANCEL | MB_DEFBUTTON2, IDNO},
      {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
      {MB_YESNO | MB_DEFBUTTON3, IDYES},
      {MB_OK | MB_DEFBUTTON2, IDOK},
      {MB_RETRYCANCEL | MB_DEFBUTTON2 | MB_ICONERROR, IDCANCEL},
  };
  for (const test_case& c : cases) {
    SCOPED_TRACE(c.style);
    EXPECT_EQ(lay_out({.style = c.style}).default_answer(), c.expected);
  }
}

TEST(BoxLayout, IconsFollowTheIconBits) {
  struct test_case {
    box_style style;
    box_icon icon;
  };
  const test_case cases[] = {
      {MB_OK, box_icon::none},
      {MB_ICONERROR, box_icon::error},
      {MB_YESNO | MB_ICONQUESTION, box_icon::question},
      {MB_ICONWARNING | MB_DEFBUTTON2, box_icon::warning},
      {MB_ICONINFORMATION, box_icon::information},
      {0x50, box_icon::none},
  };
  // The style goes into the failure message, so a wrong icon names the style that gave it.
  for (const test_case& c : cases) EXPECT_EQ(lay_out({.style = c.style}).icon, c.icon) << c.style;
}

// Custom captions replace the style's buttons and answer with their index from 0, so MB_DEFBUTTON3
// makes 2 the default, and a caption reading Cancel still gives no cancel answer.
TEST(BoxLayout, CustomCaptionsAnswerWithTheirPositionAndCannotBeCancelled) {
  const box_layout box = lay_out({.text = L"List exists",
                                  .style = MB_OKCANCEL | MB_DEFBUTTON3,
                                  .custom_buttons = {L"Overwrite", L"Add", L"Cancel"}});
  EXPECT_EQ(captions_of(box), (std::vector<std::wstring>{L"Overwrite", L"Add", L"Cancel"}));
  EXPECT_EQ(answers_of(box), (std::vector<int>{0, 1, 2}));
  EXPECT_FALSE(box.cancel_answer.has_value());
  EXPECT_EQ(box.default_answer(), 2);
  EXPECT_TRUE(box.has_answer(1));
  // has_answer accepts only the positions of the custom buttons, not the answers of the style's
  // own buttons.
  EXPECT_FALSE(box.has_answer(IDCANCEL + 1));
}

TEST(BoxLayout, EveryLineBreakBecomesANewline) {
  // \r\n, a lone \r and a lone \n each become one \n, so "d\r\r\ne" becomes "d\n\ne": two
  // newlines, not three.
  const box_layout box = lay_out({.text = L"a\r\nb\rc\nd\r\r\ne", .caption = L"Shape"});
  EXPECT_EQ(box.text, L"a\nb\nc\nd\n\ne");
  EXPECT_EQ(box.caption, L"Shape");
}

// A single & is dropped, && stands for one literal &, a trailing & with nothing after it
// disappears, and empty text stays empty.
TEST(BoxLayout, MnemonicMarksAreDroppedForPlainText) {
  EXPECT_EQ(without_mnemonic(L"&Yes"), L"Yes");
  EXPECT_EQ(without_mnemonic(L"Save && close"), L"Save & close");
  EXPECT_EQ(without_mnemonic(L"Mac&hines"), L"Machines");
  EXPECT_EQ(without_mnemonic(L"end&"), L"end");
  EXPECT_EQ(without_mnemonic(L""), L"");
}

}  // namespace
}  // namespace platform::window
