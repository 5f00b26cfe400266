// The INI class: its path parts, the registered state, reading and writing entries and sections,
// WIN.INI mode and the file search, on files written byte for byte (CR LF, Windows-1252).
#include "addin/services/cls_ini_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "addin/services/run_time_errors.h"
#include "platform/file/path_text.h"
#include "platform/testing/folder_names.h"
#include "platform/testing/temp_folder.h"
#include "platform/window/message_box.h"

namespace addin {
namespace {

namespace window = platform::window;

class IniFileTest : public ::testing::Test {
 protected:
  IniFileTest() : ini_(folder_ / "libQMEsprit.so") {}

  std::filesystem::path write(const std::string& name, const std::string& bytes) {
    const auto file = folder_ / name;
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }
  std::string read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // The object on a file, section "Default".
  void open(const std::filesystem::path& file, const std::wstring& section = L"Default") {
    // Setting the file first and the section second leaves the object registered, so reads and
    // writes after open run without the logic-error box that an unregistered object shows.
    ini_.FileName(platform::file::path_to_text(file));
    ini_.SectionName(section);
  }
  // Counts only boxes matching the exact caption, text and style of the not-registered error, so
  // other boxes the sink records never change the count.
  std::size_t logic_errors() const {
    std::size_t count = 0;
    for (const auto& box : boxes_.requests())
      if (box.caption == L"IniFile Logic Error" &&
          box.text == L"[Section] and FileName Not Registered in Private.Ini!" &&
          box.style == (window::MB_OK | window::MB_ICONINFORMATION))
        ++count;
    return count;
  }

