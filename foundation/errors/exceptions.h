#pragma once
// The message exceptions of the library. Each carries its message twice, as narrow text in the
// ANSI code page and as wide text, so that a handler may show either; whichever form it was built
// from, the other is converted from it.
//
//   std::exception
//     iwexception            (what() and wwhat(), both abstract)
//       wexception           (the two messages)
//         format_exception   (built from a formatted wide text)
//           i18n_msg_exception (the resource text of a key)
//         wruntime_error     (built from a narrow text)
#include <exception>
#include <initializer_list>
#include <string>
#include <utility>

#include "foundation/i18n/message_catalogue.h"

namespace ucl::errors {

class iwexception : public std::exception {
 public:
  iwexception() = default;
  iwexception(const iwexception&) = default;
  iwexception& operator=(const iwexception&) = default;
  ~iwexception() override = default;

  const char* what() const noexcept override = 0;
  virtual const wchar_t* wwhat() const noexcept = 0;
};

class wexception : public iwexception {
 public:
  // The narrow message as given; the wide one decoded from the ANSI code page up to the first NUL.
  explicit wexception(const std::string& message);
  // The wide message as given; the narrow one encoded in the ANSI code page (unmappable characters
  // become '?') up to the first NUL.
  explicit wexception(const std::wstring& message);

  const char* what() const noexcept override { return narrow_.c_str(); }
  const wchar_t* wwhat() const noexcept override { return wide_.c_str(); }

  // The full fields, embedded NULs included.
  const std::string& narrow_message() const noexcept { return narrow_; }
  const std::wstring& wide_message() const noexcept { return wide_; }

 protected:
  // Both messages as given, for a class whose narrow text is not the wide one converted.
  wexception(std::string narrow, std::wstring wide) : narrow_(std::move(narrow)), wide_(std::move(wide)) {}

 private:
  std::string narrow_;
  std::wstring wide_;
};

class format_exception : public wexception {
 public:
  explicit format_exception(const std::wstring& message) : wexception(message) {}

 protected:
  format_exception(std::string narrow, std::wstring wide) : wexception(std::move(narrow), std::move(wide)) {}
};

// A user-facing failure told by a resource key: the message is the key's text in the preferred
// culture. Made from a key alone, the key itself stands in when the resource file has no text for
// it; made from a catalogue entry, its English text does, formatted as the entry says.
class i18n_msg_exception : public format_exception {
 public:
  explicit i18n_msg_exception(const std::string& key);
  explicit i18n_msg_exception(const i18n::message& entry, std::initializer_list<std::wstring> arguments = {});

  // The key the message was looked up by; empty for a message the thrower composed.
  const std::string& key() const noexcept { return key_; }

 protected:
  // A message the thrower composed: `wide` for the user, `narrow` for what().
  i18n_msg_exception(std::wstring wide, std::string narrow) : format_exception(std::move(narrow), std::move(wide)) {}

 private:
  std::string key_;
};

class wruntime_error : public wexception {
 public:
  explicit wruntime_error(const std::string& message) : wexception(message) {}
};

}  // namespace ucl::errors
