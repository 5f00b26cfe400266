// Message boxes without a display: printed, and answered with their default button.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/window/message_box.h"

namespace platform::window {
namespace {

// One box, with the exact text the sink must write for it and the answer it must return.
struct headless_case {
  message_box_request request;
  std::string output;
  int answer;
};

TEST(HeadlessSink, PrintsTheBoxAndAnswersWithItsDefaultButton) {
  // The caption line names the icon in parentheses only when there is one and an empty caption
  // prints as "", each text line follows "| ", and the default button is starred and repeated
  // after "->"; MB_DEFBUTTON3 on OK and Cancel falls back to OK, the first button.
  const headless_case cases[] = {
      {{.text = L"No list selected.", .caption = L"Shape", .style = MB_OK | MB_ICONERROR},
       "message box \"Shape\" (error)\n| No list selected.\nbuttons: *OK* -> OK\n",
       IDOK},
      {{.text = L"Overwrite?", .caption = L"Q", .style = MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2},
       "message box \"Q\" (question)\n| Overwrite?\nbuttons: Yes / *No* / Cancel -> No\n",
       IDNO},
      {{.text = L"t", .caption = L"", .style = MB_YESNOCANCEL | MB_DEFBUTTON3},
       "message box \"\"\n| t\nbuttons: Yes / No / *Cancel* -> Cancel\n",
       IDCANCEL},
      {{.text = L"t", .caption = L"W", .style = MB_ABORTRETRYIGNORE | MB_ICONWARNING},
       "message box \"W\" (warning)\n| t\nbuttons: *Abort* / Retry / Ignore -> Abort\n",
       IDABORT},
      {{.text = L"t", .caption = L"I", .style = MB_RETRYCANCEL | MB_ICONINFORMATION | MB_DEFBUTTON2},
       "message box \"I\" (information)\n| t\nbuttons: Retry / *Cancel* -> Cancel\n",
       IDCANCEL},
      {{.text = L"t", .caption = L"C", .style = MB_OKCANCEL | MB_DEFBUTTON3},
       "message box \"C\"\n| t\nbuttons: *OK* / Cancel -> OK\n",
       IDOK},
      {{.text = L"t", .caption = L"Y", .style = MB_YESNO | MB_DEFBUTTON2},
       "message box \"Y\"\n| t\nbuttons: Yes / *No* -> No\n",
       IDNO},
  };
  for (const headless_case& c : cases) {
    SCOPED_TRACE(c.output);
    std::ostringstream out;
    // Each case writes to a fresh stream, so the output of one case cannot leak into the next
    // comparison.
    headless_sink sink(out);
    EXPECT_EQ(sink.show(c.request), c.answer);
    EXPECT_EQ(out.str(), c.output);
  }
}

TEST(HeadlessSink, CustomCaptionsAnswerWithThePositionOfTheDefault) {
  std::ostringstream out;
  headless_sink sink(out);
  const message_box_request request{.text = L"The tool list exists.",
                                    .caption = L"QM-MakeList ",
                                    .style = MB_DEFBUTTON2,
                                    .custom_buttons = {L"&Overwrite", L"Add", L"Cancel"}};
  // With custom captions the answer is the default's position: MB_DEFBUTTON2 picks index 1, Add;
  // the printout keeps the caption's trailing space and drops the & of Overwrite.
  EXPECT_EQ(sink.show(request), 1);
  EXPECT_EQ(out.str(),
            "message box \"QM-MakeList \"\n| The tool list exists.\n"
            "buttons: Overwrite / *Add* / Cancel -> Add\n");
}

TEST(HeadlessSink, WritesWideTextAsUtf8LineByLine) {
  std::ostringstream out;
  headless_sink sink(out);
  // A lone \r and \r\n both end a line, so the final \r\n leaves an empty last line that prints as
  // "| "; the wide text comes out as UTF-8 bytes, and with no style given the box has OK alone.
  sink.show({.text = L"Gr\u00f6\u00dfe \u20ac\rPlease configure\r\n", .caption = L"\u00c9t\u00e9"});
  EXPECT_EQ(out.str(),
            "message box \"\xc3\x89t\xc3\xa9\"\n"
            "| Gr\xc3\xb6\xc3\x9f"
            "e \xe2\x82\xac\n"
            "| Please configure\n"
            "| \n"
            "buttons: *OK* -> OK\n");
}

}  // namespace
}  // namespace platform::window
