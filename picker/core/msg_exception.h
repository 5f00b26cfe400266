#pragma once
// The picker's own user-facing failure: a wide message for the user and a narrow text for what().
// Built from a resource key, the message is the key's text in the preferred culture, or the English
// default when the resource file lacks the key.
#include <exception>
#include <string>

namespace qmte {

class msg_exception : public std::exception {
 public:
  // wide message = the key's text, else the default widened; what() = the default.
  msg_exception(const std::string& key, const std::string& default_text);
  // Both stored as given.
  msg_exception(std::wstring message, std::string text);

  const char* what() const noexcept override { return text_.c_str(); }
  virtual std::wstring wide_message() const { return message_; }

 private:
  std::wstring message_;
  std::string text_;
};

}  // namespace qmte
