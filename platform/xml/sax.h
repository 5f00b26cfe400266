#pragma once
// A streaming (SAX) XML reader. The document's events reach a content handler as wide text:
// element names and attribute names exactly as written (prefixes included, no namespace
// processing), attributes in document order, character data in the chunks the parser delivers.
//
// The reader never opens anything on its own: a reference to an external entity (a general
// entity, a parameter entity or an external DTD subset) is a parse error, so a document cannot
// make the program read a file or a URL. Internal entities expand, within the parser's limits
// against entity amplification.
//
// Encodings: UTF-8, UTF-16, ISO-8859-1, US-ASCII, "windows-1252", and the ANSI code page of
// platform/text when it is a single-byte code page.
#include <cstddef>
#include <istream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::xml {

// (qualified name, value), in the order the document lists them.
using attribute = std::pair<std::wstring, std::wstring>;
using attributes = std::vector<attribute>;

// Receives the events of one parse. Every callback does nothing unless overridden. An exception
// thrown by a callback stops the parse and leaves parse() or reader::feed() unchanged.
class content_handler {
 public:
  virtual ~content_handler() = default;
  virtual void start_element(const std::wstring& qualified_name, const attributes& attrs) {}
  virtual void end_element(const std::wstring& qualified_name) {}
  virtual void characters(const std::wstring& text) {}
};

// A fatal error: the document is not well-formed, is empty, names an unknown encoding or refers
// to an external entity. The message reads "line L, column C: <parser's text>"; both are 1-based.
class parse_error : public std::runtime_error {
 public:
  parse_error(unsigned long line, unsigned long column, const std::string& reason);
  unsigned long line() const noexcept { return line_; }
  unsigned long column() const noexcept { return column_; }

 private:
  unsigned long line_;
  unsigned long column_;
};

// Push parser: feed the document in pieces of any size (a piece may end inside a character),
// then call finish(). One reader parses one document; after an error it accepts nothing more.
class reader {
 public:
  explicit reader(content_handler& handler);
  ~reader();
  reader(const reader&) = delete;
  reader& operator=(const reader&) = delete;

  void feed(std::string_view bytes);
  void finish();

 private:
  class impl;
  std::unique_ptr<impl> impl_;
};

// The whole document in one buffer.
void parse(std::string_view document, content_handler& handler);
// Reads the stream to its end in pieces of chunk_size bytes. A stream that yields nothing (for
// example a file that did not open) is an empty document, hence a parse_error.
void parse(std::istream& in, content_handler& handler, std::size_t chunk_size = 64 * 1024);

}  // namespace platform::xml
