// Log writers: files appended to across runs, UTF-8 bytes passed on, and writers or modifiers that
// fail without stopping the others.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/logging/tests/fixture.h"

namespace platform::logging {
namespace {

using testing::LoggingTest;

// Each run works in its own folder under the test temp directory, named by process id, and removes
// it afterwards.
class FileWriting : public LoggingTest {
 protected:
  void SetUp() override { std::filesystem::create_directories(folder_); }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Read in binary so bytes such as "\r\n" arrive unchanged.
  std::string file_bytes() const {
    std::ifstream in(log_file_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::filesystem::path folder_ =
      std::filesystem::path(::testing::TempDir()) / ("qm_logging_" + std::to_string(::getpid()));
  std::filesystem::path log_file_ = folder_ / "QM-Esprit-Interface.log";
};

TEST_F(FileWriting, TwoRunsAppendToTheSameFile) {
  // Each run builds a fresh manager: its first message is cached and written at mark_set_up, its
  // second written at once, and the file opened in append mode keeps the earlier run's lines.
  for (const char* run : {"first", "second"}) {
    manager kit([this] { return now_; });
    kit.add_modifier("*", "line_end", 100, line_end());
    kit.add_writer("app", std::make_shared<append_file_writer>(log_file_));
    kit.get("app").line() << run << " run";
    kit.mark_set_up();
    kit.get("app").line() << "Finished.\n\n";
  }
  // "first run" gains its "\n" from line_end, while "Finished.\n\n" already ends in one and keeps
  // both newlines.
  EXPECT_EQ(file_bytes(), "first run\nFinished.\n\nsecond run\nFinished.\n\n");
}

TEST_F(FileWriting, Utf8BytesPassUnchanged) {
  kit_.add_writer("app", std::make_shared<append_file_writer>(log_file_));
  kit_.mark_set_up();
  // No line-end modifier is added, so the file must hold exactly these multibyte and control
  // bytes.
  const std::string utf8 = "M\xC3\xBCller \xE2\x82\xAC \xF0\x9F\x94\xA7 \r\n\t\x01";
  kit_.get("app").line() << utf8;
  EXPECT_EQ(file_bytes(), utf8);
}

// Neither file writer can open its target, yet the recorder still gets the message and no folder
// is created.
TEST_F(FileWriting, FileThatCannotBeOpenedLosesTheMessageSilently) {
  const auto recorder = record("app");
  kit_.add_writer("app", std::make_shared<append_file_writer>(folder_ / "missing-folder" / "x.log"));
  kit_.add_writer("app", std::make_shared<append_file_writer>(folder_));  // a folder, not a file
  kit_.mark_set_up();
  EXPECT_NO_THROW(kit_.get("app").line() << "lost in the files only");
  EXPECT_EQ(recorder->messages(), std::vector<std::string>{"lost in the files only"});
  EXPECT_FALSE(std::filesystem::exists(folder_ / "missing-folder"));
}

// The failing writer comes first, so the recorder's two messages show a throw stops no later
// writer, for a cached and a direct message alike.
TEST_F(LoggingTest, FailingWriterIsSwallowedAndTheOthersStillWrite) {
  struct failing_writer : writer {
    void write(std::string_view) override { throw std::runtime_error("disk full"); }
  };
  kit_.add_writer("*", std::make_shared<failing_writer>());
  const auto recorder = record("*");
  kit_.get("app").line() << "cached";
  EXPECT_NO_THROW(kit_.mark_set_up());
  EXPECT_NO_THROW(kit_.get("app").line() << "direct");
  EXPECT_EQ(recorder->messages(), (std::vector<std::string>{"cached", "direct"}));
}

TEST_F(LoggingTest, FailingModifierLosesOnlyThatMessage) {
  // Throws only for "bad", so the same modifier lets "good" through.
  kit_.add_modifier("app", "picky", 1, [](std::string& text, const message_context&) {
    if (text == "bad") throw std::runtime_error("cannot lay out");
  });
  const auto recorder = record("app");
  kit_.mark_set_up();
  EXPECT_NO_THROW(kit_.get("app").line() << "bad");
  kit_.get("app").line() << "good";
  EXPECT_EQ(recorder->messages(), std::vector<std::string>{"good"});
}

TEST_F(LoggingTest, StreamWriterWritesEachMessage) {
  // stream_writer flushes after each message, so out.str() already holds both.
  std::ostringstream out;
  kit_.add_modifier("*", "line_end", 100, line_end());
  kit_.add_writer("*", std::make_shared<stream_writer>(out));
  kit_.mark_set_up();
  kit_.get("a").line() << "one";
  kit_.get("b").line() << "two";
  EXPECT_EQ(out.str(), "one\ntwo\n");
}

}  // namespace
}  // namespace platform::logging
