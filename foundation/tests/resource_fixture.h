#pragma once
// Resource files in a temporary folder, a clean process-wide store around each test, and the
// application log as the store reports to it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/i18n/resources.h"
#include "platform/logging/logging.h"
#include "platform/testing/temp_folder.h"

namespace ucl::i18n::testing {

class resource_test : public ::testing::Test {
 protected:
  void SetUp() override { forget_everything(); }
  void TearDown() override { forget_everything(); }

  // Writes the document as the named file in the temporary folder and returns its path.
  std::filesystem::path write_file(std::string_view document, const std::string& name = "test.res.xml") {
    const std::filesystem::path file = folder_.path() / name;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << document;
    return file;
  }

  // The messages the application log receives from now on.
  static std::shared_ptr<platform::logging::recording_writer> record_app_log() {
    auto recorder = std::make_shared<platform::logging::recording_writer>();
    platform::logging::default_manager().add_writer("app", recorder);
    platform::logging::default_manager().mark_set_up();
    return recorder;
  }

 private:
  static void forget_everything() {
    reset_resources();
    set_resource_file("");
  }

  platform::test_support::temp_folder folder_;
};

}  // namespace ucl::i18n::testing
