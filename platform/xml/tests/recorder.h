#pragma once
// A content handler that writes the events down as short texts, so a test compares one list:
// "<name a=v>", "</name>", and "'text'" for character data (chunks joined, as where the parser
// splits them is its own choice).
#include <string>
#include <vector>

#include "platform/xml/sax.h"

namespace platform::xml::testing {

class recorder : public content_handler {
 public:
  std::vector<std::wstring> events;

  void start_element(const std::wstring& name, const attributes& attrs) override {
    std::wstring event = L"<" + name;
    for (const auto& [attr_name, value] : attrs) event += L" " + attr_name + L"=" + value;
    events.push_back(event + L">");
  }
  void end_element(const std::wstring& name) override { events.push_back(L"</" + name + L">"); }
  void characters(const std::wstring& text) override {
    if (!events.empty() && events.back().front() == L'\'') events.back().insert(events.back().size() - 1, text);
    else events.push_back(L"'" + text + L"'");
  }

  // All character data of the document.
  std::wstring text() const {
    std::wstring all;
    for (const auto& e : events)
      if (e.front() == L'\'') all += e.substr(1, e.size() - 2);
    return all;
  }
};

}  // namespace platform::xml::testing
