// Message boxes shown with Qt: the request as it is, the button pressed, custom captions, button
// order on every desktop, and Escape or the close box only where a box can be cancelled.
#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>

#include "platform/window/application_guard.h"
#include "platform/window/qt_sink.h"
#include "platform/window/tests/button_presses.h"
#include "platform/window/tests/offscreen.h"

// Readable failure messages for Qt texts.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace platform::window {
namespace {

// Returns the open message box: the active modal widget when it is one, otherwise the first
// visible top-level QMessageBox; nullptr while no box is up, which keeps on_box_shown polling.
QMessageBox* shown_box() {
  if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) return box;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) return box;
  return nullptr;
}

// Orders the visible push buttons by their x position inside the box, so tests compare what a
// person sees, not child or role order; hidden buttons are left out.
std::vector<QPushButton*> buttons_left_to_right(QMessageBox& box) {
  std::vector<QPushButton*> buttons;
  for (QPushButton* button : box.findChildren<QPushButton*>())
    if (button->isVisible()) buttons.push_back(button);
  std::sort(buttons.begin(), buttons.end(), [&box](QPushButton* a, QPushButton* b) {
    return a->mapTo(&box, QPoint()).x() < b->mapTo(&box, QPoint()).x();
  });
  return buttons;
}

// Captions keep their mnemonic ampersands, so "&Yes" is compared as written.
QStringList captions_of(const std::vector<QPushButton*>& buttons) {
  QStringList captions;
  for (QPushButton* button : buttons) captions << button->text();
  return captions;
}

// Delivered synchronously to the box itself rather than through focus; callers still process
// events before asking whether the box closed.
void press_escape(QMessageBox& box) {
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&box, &escape);
}

// Runs `act` on the message box once its modal loop runs; the box stays open until `act` answers.
class on_box_shown {
 public:
  // The timer only fires while an event loop runs, that is inside the modal loop of the show call,
  // so the object must be made before show and outlive it.
  explicit on_box_shown(std::function<void(QMessageBox&)> act) : act_(std::move(act)) {
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      if (QMessageBox* box = shown_box()) {
        // Stopped before act_ runs, so act_ runs once even when it spins the event loop itself.
        poll_.stop();
        act_(*box);
      }
    });
    poll_.start(1);
  }

 private:
  std::function<void(QMessageBox&)> act_;
  // Declared after act_, so the timer is destroyed first and cannot fire into a destroyed
  // callback.
  QTimer poll_;
};

// offscreen_test::SetUp sets the platform variable before the guard is made; sink_ is built with
// the fixture, before SetUp runs, and TearDown drops the guard before the fixture goes.
class QtSink : public offscreen_test {
 protected:
  void SetUp() override {
    offscreen_test::SetUp();
    application_ = std::make_unique<application_guard>();
  }
  void TearDown() override { application_.reset(); }

  qt_sink sink_;

 private:
  std::unique_ptr<application_guard> application_;
};

// The text carries markup and a CRLF, the style asks for Yes/No/Cancel, a question icon and the
// second button as default; the responder records everything, then clicks "&No", so the answer
// must be IDNO.
TEST_F(QtSink, ShowsTheRequestAsItIsAndAnswersWithThePressedButton) {
  QWidget owner;
  struct seen_record {
    QString title, text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString default_button;
    QWidget* parent = nullptr;
  } seen;
  // Recorded inside the responder because the box is gone once show returns.
  on_box_shown respond([&seen](QMessageBox& box) {
    seen = {box.windowTitle(),
            box.text(),
            box.textFormat(),
            box.icon(),
            captions_of(buttons_left_to_right(box)),
            box.defaultButton() ? box.defaultButton()->text() : QString(),
            box.parentWidget()};
    for (QPushButton* button : buttons_left_to_right(box))
      if (button->text() == "&No") button->click();
  });

  // Blocks in the box's modal loop until the responder clicks.
  const int answer = sink_.show({.text = L"Overwrite <b>T-12</b> with \u00d8 20?\r\nSecond line",
                                 .caption = L"Gr\u00f6\u00dfe",
                                 .style = MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2,
                                 .owner = &owner});

  EXPECT_EQ(answer, IDNO);
  // The same characters as the wide caption, written as UTF-8 bytes; the literal is split so the
  // hex escape does not swallow the following "e", which is a hex digit.
  EXPECT_EQ(seen.title, QString::fromUtf8("Gr\xc3\xb6\xc3\x9f"
                                          "e"));
  // CRLF arrives as a single newline while the markup stays literal text.
  EXPECT_EQ(seen.text, QString::fromUtf8("Overwrite <b>T-12</b> with \xc3\x98 20?\nSecond line"));
  EXPECT_EQ(seen.format, Qt::PlainText);
  EXPECT_EQ(seen.icon, QMessageBox::Question);
  // MB_DEFBUTTON2 picks the second of the three, hence "&No" as default below.
  EXPECT_EQ(seen.buttons, (QStringList{"&Yes", "&No", "Cancel"}));
  EXPECT_EQ(seen.default_button, "&No");
  EXPECT_EQ(seen.parent, &owner);
}