  // Declared before ini_, so it is constructed first and the constructor can build ini_'s library
  // path from it.
  platform::test_support::temp_folder folder_;
  window::recording_sink boxes_;
  // Declared before ini_, so boxes_ is the message sink while ini_ is built and until after ini_
  // is destroyed.
  window::scoped_message_sink boxes_scope_{boxes_};
  clsIniFile ini_;
};

// Each row assigns FullPath and checks the parts: the name is split at its first dot, so
// "tools.main.cfg" gives name "tools" and extension "main.cfg". "C:\a.ini" gives folder "C:"
// without a trailing separator.
TEST_F(IniFileTest, AssignedPathsSplitIntoTheirParts) {
  struct row {
    std::wstring path;
    std::wstring name, ext, folder;
  };
  // Paths with no folder, the drive-relative "C:tools.ini" included, report the current working
  // folder as FilePath.
  const std::wstring here = platform::file::path_to_text(std::filesystem::current_path());
  const row rows[] = {
      {L"C:\\Data\\tools.main.cfg", L"tools", L"main.cfg", L"C:\\Data"},
      {L"/srv/qm/QMEsprit.cfg", L"QMEsprit", L"cfg", L"/srv/qm"},
      {L"C:\\a.ini", L"a", L"ini", L"C:"},
      {L"tools.cfg", L"tools", L"cfg", here},
      {L"C:tools.ini", L"tools", L"ini", here},
      {L"/srv/qm/tools", L"tools", L"tools", L"/srv/qm"},  // without a dot both parts are the whole name
  };
  for (const auto& r : rows) {
    // Widens by copying each character, which is enough to show these ASCII paths in the failure
    // output.
    SCOPED_TRACE(std::string(r.path.begin(), r.path.end()));
    ini_.FullPath(r.path);
    EXPECT_EQ(ini_.FullPath(), r.path);
    EXPECT_EQ(ini_.PrivPath(), r.path);
    EXPECT_EQ(ini_.FileName(), r.name);
    EXPECT_EQ(ini_.FileExt(), r.ext);
    EXPECT_EQ(ini_.FilePath(), r.folder);
  }
  // The second argument picks the part: 2 gives the name without extension, 3 the name with it.
  // The empty path at 83 falls back to FullPath, still "/srv/qm/tools" from the last row, so mode
  // 1 yields "tools".
  EXPECT_EQ(ini_.ExtractName(L"C:\\Data\\tools", 2), L"tools");
  EXPECT_EQ(ini_.ExtractName(L"C:\\Data\\tools.main.cfg", 3), L"tools.main.cfg");
  EXPECT_EQ(ini_.ExtractName(L"", 1), L"tools") << "an empty path means FullPath";
}

// A new object points at Qmesprit.ini in the library's canonical folder with section "General",
// but it is not registered. Each access shows the logic-error box once and yields an empty result
// until a section is assigned.
TEST_F(IniFileTest, ANewObjectNeedsItsSectionBeforeItReads) {
  const auto canonical = std::filesystem::canonical(folder_.path());
  EXPECT_EQ(ini_.FullPath(), platform::file::path_to_text(canonical / "Qmesprit.ini"))
      << "the library's name in proper case";
  EXPECT_EQ(ini_.SectionName(), L"General");
  write("Qmesprit.ini", "[General]\r\nKey=value\r\n[Default]\r\nKey=other\r\n");

  // Unregistered, GetString returns an empty string, not the fallback.
  EXPECT_EQ(ini_.GetString(L"Key", L"fallback"), L"");
  EXPECT_EQ(logic_errors(), 1u);
  // GetTF's fallback of 1 is not used: the empty text from GetString gives false, with exactly one
  // more box.
  EXPECT_EQ(ini_.GetTF(L"Key", 1), false);
  EXPECT_EQ(logic_errors(), 2u) << "a member built on GetString shows the box once";
  std::vector<std::wstring> names{L"untouched"};
  // On the logic error GetSectionsEx returns 0 and leaves the vector as it was.
  EXPECT_EQ(ini_.GetSectionsEx(names), 0);
  EXPECT_EQ(names, std::vector<std::wstring>{L"untouched"});
  EXPECT_EQ(logic_errors(), 3u);

  // Assigning a section registers the object, so this read finds the Default value and shows no
  // box.
  ini_.SectionName(L"Default");
  EXPECT_EQ(ini_.GetString(L"Key", L"fallback"), L"other");
  ini_.SectionName(L"   ");
  // This refused write raises the fourth box counted at 110.
  EXPECT_EQ(ini_.PutString(L"Key", L"x"), 0) << "a blank section unregisters";
  // Assigning a file while a section is set registers as well.
  ini_.SectionName(L"General");
  // Passing the object's own FullPath back through FileName registers it with the section already
  // set, so this read shows no box.
  ini_.FileName(ini_.FullPath());
  EXPECT_EQ(ini_.GetString(L"Key", L""), L"value");
  EXPECT_EQ(logic_errors(), 4u);
}

// A value keeps its inner blanks but loses its outer ones, and the fallback loses them too. A
// value in quotes loses the quotes and keeps its blanks. A value is cut to 254 characters (300 'x'
// are written), bytes FC DF read as Windows-1252 give ü and ß, and key names ignore case.
TEST_F(IniFileTest, GetStringFollowsTheProfileRules) {
  // clang-format off
  open(write("QMEsprit.cfg", "[Default]\r\n"
                             "Empty=\r\n"
                             "Blanks=   spaced out   \r\n"
                             "Quoted=\" keeps its blanks \"\r\n"
                             "Long=" + std::string(300, 'x') + "\r\n"
                             "Umlaut=Gr\xFC\xDF" "e\r\n"));
  // clang-format on
  struct row {
    const wchar_t* key;
    const wchar_t* fallback;
    std::wstring expected;
  };
  const row rows[] = {
      {L"Empty", L"fallback", L""},
      {L"Missing", L"fallback", L"fallback"},
      {L"Missing", L"fallback with blanks   ", L"fallback with blanks"},
      {L"Blanks", L"", L"spaced out"},
      {L"Quoted", L"", L" keeps its blanks "},
      {L"Long", L"", std::wstring(254, L'x')},
      {L"Umlaut", L"", L"Gr\u00FC\u00DFe"},
      {L"empty", L"fallback", L""},  // names compare without regard to case
  };
  for (const auto& r : rows) EXPECT_EQ(ini_.GetString(r.key, r.fallback), r.expected) << r.key;
  // A file that does not exist yields the fallback and, unlike an unregistered object, shows no
  // box.
  open(folder_ / "missing.cfg");
  EXPECT_EQ(ini_.GetString(L"Empty", L"fallback"), L"fallback");
  EXPECT_TRUE(boxes_.requests().empty());
}

TEST_F(IniFileTest, NumbersAndFlags) {
  open(write("QMEsprit.cfg",
             "[Default]\r\nTurret=42\r\nHuge=40000\r\n"
             "Yes= yes\r\nOui=Oui\r\nMinus=-1\r\nOff=OFF\r\nT=t\r\nEmpty=\r\n"));
  // GetInt yields 16-bit values: 42 fits, while 40000 is above 32767 and raises the overflow
  // run-time error, not a clipped number.
  EXPECT_EQ(ini_.GetInt(L"Turret", 0), 42);
  EXPECT_EQ(ini_.GetInt(L"Missing", -7), -7);
  try {
    ini_.GetInt(L"Huge", 0);
    ADD_FAILURE() << "40000 does not fit 16 bits";
  } catch (const platform::_com_error& e) {
    EXPECT_EQ(e.Error(), platform::run_time_error_hresult(platform::run_time_error::overflow));
  }
  // GetTF gives true for " yes" (blank trimmed), "-1" and "t". It gives false for "Oui", "OFF", an
  // empty value and even "42". Only a missing key uses the fallback, where nonzero means true.
  struct row {
    const wchar_t* key;
    std::int16_t fallback;
    bool expected;
  };
  // clang-format off
  const row rows[] = {{L"Yes", 0, true},      {L"Oui", 1, false},    {L"Minus", 0, true}, {L"Off", 1, false},
                      {L"T", 0, true},        {L"Empty", 1, false},  {L"Missing", 1, true},
                      {L"Missing", 0, false}, {L"Turret", 1, false}};
  // clang-format on
  for (const auto& r : rows) EXPECT_EQ(ini_.GetTF(r.key, r.fallback), r.expected) << r.key;
}

// PutString, PutInt and PutTF return nonzero on success. An existing key is replaced in place and
// a new key goes after the section's last entry, before the blank line. DeleteStrEntry leaves
// "Name=" with an empty value, while DeleteNumEntry removes the whole line. The comment line and
// [Other] stay byte for byte.
TEST_F(IniFileTest, WritesChangeOnlyTheirEntries) {
  const auto file = write("QMEsprit.cfg", "; kept\r\n[Default]\r\nOld=1\r\nGone=2\r\n\r\n[Other]\r\nOld=3\r\n");
  open(file);
  EXPECT_NE(ini_.PutString(L"Name", L"value"), 0);
  EXPECT_NE(ini_.PutInt(L"Old", -12), 0);
  EXPECT_TRUE(ini_.PutTF(L"Flag", 1));
  ini_.DeleteStrEntry(L"Name");
  ini_.DeleteNumEntry(L"Gone");
  EXPECT_EQ(read(file), "; kept\r\n[Default]\r\nOld=-12\r\nName=\r\nFlag=True\r\n\r\n[Other]\r\nOld=3\r\n");

  // DeleteSection removes the entries but keeps the header line, clears SectionName and so
  // unregisters the object. The next read therefore returns "" with a box.
  ini_.DeleteSection();
  EXPECT_EQ(ini_.SectionName(), L"");
  EXPECT_EQ(read(file), "; kept\r\n[Default]\r\n\r\n[Other]\r\nOld=3\r\n");
  EXPECT_EQ(ini_.GetString(L"Old", L"x"), L"");
  EXPECT_EQ(logic_errors(), 1u) << "after DeleteSection the object is not registered";

  // A file in a folder that does not exist is not written.
  open(folder_ / "no folder" / "x.cfg");
  // PutString returns 0 and creates no folder.
  EXPECT_EQ(ini_.PutString(L"Name", L"value"), 0);
}

// Only a line that is a bracketed name counts, optionally followed by a ";" comment; blanks
// outside the brackets are dropped and blanks inside kept. "[Broken] x" and a bracketed value are
// not headers, and a line ending in bare LF still counts.
TEST_F(IniFileTest, SectionsAreReadFromTheFileItself) {
  open(write("QMEsprit.cfg",
             "[General] ; a comment after the header\r\n"
             "  [ Spaced ]  \r\n"
             "[Broken] x\r\n"
             "Key=[NotAHeader]\r\n"
             "[MSG]\n"));
  // Each name ends in a NUL and one more NUL closes the list: 7+1 + 8+1 + 3+1 + 1 = 22 characters.
  EXPECT_EQ(ini_.GetSections(), std::wstring(L"General\0 Spaced \0MSG\0\0", 22));
  std::vector<std::wstring> names;
  EXPECT_EQ(ini_.GetSectionsEx(names), 3);
  EXPECT_EQ(names, (std::vector<std::wstring>{L"General", L" Spaced ", L"MSG"}));
  // SectExist ignores case but compares the whole name, so " Spaced " is not found as "Spaced".
  EXPECT_TRUE(ini_.SectExist(L"general"));
  EXPECT_TRUE(ini_.SectExist(L"msg"));
  EXPECT_FALSE(ini_.SectExist(L"Spaced")) << "the name is compared whole, blanks included";
  EXPECT_FALSE(ini_.SectExist(L"Broken"));

  open(write("plain.cfg", "Key=value\r\n"));
  // A file without headers gives just the two closing NULs, and GetSectionsEx returns 0 without
  // touching the vector.
  EXPECT_EQ(ini_.GetSections(), std::wstring(2, L'\0'));
  names = {L"untouched"};
  EXPECT_EQ(ini_.GetSectionsEx(names), 0);
  EXPECT_EQ(names, std::vector<std::wstring>{L"untouched"});

  open(folder_ / "missing.cfg");
  // Unlike GetString, which falls back, GetSections raises the file-not-found run-time error for a
  // file it cannot open.
  try {
    ini_.GetSections();
    ADD_FAILURE() << "a file that cannot be opened is an error";
  } catch (const platform::_com_error& e) {
    EXPECT_EQ(e.Error(), platform::run_time_error_hresult(platform::run_time_error::file_not_found));
  }
}

TEST_F(IniFileTest, SectionEntriesRoundTrip) {
  const auto file = write("QMEsprit.cfg", "[Default]\r\nA=1\r\nNoEquals\r\nB = two \r\n[Empty]\r\n");
  open(file);
  // Each line of the section ends in a NUL, with trailing blanks trimmed ("B = two " becomes "B =
  // two"), plus a closing NUL: 4 + 9 + 8 + 1 = 22.
  EXPECT_EQ(ini_.GetSectEntries(), std::wstring(L"A=1\0NoEquals\0B = two\0\0", 22));
  std::vector<ini_entry> entries;
  EXPECT_EQ(ini_.GetSectEntriesEx(entries), 3);
  // The Ex form splits at the first "=": the key keeps blanks before it ("B "), the value keeps
  // blanks after it (" two"), and a line without "=" gives an empty key with the whole line as
  // value.
  EXPECT_EQ(entries, (std::vector<ini_entry>{{L"A", L"1"}, {L"", L"NoEquals"}, {L"B ", L" two"}}));

  entries = {{L"X", L"1"}, {L"Y", L"2"}};
  ini_.SectionName(L"Empty");
  // An empty section yields a single NUL, and GetSectEntriesEx returns 0 and leaves the vector
  // unchanged.
  EXPECT_EQ(ini_.GetSectEntries(), std::wstring(1, L'\0'));
  std::vector<ini_entry> untouched = entries;
  EXPECT_EQ(ini_.GetSectEntriesEx(untouched), 0);
  EXPECT_EQ(untouched, entries);
  // SetSectEntriesEx returns 1 and fills the section, and reading back gives the same pairs in
  // order.
  EXPECT_EQ(ini_.SetSectEntriesEx(entries), 1);
  std::vector<ini_entry> back;
  EXPECT_EQ(ini_.GetSectEntriesEx(back), 2);
  EXPECT_EQ(back, entries);
  // SetSectEntries takes the NUL-separated form with its closing NUL and replaces the whole
  // section, so X from the earlier write is gone.
  EXPECT_TRUE(ini_.SetSectEntries(std::wstring(L"Z=3\0\0", 5)));
  EXPECT_EQ(ini_.GetString(L"Z", L""), L"3");
  EXPECT_EQ(ini_.GetString(L"X", L"gone"), L"gone");
}

TEST_F(IniFileTest, WinIniModeUsesTheWindowsDirectory) {
  ::setenv("QM_WINDOWS_DIR", folder_.path().c_str(), 1);
  const auto file = write("QMEsprit.cfg", "[Default]\r\nKey=private\r\n");
  open(file);
  // In WIN.INI mode, FullPath and its parts name WIN.INI in that directory, while PrivPath keeps
  // the private file for the switch back.
  ini_.UseWinINI(true);
  EXPECT_TRUE(ini_.UseWinINI());
  EXPECT_EQ(ini_.FullPath(), platform::file::path_to_text(folder_ / "WIN.INI"));
  EXPECT_EQ(ini_.FileName(), L"WIN");
  EXPECT_EQ(ini_.FileExt(), L"INI");
  EXPECT_EQ(ini_.PrivPath(), platform::file::path_to_text(file));
  EXPECT_NE(ini_.PutString(L"Key", L"public"), 0);
  ini_.DeleteNumEntry(L"Key");
  EXPECT_EQ(read(folder_ / "WIN.INI"), "[Default]\r\nKey=0\r\n") << "WIN.INI's delete writes 0";

  // Switching back restores FullPath from PrivPath, and the private file kept its own value.
  ini_.UseWinINI(false);
  EXPECT_EQ(ini_.FullPath(), platform::file::path_to_text(file));
  EXPECT_EQ(ini_.GetString(L"Key", L""), L"private");

  // A new object names "General" without being registered; switching back registers it.
  clsIniFile fresh(folder_ / "libQMEsprit.so");
  write("Qmesprit.ini", "[General]\r\nKey=default file\r\n");
  fresh.UseWinINI(true);
  fresh.UseWinINI(false);
  EXPECT_EQ(fresh.FullPath(), fresh.PrivPath());
  EXPECT_EQ(fresh.GetString(L"Key", L""), L"default file");
  // Zero for the whole test: neither object showed the not-registered box.
  EXPECT_EQ(logic_errors(), 0u);
}

TEST_F(IniFileTest, TheLibrarysFolderAndTheWindowsDirectoryMayHaveAnyName) {
  // For each folder name, FullPath is built from the canonical folder, a read finds the file
  // beside the library, and a write creates WIN.INI there. The variable is reset on each pass so
  // each WIN.INI lands in its own folder.
  for (const auto& name : platform::test_support::folder_names) {
    const std::filesystem::path folder = folder_ / name.bytes;
    std::filesystem::create_directories(folder);
    // Beside the library: its own INI file, found from the library's path.
    std::ofstream(folder / "Qmesprit.ini", std::ios::binary) << "[General]\r\nKey=beside\r\n";
    clsIniFile beside(folder / "libQMEsprit.so");
    EXPECT_EQ(beside.FullPath(), platform::file::path_to_text(std::filesystem::canonical(folder) / "Qmesprit.ini"))
        << name.what;
    beside.SectionName(L"General");
    EXPECT_EQ(beside.GetString(L"Key", L""), L"beside") << name.what;

    ::setenv("QM_WINDOWS_DIR", folder.c_str(), 1);
    beside.UseWinINI(true);
    EXPECT_EQ(beside.FullPath(), platform::file::path_to_text(folder / "WIN.INI")) << name.what;
    EXPECT_NE(beside.PutString(L"Key", L"public"), 0) << name.what;
    EXPECT_EQ(read(folder / "WIN.INI"), "[General]\r\nKey=public\r\n") << name.what;
  }
  EXPECT_TRUE(boxes_.requests().empty());
}

TEST_F(IniFileTest, OneEntryAnywhere) {
  const auto file = folder_ / "any.cfg";
  // IniWrite and IniRead take section, key and file as arguments, so they work whatever the
  // object's own section and file are.
  ini_.IniWrite(L"Sec", L"Count", L"12", platform::file::path_to_text(file));
  EXPECT_EQ(ini_.IniRead(L"Sec", L"Count", 0, L"", L"", true, platform::file::path_to_text(file)), L"12");
  // For a missing key, the sixth argument picks the default: true gives the numeric default as
  // text ("5"), false the text default ("none").
  EXPECT_EQ(ini_.IniRead(L"Sec", L"Missing", 5, L"none", L"", true, platform::file::path_to_text(file)), L"5");
  EXPECT_EQ(ini_.IniRead(L"Sec", L"Missing", 5, L"none", L"", false, platform::file::path_to_text(file)), L"none");
  EXPECT_EQ(logic_errors(), 0u) << "neither needs the object's section";
}

// The last part of the path is a pattern with ? and *, compared without regard to case against
// files only. A dotless name such as "tools" finds "tools.cfg", while "tool" finds nothing. A
// dot-leading hidden file and a folder are never found.
TEST_F(IniFileTest, ExistsSearchesOrdinaryFilesByWildcards) {
  write("tools.cfg", "");
  write("plain", "");
  write(".hidden.cfg", "");
  std::filesystem::create_directory(folder_ / "folder.d");
  const auto in_folder = [&](const char* name) { return platform::file::path_to_text(folder_ / name); };
  struct row {
    const char* name;
    bool expected;
  };
  // clang-format off
  const row rows[] = {
      {"tools", true},  {"TOOLS.CFG", true},  {"t?ols.c*", true}, {"plain", true},   {"*.cfg", true},
      {"tool", false},  {".hidden.cfg", false}, {"folder.d", false}, {"missing.*", false},
  };
  // clang-format on
  for (const auto& r : rows) EXPECT_EQ(ini_.Exists(in_folder(r.name)), r.expected) << r.name;
  EXPECT_TRUE(ini_.Exists(platform::file::path_to_text(folder_ / "plain")))
      << "a name without a dot also matches itself";
  // A missing folder gives false without a box.
  EXPECT_FALSE(ini_.Exists(platform::file::path_to_text(folder_ / "no folder" / "x.cfg")));
  EXPECT_TRUE(boxes_.requests().empty());
}

}  // namespace
}  // namespace addin
