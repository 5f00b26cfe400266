#pragma once
// clsIniFile: one INI file (or WIN.INI) and a current section, read and written through the
// profile functions. The add-in reads its configuration and its language texts through one object
// of it (module_state::LanguageIni), always in three steps: FileName, SectionName, GetString.
//
// The members that work on entries need a section: until a non-blank SectionName is set (the
// "registered" state), they show the box "IniFile Logic Error" and give an empty result.
// Paths may be written with "\" or "/"; both separate folders.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace addin {

// One "name=value" entry of a section, as GetSectEntriesEx hands them out.
struct ini_entry {
  std::wstring name;
  std::wstring value;
  bool operator==(const ini_entry&) const = default;
};

class clsIniFile {
 public:
  // The default file is the library's name in proper case with ".ini", in the library's folder
  // ("Qmesprit.ini" beside libQMEsprit.so); the section is "General", not yet registered.
  explicit clsIniFile(const std::filesystem::path& library_file);

  // --- Properties -------------------------------------------------------------------------------
  const std::wstring& PrivPath() const { return priv_path_; }
  bool UseWinINI() const { return use_win_ini_; }
  // On: the file is WIN.INI in the Windows directory; off: the last assigned file again.
  void UseWinINI(bool bChoice);
  const std::wstring& FullPath() const { return full_path_; }
  void FullPath(const std::wstring& NewPath) { assign_file(NewPath); }
  const std::wstring& SectionName() const { return section_; }
  // A non-blank section registers the object, a blank one unregisters it.
  void SectionName(const std::wstring& SetSection);
  const std::wstring& FilePath() const { return file_path_; }
  const std::wstring& FileExt() const { return file_ext_; }
  // The file's name before its first dot; assigning takes a whole path, as FullPath does.
  const std::wstring& FileName() const { return file_name_; }
  void FileName(const std::wstring& newFileName) { assign_file(newFileName); }

  // --- Path parts (no section needed) -------------------------------------------------------------
  // RetChoice 1: the file name before its first dot, 2: after it; anything else, or a name without
  // a dot, the whole name. An empty PathIn means FullPath.
  std::wstring ExtractName(const std::wstring& PathIn, long RetChoice) const;
  // The folder without a trailing separator; a bare name gives the current folder.
  std::wstring ExtractPath(const std::wstring& PathIn) const;
  // Whether an ordinary file matches the name ("*" and "?" are wildcards; a name without a dot
  // also matches with any extension). A failing search shows its error and gives false.
  bool Exists(const std::wstring& filname) const;

  // --- Entries of the current section -------------------------------------------------------------
  // At most 254 characters; a missing file or entry gives DefaultStr, an empty entry "".
  std::wstring GetString(const std::wstring& EntryName, const std::wstring& DefaultStr);
  // A value outside -32768..32767 fails with the overflow error.
  std::int16_t GetInt(const std::wstring& EntryName, std::int16_t DefaultInt);
  // True for YES, Y, TRUE, T, ON, 1 and -1 (any case, blanks ignored); DefaultInt for a missing entry.
  bool GetTF(const std::wstring& EntryName, std::int16_t DefaultInt);
  // Non-zero when written.
  std::int16_t PutString(const std::wstring& EntryName, const std::wstring& StrValue);
  std::int16_t PutInt(const std::wstring& EntryName, std::int16_t IntValue);
  // Writes "True" or "False".
  bool PutTF(const std::wstring& EntryName, std::int16_t IntValue);
  // Leaves "EntryName=" behind.
  void DeleteStrEntry(const std::wstring& EntryName);
  // Removes the entry (in WIN.INI mode writes "0").
  void DeleteNumEntry(const std::wstring& EntryName);
  // Empties the section, then forgets it (SectionName "" and unregistered).
  void DeleteSection();
  // "name=value" NUL ... NUL: the section's entries, each closed by NUL, then one more NUL.
  std::wstring GetSectEntries();
  std::int16_t GetSectEntriesEx(std::vector<ini_entry>& DataArry);
  // Replaces the section's entries by the NUL-separated list (closed by one more NUL).
  bool SetSectEntries(const std::wstring& Section);
  std::int16_t SetSectEntriesEx(const std::vector<ini_entry>& DataArry);
  // The file's section names, each closed by NUL, then one more NUL (read from the file itself).
  std::wstring GetSections();
  std::int16_t GetSectionsEx(std::vector<std::wstring>& DataArry);
  // Whether the file has a section of that name (case ignored).
  bool SectExist(const std::wstring& SectionName);
  // The profile functions keep no cache here: nothing to flush.
  void FlushCache() {}

  // --- One entry anywhere, without the object's file and section ----------------------------------
  // The value of the entry: with ReadNumber its number as decimal text (DefaultInt when missing),
  // else its text (DefaultStr when missing). ReturnStr is not changed, as the caller's copy never was.
  std::wstring IniRead(const std::wstring& SectionName, const std::wstring& EntryName, std::int16_t DefaultInt,
                       const std::wstring& DefaultStr, std::wstring ReturnStr, bool ReadNumber,
                       const std::wstring& FullPath) const;
  void IniWrite(const std::wstring& SectionName, const std::wstring& EntryName, const std::wstring& NewVal,
                const std::wstring& FullPath) const;

 private:
  void assign_file(const std::wstring& path);
  // False, after the "not registered" box, while no section is set.
  bool registered_or_complain() const;
  std::filesystem::path file() const;

  std::wstring full_path_;
  std::wstring priv_path_;
  std::wstring file_path_;
  std::wstring file_name_;
  std::wstring file_ext_;
  std::wstring section_;
  bool registered_ = false;
  bool use_win_ini_ = false;
};

}  // namespace addin
