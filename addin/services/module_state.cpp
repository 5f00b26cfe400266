/*
 * The lazily made INI reader lives here; releasing it lets the next LanguageIni call make a fresh
 * one from the library file.
 */
#include "addin/services/module_state.h"

namespace addin {

module_state::module_state(std::filesystem::path library_file) : library_file_(std::move(library_file)) {}

module_state::~module_state() = default;

clsIniFile& module_state::LanguageIni() {
  if (!language_ini_) language_ini_ = std::make_unique<clsIniFile>(library_file_);
  return *language_ini_;
}

void module_state::release_language_ini() noexcept { language_ini_.reset(); }

}  // namespace addin
