#pragma once
// Message boxes of the window kit. A box is plain data: text, caption, a style value laid out like
// the Win32 and VB style numbers, and optionally captions of the caller's own for the buttons. The
// current message sink shows it and gives back the answer. Programs get real Qt boxes, unattended
// runs a headless sink that prints the box and answers at once, tests a sink that records boxes.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace platform::window {

using box_style = std::uint32_t;

// Buttons (the low four bits of the style).
inline constexpr box_style MB_OK = 0x0;
inline constexpr box_style MB_OKCANCEL = 0x1;
inline constexpr box_style MB_ABORTRETRYIGNORE = 0x2;
inline constexpr box_style MB_YESNOCANCEL = 0x3;
inline constexpr box_style MB_YESNO = 0x4;
inline constexpr box_style MB_RETRYCANCEL = 0x5;
inline constexpr box_style MB_TYPEMASK = 0xF;

// Icons.
inline constexpr box_style MB_ICONERROR = 0x10;
inline constexpr box_style MB_ICONSTOP = MB_ICONERROR;
inline constexpr box_style MB_ICONQUESTION = 0x20;
inline constexpr box_style MB_ICONWARNING = 0x30;
inline constexpr box_style MB_ICONEXCLAMATION = MB_ICONWARNING;
inline constexpr box_style MB_ICONINFORMATION = 0x40;
inline constexpr box_style MB_ICONMASK = 0xF0;

// Default button, counted from the left; one beyond the box's buttons means the first.
inline constexpr box_style MB_DEFBUTTON1 = 0x000;
inline constexpr box_style MB_DEFBUTTON2 = 0x100;
inline constexpr box_style MB_DEFBUTTON3 = 0x200;
inline constexpr box_style MB_DEFMASK = 0xF00;

// Answers of boxes with the style's own buttons.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Every member has an initializer, so a caller names only the fields it needs:
// show_message_box({.text = ..., .caption = L"Shape", .style = MB_OK | MB_ICONERROR}).
struct message_box_request {
  std::wstring text{};
  std::wstring caption{};
  box_style style = MB_OK;
  // When not empty, these captions replace the style's buttons, left to right. The answer is then
  // the 0-based position of the pressed button, and neither Escape nor the close box answers.
  std::vector<std::wstring> custom_buttons{};
  QWidget* owner = nullptr;  // none: the box has no owner window
};

enum class box_icon { none, error, question, warning, information };

struct box_button {
  std::wstring caption;  // "&" marks the keyboard mnemonic, "&&" is a plain "&"
  int answer;
};

// What a request looks like on screen and how it can be answered; every sink shows this.
struct box_layout {
  std::wstring caption;
  std::wstring text;  // line breaks ("\r\n", "\r", "\n") all become "\n"
  box_icon icon = box_icon::none;
  std::vector<box_button> buttons;  // left to right, never empty
  std::size_t default_index = 0;
  std::optional<int> cancel_answer;  // what Escape and the close box answer; none: they do nothing

  int default_answer() const { return buttons[default_index].answer; }
  bool has_answer(int answer) const;
};

// A style value with unknown button bits gets an OK button, unknown icon bits no icon.
box_layout lay_out(const message_box_request& request);

// A caption without its mnemonic marks, as a reader of plain text sees it ("&Yes" -> "Yes").
std::wstring without_mnemonic(std::wstring_view caption);

// --- Sinks -------------------------------------------------------------------------------------

class message_sink {
 public:
  virtual ~message_sink() = default;
  // Shows the box and returns its answer once it has one.
  virtual int show(const message_box_request& request) = 0;
};

// Writes the box as UTF-8 text and answers with its default button, so nothing waits for a person.
class headless_sink final : public message_sink {
 public:
  headless_sink();  // writes to standard error
  explicit headless_sink(std::ostream& out);
  int show(const message_box_request& request) override;

 private:
  std::ostream* out_;
};

// Keeps every request and answers from a script; once the script is used up, each box gets its
// default answer. A scripted answer that the box cannot give is a fault of the test and throws
// std::logic_error.
class recording_sink final : public message_sink {
 public:
  explicit recording_sink(std::vector<int> script = {});
  void add_answer(int answer);
  int show(const message_box_request& request) override;

  const std::vector<message_box_request>& requests() const { return requests_; }
  const std::vector<int>& answers() const { return answers_; }

 private:
  std::deque<int> script_;
  std::vector<message_box_request> requests_;
  std::vector<int> answers_;
};

// --- The current sink -------------------------------------------------------------------------

enum class sink_kind { headless, qt };

// The value of an environment variable, or nothing when it is not set.
using environment_lookup = std::function<std::optional<std::string>(const char* name)>;

// Headless when QM_HEADLESS holds a value other than "" and "0", or when Qt would find no display:
// neither DISPLAY nor WAYLAND_DISPLAY is set and QT_QPA_PLATFORM names none of the platforms that
// draw without one (offscreen, minimal, vnc).
sink_kind choose_sink_kind(const environment_lookup& lookup);
sink_kind choose_sink_kind();  // from the process environment

// The sink of an enclosing scoped_message_sink, else the sink chosen on first use. The Qt sink
// lives in the library qm_window_qt (qt_sink.h): a program that links it uses it directly, any
// other loads it from its own folder the first time a box is shown on a display, so a program
// that runs headless never pays for loading Qt. A program that cannot load libraries (a fully
// static one) shows its boxes through the program qm-message-box beside it (box_program.h).
// Without either, boxes go headless.
message_sink& current_message_sink();

// Shows a box through the current sink.
int show_message_box(const message_box_request& request);

// Makes a sink current for its scope; scopes nest.
class scoped_message_sink {
 public:
  explicit scoped_message_sink(message_sink& sink);
  ~scoped_message_sink();
  scoped_message_sink(const scoped_message_sink&) = delete;
  scoped_message_sink& operator=(const scoped_message_sink&) = delete;

 private:
  message_sink* previous_;
};

}  // namespace platform::window
