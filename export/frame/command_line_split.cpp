/*
 * Splits one command text with a small cursor-based parser. split skips blanks, reads the program
 * name by the simpler program-name rules, then reads each further argument by the quote and
 * backslash rules. All state lives in the view, the position and the growing argument vector, so
 * each splitter serves one split.
 */
#include "export/frame/command_line_split.h"

namespace qmesprit {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

class splitter {
 public:
  explicit splitter(std::string_view text) : text_(text) {}

  // Empty or blank-only text gives an empty vector, which run_post_process treats as a start
  // failure.
  std::vector<std::string> split() {
    skip_blanks();
    if (at_end()) return arguments_;
    program();
    for (skip_blanks(); !at_end(); skip_blanks()) argument();
    return arguments_;
  }

 private:
  bool at_end() const { return position_ >= text_.size(); }
  char current() const { return text_[position_]; }
  void skip_blanks() {
    while (!at_end() && is_blank(current())) ++position_;
  }

  void program() {
    std::string& piece = arguments_.emplace_back();
    if (current() == '"') {
      // For the text "C:\A B\x.exe" /q the piece becomes C:\A B\x.exe and the position moves past
      // the closing quote. Without a closing quote, close is npos, substr takes the rest, and the
      // position goes to the end.
      const std::size_t close = text_.find('"', ++position_);
      piece = text_.substr(position_, close - position_);
      position_ = close == std::string_view::npos ? text_.size() : close + 1;
      // Text right behind the closing quote still belongs to the program's name.
    }
    while (!at_end() && !is_blank(current())) piece += text_[position_++];
  }

  void argument() {
    std::string& piece = arguments_.emplace_back();
    bool quoted = false;
    // A blank ends the argument only outside quotes, so "a b"c gives the single argument a bc.
    while (!at_end() && (quoted || !is_blank(current()))) {
      if (current() == '\\') {
        backslashes(piece);
      } else if (current() == '"') {
        // Two quotes inside a quoted part give one plain quote and keep the part open: "a""b"
        // gives a"b.
        if (quoted && position_ + 1 < text_.size() && text_[position_ + 1] == '"') {
          piece += '"';
          position_ += 2;
        } else {
          quoted = !quoted;
          ++position_;
        }
      } else {
        piece += text_[position_++];
      }
    }
  }

  // A run of backslashes; a double quote right behind it is consumed here only when escaped.
  void backslashes(std::string& piece) {
    std::size_t count = 0;
    while (!at_end() && current() == '\\') ++count, ++position_;
    if (at_end() || current() != '"') {
      piece.append(count, '\\');
      return;
    }
    // Four backslashes and a quote give two backslashes and leave the quote for argument() to
    // toggle quoting; three give one backslash and a plain quote.
    piece.append(count / 2, '\\');
    if (count % 2 == 1) {
      piece += '"';
      ++position_;
    }
  }

  std::string_view text_;
  std::size_t position_ = 0;
  std::vector<std::string> arguments_;
};

}  // namespace

std::vector<std::string> split_command_line(std::string_view command_line) { return splitter(command_line).split(); }

}  // namespace qmesprit
