#pragma once
// The lines of a DXF text, taken one at a time. Lines end at CR LF; a text without any CR LF is
// split at its line feeds instead. A text that ends with a line end has an empty last line, and
// every text has at least one line.
#include <cstring>
#include <string_view>

namespace shapeload {

class dxf_lines {
 public:
  explicit dxf_lines(std::string_view text) : text_(text), crlf_(text.find("\r\n") != std::string_view::npos) {}

  bool has_next() const { return !exhausted_; }

  // The next line, without its line end. Only called while has_next().
  std::string_view next() {
    const std::size_t begin = position_;
    const std::size_t end = find_line_end(begin);
    if (end == std::string_view::npos) {
      exhausted_ = true;
      position_ = text_.size();
      return text_.substr(begin);
    }
    if (crlf_) {
      position_ = end + 2;
    } else {
      position_ = end + 1;
    }
    return text_.substr(begin, end - begin);
  }

 private:
  // Where the next line end (the CR of a CR LF, or a lone LF) starts, or npos.
  std::size_t find_line_end(std::size_t from) const {
    const char* data = text_.data();
    while (from < text_.size()) {
      const void* found = std::memchr(data + from, '\n', text_.size() - from);
      if (!found) return std::string_view::npos;
      const std::size_t lf = static_cast<const char*>(found) - data;
      if (!crlf_) return lf;
      if (lf > 0 && data[lf - 1] == '\r') return lf - 1;
      from = lf + 1;  // a lone LF inside a CR LF text belongs to its line
    }
    return std::string_view::npos;
  }

  std::string_view text_;
  bool crlf_;
  std::size_t position_ = 0;
  bool exhausted_ = false;
};

}  // namespace shapeload
