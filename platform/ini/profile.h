#pragma once
// The profile (INI file) functions, with the behaviour of their Windows namesakes that callers rely
// on. A file is text in the ANSI code page (platform/text) with lines ended by CR LF (LF or CR alone
// read as line ends too); it holds sections ("[name]") of entries ("name=value"), and lines
// beginning with ";" are comments.
//
// Reading: section and entry names compare without regard to case; blanks around names and values
// are dropped; one pair of quotes (" or ') around a whole value is removed; a missing file,
// section or entry gives the default, whose trailing blanks are dropped; an entry with nothing
// after "=" gives the empty text. Of two sections (or two entries in a section) with the same
// name the first counts.
//
// Writing creates the file and the section when they are missing and leaves every other line of
// the file as it was. There is no cache: every call reads or writes the file itself.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ini {

// GetPrivateProfileString: the value cut to `buffer_size` - 1 characters, as a caller's buffer of
// that size cuts it (a buffer of 0 gives the empty text).
std::wstring get_private_profile_string(std::wstring_view section, std::wstring_view key,
                                        std::wstring_view default_value, std::size_t buffer_size,
                                        const std::filesystem::path& file);

// GetPrivateProfileInt: the value's leading decimal digits (after an optional sign) as a number;
// a negative value gives 0, a value without digits 0, a missing entry `default_value`. Larger
// values wrap as the 32-bit unsigned result does.
std::uint32_t get_private_profile_int(std::wstring_view section, std::wstring_view key, std::int32_t default_value,
                                      const std::filesystem::path& file);

// GetPrivateProfileSection: the section's entry lines as they stand in the file (trimmed of the
// blanks around them), comments and empty lines left out; nothing for a missing section or file.
std::vector<std::wstring> get_private_profile_section(std::wstring_view section, const std::filesystem::path& file);
// GetPrivateProfileSectionNames: the names of the sections in file order, each once.
std::vector<std::wstring> get_private_profile_section_names(const std::filesystem::path& file);
// GetPrivateProfileString without an entry name: the entry names of the section in file order.
std::vector<std::wstring> get_private_profile_keys(std::wstring_view section, const std::filesystem::path& file);

// WritePrivateProfileString: sets the entry (replacing its line, or adding one after the section's
// last entry); without a value it removes the entry, without an entry name the whole section.
// False when the file cannot be written (its folder is missing, for example).
bool write_private_profile_string(std::wstring_view section, std::optional<std::wstring_view> key,
                                  std::optional<std::wstring_view> value, const std::filesystem::path& file);

// WritePrivateProfileSection: replaces the section's lines by `entries` ("name=value" each), adding
// the section when it is missing; an empty list leaves the section empty.
bool write_private_profile_section(std::wstring_view section, const std::vector<std::wstring>& entries,
                                   const std::filesystem::path& file);

// The Windows directory, where WIN.INI lies: the folder QM_WINDOWS_DIR names, else
// ~/.quillmark/windows. The profile functions without a file (GetProfileString and its kin) are
// the functions above on windows_directory() / "WIN.INI".
std::filesystem::path windows_directory();
std::filesystem::path win_ini_file();

}  // namespace platform::ini
