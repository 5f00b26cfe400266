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
#include <string>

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

 private:
  std::string narrow_;
  std::wstring wide_;
};

class format_exception : public wexception {
 public:
  explicit format_exception(const std::wstring& message) : wexception(message) {}
};

// A user-facing failure told by a resource key: the message is the key's text in the preferred
// culture, or the key itself when the resource file has no text for it.
class i18n_msg_exception : public format_exception {
 public:
  explicit i18n_msg_exception(const std::string& key);
};

class wruntime_error : public wexception {
 public:
  explicit wruntime_error(const std::string& message) : wexception(message) {}
};

}  // namespace ucl::errors
