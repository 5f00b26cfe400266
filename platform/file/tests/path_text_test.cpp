// Paths as text and back, for every kind of name a shop gives its folders.
#include <gtest/gtest.h>

#include "platform/file/file.h"
#include "platform/file/path_text.h"
#include "platform/testing/folder_names.h"
#include "platform/testing/temp_folder.h"
#include "platform/text/text.h"

namespace platform::file {
namespace {

namespace fs = std::filesystem;
using test_support::folder_names;

TEST(PathText, NamesBecomeTextAndBackWithoutLoss) {
  for (const auto& name : folder_names) {
    EXPECT_EQ(path_to_text(fs::path(name.bytes)), name.text) << name.what;
    EXPECT_EQ(text_to_path(name.text), fs::path(name.bytes)) << name.what;
    EXPECT_EQ(text::wide_to_utf8(path_to_text(fs::path(name.bytes))), name.shown) << name.what;
  }
}

TEST(PathText, AFileNamedInTextOpensAndListsUnderItsName) {
  for (const auto& name : folder_names) {
    test_support::temp_folder folder;
    const fs::path made = text_to_path(path_to_text(folder.path()) + L"/" + name.text + L"/T\u00FCr 1.txt");
    fs::create_directories(made.parent_path());
    ASSERT_EQ(replace_file(made, "content"), win32::success) << name.what;

    std::string content;
    EXPECT_EQ(read_file(folder.path() / name.bytes / "T\xC3\xBCr 1.txt", content), win32::success) << name.what;
    EXPECT_EQ(content, "content") << name.what;
    const fs::path listed = fs::directory_iterator(made.parent_path())->path();
    EXPECT_EQ(path_to_text(listed), path_to_text(folder.path()) + L"/" + name.text + L"/T\u00FCr 1.txt") << name.what;
  }
}

TEST(PathText, TextThatNoNameGaveStillMakesAPath) {
  // A lone surrogate that no stray byte stands for has no bytes of its own: it is written as U+FFFD.
  EXPECT_EQ(text_to_path(std::wstring{L'a', static_cast<wchar_t>(0xD800)}), fs::path("a\xEF\xBF\xBD"));
  EXPECT_EQ(path_to_text(fs::path()), L"");
  EXPECT_EQ(text_to_path(L""), fs::path());
}

}  // namespace
}  // namespace platform::file
