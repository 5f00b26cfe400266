#pragma once
// Small helpers the host's tests share.
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "platform/com/com_error.h"

namespace host::testing {

// The HRESULT a call fails with, S_OK when it does not fail; `description` receives the text.
inline platform::HRESULT error_of(const std::function<void()>& call, std::wstring* description = nullptr) {
  try {
    call();
  } catch (const platform::_com_error& e) {
    if (description) *description = e.Description().value_or(L"");
    return e.Error();
  }
  return platform::S_OK;
}

inline std::string content_of(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void write_file(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

}  // namespace host::testing
