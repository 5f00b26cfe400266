// QMxTShape as its own process on a display: linked fully static it cannot load Qt, and shows its
// boxes through the program qm-message-box beside it, waiting for the answer as it would for a
// box of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/process/process.h"
#include "platform/testing/box_program_stand_in.h"
#include "platform/testing/temp_folder.h"

namespace shapegen {
namespace {

namespace fs = std::filesystem;

std::string read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ProgramBoxes, GoThroughTheBoxProgramBesideIt) {
  platform::test_support::temp_folder folder;
  const fs::path program = folder / "QMxTShape";
  fs::copy_file(QM_SHAPE_GENERATOR, program);
  // A stand-in that keeps the box it was given, one argument a line, and answers OK.
  const fs::path box = folder / "box";
  const fs::path helper = folder / "qm-message-box";
  platform::test_support::write_box_program_stand_in(helper, box, 1);
  platform::process::start_options on_a_display;
  on_a_display.environment = {{"QM_HEADLESS", "0"}, {"QT_QPA_PLATFORM", "offscreen"}};

  const auto run = platform::process::run_and_wait({program.string()}, on_a_display);  // no arguments: usage
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(read(box),
            "0\nShape\nParameter format not correct\rQMXTShape </T XXXX | /L NN> </P Exportpath> [/PREFIX nnn] "
            "[/GEO | /DXF (default)]\n");
}

}  // namespace
}  // namespace shapegen
