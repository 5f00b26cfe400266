#pragma once
// The resource file format and its streaming reader.
//
//   <resources>
//     <choose lang="en"/>                  fallback cultures, in order
//     <resource lang="de">                 the culture of the strings that follow
//       <string id="title">Werkzeug<br/>export</string>
//     </resource>
//   </resources>
//
// Elements are recognised by their name as written (lower case; a prefix would be part of it), in
// any nesting; all other elements, the root included, are ignored. A line break inside a text
// becomes a blank, and indentation of continuation lines goes; <br/> keeps a line feed.
#include <istream>
#include <string>
#include <string_view>

#include "platform/text/text.h"
#include "platform/xml/sax.h"

namespace ucl::i18n {

class resource_store;

// Parses the document and hands its cultures and strings to the store. A document that is not
// well-formed (an empty stream included) raises platform::xml::parse_error; what was stored before
// the error stays stored.
void read_resources(std::istream& in, resource_store& store);

namespace details {

class ResourcesSAXHandler : public platform::xml::content_handler {
 public:
  explicit ResourcesSAXHandler(resource_store& store) : store_(store) {}

  void start_element(const std::wstring& name, const platform::xml::attributes& attrs) override;
  void end_element(const std::wstring& name) override;
  void characters(const std::wstring& chunk) override;

 private:
  resource_store& store_;
  std::string culture_;
  std::string id_;
  std::wstring text_;
};

// Appends one chunk of character data to a text: every line feed or carriage return becomes a
// blank, and each piece between them is kept as it is when it is one character long, or longer
// than two and not starting with a blank; otherwise blanks and tabs go from both of its ends.
void append_character_data(std::wstring& text, std::wstring_view chunk);

// Without blanks and tabs at either end.
using platform::text::trim_blanks;

}  // namespace details
}  // namespace ucl::i18n
