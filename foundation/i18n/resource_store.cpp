/*
 * Holds the process-wide resource texts: culture preferences, one entry per lower-cased id, and a
 * three-state load flag. find triggers load. load reads the whole file into memory and parses it
 * with read_resources, which calls back store for each string and add_fallback_culture for each
 * choose element. A read or parse failure sets the failed state and logs once. After that, find
 * answers nothing until reset or set_file puts the state back to unloaded.
 */
#include "foundation/i18n/resource_store.h"

#include <sstream>
#include <utility>

#include "foundation/i18n/culture.h"
#include "foundation/i18n/resource_reader.h"
#include "foundation/logs/logs.h"
#include "platform/file/file.h"
#include "platform/system/system_message.h"
#include "platform/text/text.h"

namespace ucl::i18n {
namespace {

void log_load_failure(const std::filesystem::path& file, const std::string& reason) {
  if (auto line = ucl::logs::app_log().line())
    line << "Cannot read the resource file " << file.string() << ": " << reason
         << " Texts fall back to their defaults.";
}

}  // namespace

resource_entry::resource_entry(std::string_view id, std::string_view culture, std::wstring text)
    : id(platform::text::fold_case(id)), culture(normalize_culture(culture)), text(std::move(text)) {}

resource_store& resource_store::instance() {
  static resource_store store;
  return store;
}

void resource_store::reset() {
  cultures_.clear();
  entries_.clear();
  state_ = load_state::unloaded;
}

void resource_store::set_file(std::filesystem::path file) {
  file_ = std::move(file);
  state_ = load_state::unloaded;
}

void resource_store::prefer_culture(std::string_view culture) { cultures_.put_first(normalize_culture(culture)); }

void resource_store::add_fallback_culture(std::string_view culture) { cultures_.append(normalize_culture(culture)); }

void resource_store::store(resource_entry entry) {
  auto found = entries_.find(entry.id);
  if (found == entries_.end()) {
    // The id is copied before the entry is moved into the map, because the move empties entry.id
    // and the order in which arguments are evaluated is unspecified.
    std::string id = entry.id;
    entries_.emplace(std::move(id), std::move(entry));
  } else if (cultures_.is_better(entry.culture, found->second.culture)) {
    found->second = std::move(entry);
  }
}

void resource_store::load() {
  // An empty path leaves the state unloaded, so find returns nothing and nothing is logged.
  if (state_ != load_state::unloaded || file_.empty()) return;
  std::string content;
  if (const platform::win32_error code = platform::file::read_file(file_, content)) {
    state_ = load_state::failed;
    log_load_failure(file_, platform::system_reason(code, "cannot be read") + ".");
    return;
  }
  std::istringstream in(std::move(content));
  try {
    read_resources(in, *this);
    state_ = load_state::loaded;
  } catch (const std::exception& error) {
    // Texts stored before the failure stay, but are not served: a half-read file is not trusted.
    state_ = load_state::failed;
    log_load_failure(file_, std::string(error.what()) + ".");
  }
}

std::optional<std::wstring> resource_store::find(std::string_view key) {
  load();
  if (state_ != load_state::loaded) return std::nullopt;
  // The key is folded as resource_entry folded the ids, so "Title" finds "title".
  auto found = entries_.find(platform::text::fold_case(key));
  if (found == entries_.end()) return std::nullopt;
  return found->second.text;
}

}  // namespace ucl::i18n