// Custom buttons answer with their zero-based position from the left, and neither Escape nor the
// close box ends such a box.
TEST_F(QtSink, CustomCaptionsAnswerWithTheirPositionAndCannotBeCancelled) {
  struct test_case {
    std::vector<std::wstring> captions;
    int pressed;
  };
  const test_case cases[] = {
      {{L"Overwrite", L"Add", L"Cancel"}, 1},
      {{L"Overwrite", L"Add", L"Cancel"}, 0},
      {{L"Overwrite", L"Add", L"Cancel"}, 2},
      {{L"Continue"}, 0},  // even a lone button must be pressed
  };
  for (const test_case& c : cases) {
    SCOPED_TRACE(c.pressed);
    QStringList seen_buttons;
    bool open_after_escape_and_close = false;
    // Tries Escape and the close box first, processes the resulting events, and records whether
    // the box survived before clicking the wanted button.
    on_box_shown respond([&](QMessageBox& box) {
      press_escape(box);
      box.close();
      QApplication::processEvents();
      open_after_escape_and_close = box.isVisible();
      const auto buttons = buttons_left_to_right(box);
      seen_buttons = captions_of(buttons);
      // at() checks bounds, so a box with fewer buttons than the case expects fails rather than
      // reading past the end.
      buttons.at(c.pressed)->click();
    });

    const int answer =
        sink_.show({.text = L"The tool list exists.", .caption = L"QM-MakeList ", .custom_buttons = c.captions});

    QStringList expected_buttons;
    // Expected left-to-right order is exactly the order the captions were given in.
    for (const std::wstring& caption : c.captions) expected_buttons << QString::fromStdWString(caption);
    EXPECT_EQ(answer, c.pressed);
    EXPECT_EQ(seen_buttons, expected_buttons);
    EXPECT_TRUE(open_after_escape_and_close);
  }
}

// A style that lays out button boxes as one desktop does (Windows, macOS, KDE, GNOME).
class desktop_layout_style final : public QProxyStyle {
 public:
  // Only the button layout hint changes; every other hint comes from the base style.
  explicit desktop_layout_style(QDialogButtonBox::ButtonLayout layout) : layout_(layout) {}
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == SH_DialogButtonLayout) return layout_;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }

 private:
  QDialogButtonBox::ButtonLayout layout_;
};

TEST_F(QtSink, ButtonsKeepTheirOrderOnEveryDesktop) {
  for (auto layout : {QDialogButtonBox::WinLayout, QDialogButtonBox::MacLayout, QDialogButtonBox::KdeLayout,
                      QDialogButtonBox::GnomeLayout}) {
    SCOPED_TRACE(layout);
    // QApplication takes ownership of the style and deletes the one it replaces.
    QApplication::setStyle(new desktop_layout_style(layout));
    struct test_case {
      message_box_request request;
      QStringList captions;
    };
    // The expected order is the same under all four layouts, so the sink's order must not follow
    // the desktop's.
    const test_case cases[] = {
        {{.style = MB_YESNOCANCEL}, {"&Yes", "&No", "Cancel"}},
        {{.style = MB_OKCANCEL}, {"OK", "Cancel"}},
        {{.custom_buttons = {L"Overwrite", L"Add", L"Cancel"}}, {"Overwrite", "Add", "Cancel"}},
    };
    for (const test_case& c : cases) {
      QStringList seen;
      on_box_shown respond([&seen](QMessageBox& box) {
        const auto buttons = buttons_left_to_right(box);
        seen = captions_of(buttons);
        // Any click ends the box; the answer is not checked here.
        buttons.front()->click();
      });
      sink_.show(c.request);
      EXPECT_EQ(seen, c.captions);
    }
  }
}

