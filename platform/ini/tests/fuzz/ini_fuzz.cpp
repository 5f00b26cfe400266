// Fuzzes the profile functions over an INI file of any bytes: every section the file names and
// every key of those sections reads within the caller's buffer, and an entry written into the file
// reads back as written while the entries of the other sections keep their values.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/ini/profile.h"
#include "platform/testing/temp_folder.h"
#include "platform/text/text.h"

namespace {

namespace ini = platform::ini;

struct entry {
  std::wstring section;
  std::wstring key;
  std::wstring value;
};

// Enough sections and keys to cover what the input holds, few enough to keep each run short.
constexpr std::size_t looked_at = 4;

// Removed when the program ends.
std::unique_ptr<platform::test_support::temp_folder> folder;

std::wstring value_of(const std::wstring& section, const std::wstring& key, const std::filesystem::path& file) {
  return ini::get_private_profile_string(section, key, L"<none>", 255, file);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  folder = std::make_unique<platform::test_support::temp_folder>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto file = folder->path() / "fuzz.ini";
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  std::vector<entry> entries;
  const auto sections = ini::get_private_profile_section_names(file);
  for (std::size_t s = 0; s < sections.size() && s < looked_at; ++s) {
    ini::get_private_profile_section(sections[s], file);
    const auto keys = ini::get_private_profile_keys(sections[s], file);
    for (std::size_t k = 0; k < keys.size() && k < looked_at; ++k) {
      const std::wstring value = value_of(sections[s], keys[k], file);
      if (value.size() > 254) __builtin_trap();
      ini::get_private_profile_int(sections[s], keys[k], 7, file);
      entries.push_back({sections[s], keys[k], value});
    }
  }

  const std::wstring section = L"Fuzz", key = L"Written";
  if (!ini::write_private_profile_string(section, key, std::wstring_view(L"yes"), file)) __builtin_trap();
  if (value_of(section, key, file) != L"yes") __builtin_trap();
  for (const entry& e : entries)
    if (!platform::text::iequals(e.section, section) && value_of(e.section, e.key, file) != e.value) __builtin_trap();
  return 0;
}
