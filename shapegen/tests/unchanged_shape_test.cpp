// A shape that the folder holds already, as after every export of a tool made before, is not
// written again: the file stays and only takes a new time, which the export reads as the sign that
// the shape was made. Anything else at the shape's name is written anew, as any shape is.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "platform/testing/file_identity.h"
#include "shapegen/tests/run_fixture.h"

namespace shapegen::testing {
namespace {

using names = std::vector<std::string>;
using platform::test_support::file_identity;

class UnchangedShape : public ShapeRun {
 protected:
  // A day ago, so that a new time shows whatever the clock's granularity.
  void make_old(const fs::path& file) const { fs::last_write_time(file, a_day_ago_); }

  const fs::file_time_type a_day_ago_ = fs::file_time_type::clock::now() - std::chrono::hours(24);
};

TEST_F(UnchangedShape, AShapeThatIsThereAlreadyKeepsItsFileAndTakesANewTime) {
  for (const char* format : {"/DXF", "/GEO"}) {
    const fs::path shape = out_ / (format == std::string("/DXF") ? "1001.dxf" : "1001.geo");
    run({"/T", "1001", "/P", out_arg(), format});
    const std::string made = read(shape);
    make_old(shape);
    const std::uint64_t inode = file_identity(shape);
    run({"/T", "1001", "/P", out_arg(), format});
    EXPECT_EQ(file_identity(shape), inode) << format << ": the same file, not a new one";
    EXPECT_GT(fs::last_write_time(shape), a_day_ago_) << format;
    EXPECT_EQ(read(shape), made) << format;
  }
  EXPECT_EQ(box_texts(), std::vector<std::wstring>{});
  EXPECT_EQ(output_files(), (names{"1001.dxf", "1001.geo"})) << "no temporary file is left";
  EXPECT_EQ(runner_.requests().size(), 2u) << "vec.bat is started on the unchanged DXF file too";
}

TEST_F(UnchangedShape, AnythingElseAtTheNameIsWrittenAnew) {
  const fs::path shape = out_ / "1001.dxf";
  const fs::path copy = folder_ / "copy.dxf";
  run({"/T", "1001", "/P", out_arg()});
  const std::string made = read(shape);
  const auto write = [](const fs::path& file, const std::string& content) {
    std::ofstream(file, std::ios::binary) << content;
  };
  const struct {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"other bytes of the same size", [&] { write(shape, std::string(made.size(), 'x')); }},
      {"the shape and more", [&] { write(shape, made + "  0\r\n"); }},
      {"a symbolic link to the same bytes",
       [&] {
         fs::remove(shape);
         write(copy, made);
         fs::create_symlink(copy, shape);
       }},
      {"a second name of a file of the same bytes",
       [&] {
         fs::remove(shape);
         write(copy, made);
         fs::create_hard_link(copy, shape);
       }},
  };
  for (const auto& c : cases) {
    c.make();
    if (fs::exists(copy)) make_old(copy);
    const std::uint64_t before = file_identity(shape);
    run({"/T", "1001", "/P", out_arg()});
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(shape))) << c.what;
    EXPECT_NE(file_identity(shape), before) << c.what << ": a new file";
    EXPECT_EQ(read(shape), made) << c.what;
    if (fs::exists(copy)) {
      EXPECT_EQ(read(copy), made) << c.what;
      EXPECT_EQ(fs::last_write_time(copy), a_day_ago_) << c.what << ": the other file is not touched";
      fs::remove(copy);
    }
  }
  EXPECT_EQ(box_texts(), std::vector<std::wstring>{});
  EXPECT_EQ(output_files(), names{"1001.dxf"});
}

}  // namespace
}  // namespace shapegen::testing