// A box with Cancel answers IDCANCEL, an OK-only box answers IDOK; Yes/No and Abort/Retry/Ignore
// ignore both dismissals, so only the fallback click of the leftmost button gives their answer.
TEST_F(QtSink, EscapeAndTheCloseBoxAnswerOnlyBoxesThatCanBeCancelled) {
  enum class dismiss { escape, close };
  struct test_case {
    box_style style;
    dismiss how;
    int expected;
  };
  const test_case cases[] = {
      {MB_OKCANCEL, dismiss::escape, IDCANCEL},
      {MB_YESNOCANCEL | MB_DEFBUTTON1, dismiss::close, IDCANCEL},
      {MB_OK | MB_ICONERROR, dismiss::close, IDOK},
      {MB_OK, dismiss::escape, IDOK},
      // These cannot be dismissed, so the test then presses the left button.
      {MB_YESNO | MB_DEFBUTTON2, dismiss::escape, IDYES},
      {MB_ABORTRETRYIGNORE, dismiss::close, IDABORT},
  };
  for (const test_case& c : cases) {
    SCOPED_TRACE(c.style);
    on_box_shown respond([&c](QMessageBox& box) {
      if (c.how == dismiss::escape) press_escape(box);
      else box.close();
      QApplication::processEvents();
      // Still visible means the dismissal was refused; the click ends the modal loop, and the
      // expected value tells which path was taken, as IDYES for MB_YESNO.
      if (box.isVisible()) buttons_left_to_right(box).front()->click();
    });
    EXPECT_EQ(sink_.show({.text = L"t", .caption = L"c", .style = c.style}), c.expected);
  }
}

// Return or Enter on a focused button answers with that button, whichever is the default one.
TEST_F(QtSink, ReturnOnAFocusedButtonAnswersWithIt) {
  struct test_case {
    message_box_request request;
    int focused;  // from the left
    Qt::Key key;
    int expected;
  };
  // Focus beats the default button: with MB_DEFBUTTON1 the default is "&Yes", but Return on the
  // focused second button gives IDNO; the custom case answers with position 1.
  const test_case cases[] = {
      {{.style = MB_YESNOCANCEL | MB_DEFBUTTON1}, 1, Qt::Key_Return, IDNO},
      {{.style = MB_OKCANCEL}, 1, Qt::Key_Enter, IDCANCEL},
      {{.style = MB_OKCANCEL | MB_DEFBUTTON2}, 0, Qt::Key_Return, IDOK},
      {{.custom_buttons = {L"Overwrite", L"Add", L"Cancel"}}, 1, Qt::Key_Enter, 1},
  };
  for (const test_case& c : cases) {
    SCOPED_TRACE(c.expected);
    on_box_shown respond([&c](QMessageBox& box) {
      QPushButton* focused = buttons_left_to_right(box).at(c.focused);
      // Exactly the focused button must be reported pressed by the key.
      EXPECT_EQ(pressed_by_key(box, *focused, c.key), std::vector<QAbstractButton*>{focused});
    });
    EXPECT_EQ(sink_.show(c.request), c.expected);
  }
}

TEST_F(QtSink, ShowMessageBoxReachesQtWhenItIsTheCurrentSink) {
  // Makes sink_ the current sink for this scope, so the free show_message_box reaches Qt.
  scoped_message_sink use_qt(sink_);
  QString seen_text;
  on_box_shown respond([&seen_text](QMessageBox& box) {
    seen_text = box.text();
    // The rightmost of Retry and Cancel is Cancel, hence IDCANCEL.
    buttons_left_to_right(box).back()->click();
  });
  EXPECT_EQ(show_message_box({.text = L"Retry?", .style = MB_RETRYCANCEL}), IDCANCEL);
  EXPECT_EQ(seen_text, "Retry?");
}

}  // namespace
}  // namespace platform::window
