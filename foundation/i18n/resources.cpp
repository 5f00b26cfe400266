/*
 * A thin layer of free functions over the process-wide resource_store. The setters forward to it,
 * and each resource_string overload asks the store first and only then builds its default from a
 * wide, narrow or null text.
 */
#include "foundation/i18n/resources.h"

#include <filesystem>
#include <optional>

#include "foundation/i18n/latin1.h"
#include "platform/file/setting_path.h"
#include "platform/process/process.h"

namespace ucl::i18n {
namespace {

resource_store& store() { return resource_store::instance(); }

std::filesystem::path complete_resource_path(const std::string& name) {
  // An empty name stays an empty path, which load treats as no file.
  if (name.empty()) return {};
  const std::filesystem::path path = platform::file::path_from_setting(name);
  // A relative name resolves against the program's folder, not the working directory, so
  // "texts.xml" becomes the program folder's texts.xml.
  return path.is_absolute() ? path : platform::process::program_folder() / path;
}

// The default is widened only when the key has no text.
std::wstring text_or_narrow_default(std::string_view key, std::string_view default_text) {
  if (std::optional<std::wstring> text = store().find(key)) return *std::move(text);
  return widen_latin1(default_text);
}

}  // namespace

void reset_resources() { store().reset(); }

void set_resource_file(const std::string& name) { store().set_file(complete_resource_path(name)); }

void set_resource_culture(const std::string& culture) { store().prefer_culture(culture); }

std::wstring resource_string(std::string_view key, const wchar_t* default_text) {
  if (std::optional<std::wstring> text = store().find(key)) return *std::move(text);
  // A null default gives an empty text instead of building a wstring from a null pointer.
  return default_text ? std::wstring(default_text) : std::wstring();
}

std::wstring resource_string(std::string_view key, std::nullptr_t) {
  // Without the cast, the call would choose this overload again and recurse.
  return resource_string(key, static_cast<const wchar_t*>(nullptr));
}

std::wstring resource_string(std::string_view key, const std::string& default_text) {
  return text_or_narrow_default(key, default_text);
}

std::wstring resource_string(std::string_view key, const char* default_text) {
  return text_or_narrow_default(key, default_text ? std::string_view(default_text) : std::string_view());
}

}  // namespace ucl::i18n
