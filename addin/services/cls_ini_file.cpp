/*
 * Implements clsIniFile over the platform's profile functions. Each entry call first checks that a
 * section is registered, then reads or writes that section in the file that file() derives from
 * full_path_. assign_file is the one place a file is taken on: it splits the path into its parts
 * and keeps it in priv_path_, so UseWinINI can switch to WIN.INI and back. The list calls pack
 * entries and section names as NUL-separated text, and the Ex variants unpack it with nul_list.
 * IniRead and IniWrite bypass the current file and section entirely.
 */
#include "addin/services/cls_ini_file.h"

#include <algorithm>
#include <array>
#include <optional>
#include <system_error>

#include "addin/services/file_search.h"
#include "addin/services/messages.h"
#include "addin/services/path_parts.h"
#include "addin/services/run_time_errors.h"
#include "addin/services/section_headers.h"
#include "platform/file/path_text.h"
#include "platform/ini/profile.h"
#include "platform/text/text.h"

namespace addin {
namespace {

namespace ini = platform::ini;
namespace window = platform::window;

// Texts read through a caller's buffer of 255 characters, as the class's callers pass them.
constexpr std::size_t string_buffer = 255;
// The buffer of GetSectEntries: the entries are cut to leave room for the closing NULs.
constexpr std::size_t section_buffer = 4096;

// The pieces of a NUL-separated list, up to the first empty piece (the list's end).
std::vector<std::wstring> nul_list(std::wstring_view list) {
  std::vector<std::wstring> pieces;
  // Each piece ends at the next NUL, and a last piece with no NUL runs to the end of the view, so
  // "a\0b\0\0c" gives "a" and "b" and never reaches "c".
  while (!list.empty() && list.front() != L'\0') {
    const auto end = list.find(L'\0');
    pieces.emplace_back(list.substr(0, end));
    list = end == std::wstring_view::npos ? std::wstring_view() : list.substr(end + 1);
  }
  return pieces;
}

std::filesystem::path library_folder(const std::filesystem::path& library_file) {
  std::error_code error;
  const auto folder = std::filesystem::canonical(library_file.parent_path(), error);
  // A parent that cannot be resolved gives the empty path, and the constructor then builds the
  // bare file name without a folder.
  return error ? std::filesystem::path() : folder;
}

// The library's name as the platform names its file: "libQMEsprit.so" is the library QMEsprit.
std::wstring library_name(const std::filesystem::path& library_file) {
  // The stem has already lost the extension before "lib" is taken off the front.
  std::wstring name = platform::file::path_to_text(library_file.stem());
  if (name.starts_with(L"lib")) name.erase(0, 3);
  return name;
}

// Run-time error numbers of a failed file search, as its message shows them.
long search_error_number(const std::error_code& error) { return error == std::errc::permission_denied ? 70 : 52; }

}  // namespace

clsIniFile::clsIniFile(const std::filesystem::path& library_file) {
  const std::wstring name = library_name(library_file);
  // A blank library name leaves every path and the section empty, so the object stays unregistered
  // until a file and a section are assigned.
  if (platform::text::trim_spaces(name).empty()) return;
  std::wstring folder = platform::file::path_to_text(library_folder(library_file));
  // A separator is added only when missing, so "/opt/qm" and "/opt/qm/" both give
  // "/opt/qm/Qmesprit.ini" for the library QMEsprit.
  if (!folder.empty() && folder.back() != L'/') folder += L'/';
  // assign_file runs while section_ is still empty, so registered_ comes out false, and setting
  // the section afterwards does not change that.
  assign_file(folder + path_parts::proper_case(name) + L".ini");
  section_ = L"General";  // named, but not registered until a section is assigned
}

// --- Properties ---------------------------------------------------------------------------------

void clsIniFile::assign_file(const std::wstring& path) {
  // priv_path_ keeps the last assigned path, which UseWinINI(false) restores; the parts below are
  // split from the same text.
  priv_path_ = full_path_ = path;
  file_path_ = ExtractPath(path);
  file_name_ = ExtractName(path, 1);
  file_ext_ = ExtractName(path, 2);
  // Assigning a file keeps the current section and re-derives the registered state from it, and it
  // always leaves WIN.INI mode.
  registered_ = !platform::text::trim_spaces(section_).empty();
  use_win_ini_ = false;
}

void clsIniFile::UseWinINI(bool bChoice) {
  // Switching to the mode already set does nothing, so turning it off twice does not reassign the
  // file.
  if (bChoice == use_win_ini_) return;
  if (!bChoice) {
    // Turning the mode off reassigns the kept private path, which also recomputes registered_ from
    // the current section.
    assign_file(priv_path_);
    return;
  }
  // Turning the mode on changes only the working path and its parts; priv_path_ stays untouched
  // for the way back.
  full_path_ = platform::file::path_to_text(ini::win_ini_file());
  file_path_ = ExtractPath(full_path_);
  file_name_ = ExtractName(full_path_, 1);
  file_ext_ = ExtractName(full_path_, 2);
  use_win_ini_ = true;
}

void clsIniFile::SectionName(const std::wstring& SetSection) {
  section_ = SetSection;
  // A section of blanks only is stored as given but leaves the object unregistered.
  registered_ = !platform::text::trim_spaces(SetSection).empty();
}

// Every profile call converts the current text path afresh, so a change of FullPath or of the
// WIN.INI mode takes effect on the next call.
std::filesystem::path clsIniFile::file() const { return platform::file::text_to_path(full_path_); }

bool clsIniFile::registered_or_complain() const {
  if (registered_) return true;
  window::show_message_box({.text = L"[Section] and FileName Not Registered in Private.Ini!",
                            .caption = L"IniFile Logic Error",
                            .style = window::MB_OK | window::MB_ICONINFORMATION});
  return false;
}

// --- Path parts ---------------------------------------------------------------------------------

std::wstring clsIniFile::ExtractName(const std::wstring& PathIn, long RetChoice) const {
  // For "/data/Qm.tools.ini", choice 1 gives "Qm" and choice 2 gives "tools.ini", because the
  // split is at the first dot.
  const std::wstring name = path_parts::file_name(PathIn.empty() ? full_path_ : PathIn);
  if (RetChoice == 1 || RetChoice == 2) return path_parts::name_part(name, RetChoice == 1);
  return name;
}

std::wstring clsIniFile::ExtractPath(const std::wstring& PathIn) const {
  return path_parts::folder(PathIn.empty() ? full_path_ : PathIn);
}

bool clsIniFile::Exists(const std::wstring& filname) const {
  std::wstring pattern = filname;
  // The dot test covers the whole pattern, so a dot in a folder name also keeps ".*" from being
  // added.
  if (pattern.find(L'.') == std::wstring::npos) pattern += L".*";
  // Backslashes become "/" so that the path splits into folder and name on a platform whose
  // separator is "/".
  std::replace(pattern.begin(), pattern.end(), L'\\', L'/');
  std::error_code error;
  const bool found = file_search::any_file_matches(platform::file::text_to_path(pattern), error);
  // The box shows the error text, then 70 for a denied folder or 52 otherwise; found is false in
  // that case.
  if (error)
    show_message(std::wstring(addin_title) + L" " + platform::text::utf8_to_wide(error.message()) + L" " +
                 std::to_wstring(search_error_number(error)));
  return found;
}

// --- Entries --------------------------------------------------------------------------------------

std::wstring clsIniFile::GetString(const std::wstring& EntryName, const std::wstring& DefaultStr) {
  if (!registered_or_complain()) return {};
  return ini::get_private_profile_string(section_, EntryName, DefaultStr, string_buffer, file());
}

std::int16_t clsIniFile::GetInt(const std::wstring& EntryName, std::int16_t DefaultInt) {
  if (!registered_or_complain()) return 0;
  // The value is taken as a 32-bit number before the range test, so a stored 40000 raises the
  // overflow error rather than wrapping to a negative short.
  const auto value = static_cast<std::int32_t>(ini::get_private_profile_int(section_, EntryName, DefaultInt, file()));
  if (value < -32768 || value > 32767) raise_error(platform::run_time_error::overflow);
  return static_cast<std::int16_t>(value);
}

bool clsIniFile::GetTF(const std::wstring& EntryName, std::int16_t DefaultInt) {
  static constexpr std::array<std::wstring_view, 7> true_words{L"YES", L"Y", L"TRUE", L"T", L"ON", L"1", L"-1"};
  // The default goes in as the word "True" or "False", so a missing entry passes the same word
  // test: DefaultInt 5 gives "True", which is in the list, hence true. Without a section,
  // GetString gives "" and the result is false.
  const std::wstring upper = platform::text::to_upper(GetString(EntryName, DefaultInt != 0 ? L"True" : L"False"));
  // Trimming after the upper-case step lets " on " match "ON".
  const std::wstring_view value = platform::text::trim_spaces(upper);
  return std::find(true_words.begin(), true_words.end(), value) != true_words.end();
}

std::int16_t clsIniFile::PutString(const std::wstring& EntryName, const std::wstring& StrValue) {
  if (!registered_or_complain()) return 0;
  return ini::write_private_profile_string(section_, std::wstring_view(EntryName), std::wstring_view(StrValue), file())
             ? 1
             : 0;
}

std::int16_t clsIniFile::PutInt(const std::wstring& EntryName, std::int16_t IntValue) {
  // The number goes in as plain decimal, so -5 is written as "-5".
  return PutString(EntryName, std::to_wstring(IntValue));
}

bool clsIniFile::PutTF(const std::wstring& EntryName, std::int16_t IntValue) {
  return PutString(EntryName, IntValue != 0 ? L"True" : L"False") != 0;
}

void clsIniFile::DeleteStrEntry(const std::wstring& EntryName) { PutString(EntryName, L""); }

void clsIniFile::DeleteNumEntry(const std::wstring& EntryName) {
  if (!registered_or_complain()) return;
  // WIN.INI's own call writes "0" where the private one removes the entry.
  const std::optional<std::wstring_view> value = use_win_ini_ ? std::optional<std::wstring_view>(L"0") : std::nullopt;
  ini::write_private_profile_string(section_, std::wstring_view(EntryName), value, file());
}

void clsIniFile::DeleteSection() {
  if (!registered_or_complain()) return;
  // An empty entry list empties the section. The name is then dropped, so the next entry call
  // shows the not-registered box until SectionName is set again.
  ini::write_private_profile_section(section_, {}, file());
  section_.clear();
  registered_ = false;
}

std::wstring clsIniFile::GetSectEntries() {
  if (!registered_or_complain()) return {};
  std::wstring entries;
  // Each entry is closed by NUL: "a=1" and "b=2" give "a=1\0b=2\0", then the final NUL below.
  for (const auto& entry : ini::get_private_profile_section(section_, file())) entries += entry + L'\0';
  if (entries.size() > section_buffer - 2) entries.resize(section_buffer - 2);  // a full buffer keeps two NULs
  // An empty section comes out as a single NUL.
  return entries + L'\0';
}

std::int16_t clsIniFile::GetSectEntriesEx(std::vector<ini_entry>& DataArry) {
  if (!registered_or_complain()) return 0;
  // GetSectEntries repeats the registration check, which passes here.
  const std::wstring entries = GetSectEntries();
  // A lone NUL is the empty section; DataArry is then left as it was.
  if (entries.size() == 1) return 0;
  std::vector<ini_entry> found;
  for (const auto& entry : nul_list(entries)) {
    const auto equals = entry.find(L'=');
    // A line without "=" keeps its whole text as the value and gets an empty name.
    if (equals == std::wstring::npos) found.push_back({L"", entry});
    else found.push_back({entry.substr(0, equals), entry.substr(equals + 1)});
  }
  if (found.empty()) return 0;
  // DataArry is replaced only when at least one entry was read.
  DataArry = std::move(found);
  return static_cast<std::int16_t>(DataArry.size());
}

bool clsIniFile::SetSectEntries(const std::wstring& Section) {
  if (!registered_or_complain()) return false;
  // nul_list stops at the first empty piece, so entries after a double NUL are not written.
  return ini::write_private_profile_section(section_, nul_list(Section), file());
}

std::int16_t clsIniFile::SetSectEntriesEx(const std::vector<ini_entry>& DataArry) {
  if (!registered_or_complain()) return 0;
  std::wstring list;
  for (const auto& entry : DataArry) list += entry.name + L"=" + entry.value + L'\0';
  // Each entry becomes "name=value" plus NUL, and the list ends with one more NUL. An empty
  // DataArry gives an empty list, which goes to the same write DeleteSection uses to empty the
  // section.
  return SetSectEntries(list + L'\0') ? 1 : 0;
}

// --- Sections ---------------------------------------------------------------------------------------

std::wstring clsIniFile::GetSections() {
  if (!registered_or_complain()) return {};
  std::wstring names;
  for (const auto& name : read_section_headers(file())) names += name + L'\0';
  // A file without sections gives two NULs, so the empty text is left to mean the unregistered
  // case.
  return names.empty() ? std::wstring(2, L'\0') : names + L'\0';
}

std::int16_t clsIniFile::GetSectionsEx(std::vector<std::wstring>& DataArry) {
  const std::wstring names = GetSections();
  // Only the unregistered case gives the empty text. Both that and a file without sections give 0
  // and leave DataArry as it was.
  if (names.empty()) return 0;
  std::vector<std::wstring> found = nul_list(names);
  if (found.empty()) return 0;
  DataArry = std::move(found);
  return static_cast<std::int16_t>(DataArry.size());
}

bool clsIniFile::SectExist(const std::wstring& SectionName) {
  const std::wstring names = GetSections();
  // Without a section, GetSections has already shown the box, and the answer is false.
  if (names.empty()) return false;
  // The NUL put in front brackets every name with NULs, as in "\0GENERAL\0TOOLS\0\0". Looking for
  // "\0TOOL\0" therefore matches whole names only and never the start of TOOLS.
  const std::wstring all = L'\0' + platform::text::to_upper(names);
  return all.find(L'\0' + platform::text::to_upper(SectionName) + L'\0') != std::wstring::npos;
}

// --- One entry anywhere -------------------------------------------------------------------------------

std::wstring clsIniFile::IniRead(const std::wstring& SectionName, const std::wstring& EntryName,
                                 std::int16_t DefaultInt, const std::wstring& DefaultStr, std::wstring, bool ReadNumber,
                                 const std::wstring& FullPath) const {
  // The object's file is bypassed: WIN.INI when that mode is on, else the path passed in. No
  // section needs to be registered.
  const std::filesystem::path file = use_win_ini_ ? ini::win_ini_file() : platform::file::text_to_path(FullPath);
  if (ReadNumber)
    return std::to_wstring(
        static_cast<std::int32_t>(ini::get_private_profile_int(SectionName, EntryName, DefaultInt, file)));
  return ini::get_private_profile_string(SectionName, EntryName, DefaultStr, string_buffer, file);
}

void clsIniFile::IniWrite(const std::wstring& SectionName, const std::wstring& EntryName, const std::wstring& NewVal,
                          const std::wstring& FullPath) const {
  // Same choice of file as IniRead, with no registration check.
  const std::filesystem::path file = use_win_ini_ ? ini::win_ini_file() : platform::file::text_to_path(FullPath);
  ini::write_private_profile_string(SectionName, std::wstring_view(EntryName), std::wstring_view(NewVal), file);
}

}  // namespace addin
