// Shape files of demo tools of different kinds, compared byte for byte with the files in
// shapegen/tests/golden/.
//
// To accept a deliberate change of the output, run the suite with QM_UPDATE_GOLDEN=1: the golden
// files are then rewritten from this build's output (and the test passes). Review the diff before
// committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "shapegen/tests/run_fixture.h"

namespace shapegen::testing {
namespace {

const fs::path golden_folder = fs::path(QM_SOURCE_DIR) / "shapegen/tests/golden";

bool updating_golden_files() {
  const char* value = std::getenv("QM_UPDATE_GOLDEN");
  return value && *value && std::string_view(value) != "0";
}

// The 1-based number of the first line (ended by LF) in which the texts differ, and both lines.
std::string first_difference(const std::string& expected, const std::string& actual) {
  std::size_t line = 1, start = 0;
  while (true) {
    const auto expected_end = expected.find('\n', start);
    const auto actual_end = actual.find('\n', start);
    const std::string a =
        expected.substr(start, expected_end == std::string::npos ? std::string::npos : expected_end - start);
    const std::string b =
        actual.substr(start, actual_end == std::string::npos ? std::string::npos : actual_end - start);
    if (a != b || expected_end != actual_end)
      return "line " + std::to_string(line) + ": expected \"" + a + "\", written \"" + b + "\"";
    if (expected_end == std::string::npos) return "no difference";
    start = expected_end + 1;
    ++line;
  }
}

struct golden_case {
  const char* tool;
  bool geo;
  const char* file;
  const char* kind;  // what the tool shows of the drawing
};

const golden_case golden_cases[] = {
    {"1001", false, "1001.dxf", "drill with a point, holder with an interface"},
    {"1002", false, "1002.dxf", "end mill with a corner radius, shrink-fit chuck"},
    {"1003", false, "1003.dxf", "thread mill, collet chuck section"},
    {"2002", false, "2002.dxf", "grooving insert with an arc"},
    {"1001", true, "1001.geo", "drill as .geo"},
    {"1004", true, "1004.geo", "end mill with an adjusted diameter as .geo"},
};

class GoldenFiles : public ShapeRun {};

TEST_F(GoldenFiles, DemoToolsWriteTheirGoldenFiles) {
  for (const auto& c : golden_cases) {
    std::vector<std::string> args{"/T", c.tool, "/P", out_arg()};
    if (c.geo) args.push_back("/GEO");
    run(args);
    const std::string written = read(out_ / c.file);
    ASSERT_FALSE(written.empty()) << c.file;
    const fs::path golden = golden_folder / c.file;
    if (updating_golden_files()) {
      std::ofstream(golden, std::ios::binary) << written;
      continue;
    }
    ASSERT_TRUE(fs::exists(golden)) << golden << " is missing; QM_UPDATE_GOLDEN=1 writes it";
    const std::string expected = read(golden);
    EXPECT_EQ(expected, written) << golden.string() << " (" << c.kind << "): " << first_difference(expected, written);
  }
  EXPECT_EQ(box_texts(), std::vector<std::wstring>{});
}

}  // namespace
}  // namespace shapegen::testing
