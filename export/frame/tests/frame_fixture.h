#pragma once
// A sandbox for the frame's tests: a registry in memory, a logging kit that records every log, a
// temporary folder that is the current directory for the test, the two published variables unset
// before and after, the broadcasts counted, and no resource file (texts are the English ones).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "export/frame/logs.h"
#include "foundation/errors/exceptions.h"
#include "foundation/program/options.h"
#include "platform/environment/environment.h"
#include "platform/logging/logging.h"
#include "platform/registry/registry.h"
#include "platform/registry/store.h"
#include "platform/testing/temp_folder.h"
#include "platform/text/text.h"

namespace qmesprit::testing {

class frame_test : public ::testing::Test {
 protected:
  frame_test() {
    unset_published_variables();
    kit_.add_modifier("*", "prefix", 100, platform::logging::name_prefix());
    kit_.add_writer("*", log_);
    kit_.mark_set_up();
    std::filesystem::current_path(folder_.path());
    ucl::program::use_resources("");
  }
  ~frame_test() override {
    std::filesystem::current_path(initial_directory_);
    unset_published_variables();
    ucl::program::use_resources("");
  }

  const std::filesystem::path& folder() const { return folder_.path(); }

  std::filesystem::path make_folder(const std::string& name) {
    std::filesystem::create_directories(folder() / name);
    return folder() / name;
  }
  std::filesystem::path make_file(const std::string& name, std::string_view content = "") {
    std::ofstream(folder() / name, std::ios::binary) << content;
    return folder() / name;
  }

  void put_registry(platform::registry::hive_id hive, std::wstring_view key_path, std::wstring_view name,
                    std::wstring_view text) {
    platform::registry::key_handle key;
    ASSERT_EQ(platform::registry::create_key(hive, key_path, platform::registry::KEY_ALL_ACCESS, key), 0u);
    ASSERT_EQ(
        platform::registry::set_value(key, name, platform::registry::REG_SZ, platform::registry::string_data(text)),
        0u);
  }
  // The machine environment value as the registry holds it, or "(none)".
  std::wstring machine_variable(std::wstring_view name) {
    platform::registry::key_handle key;
    if (platform::registry::open_key(platform::registry::hive_id::local_machine,
                                     platform::environment::machine_environment_key, platform::registry::KEY_READ, key))
      return L"(none)";
    platform::registry::data_type type = 0;
    std::vector<std::uint8_t> data;
    if (platform::registry::get_value(key, name, type, data)) return L"(none)";
    return platform::registry::text_of(data);
  }

  // Every message logged so far, "[log] message" per line.
  std::vector<std::string> logged() const { return log_->messages(); }
  bool logged_line_starting(std::string_view start) const {
    for (const auto& message : log_->messages())
      if (message.starts_with(start)) return true;
    return false;
  }

  // The key an i18n failure carries, or "" when none is raised.
  template <class call_type>
  static std::string raised_key(call_type&& call) {
    try {
      call();
    } catch (const ucl::errors::i18n_msg_exception& failure) {
      return failure.key();
    }
    return "";
  }
  // The text an i18n failure shows, or "" when none is raised.
  template <class call_type>
  static std::string raised_text(call_type&& call) {
    try {
      call();
    } catch (const ucl::errors::i18n_msg_exception& failure) {
      return failure.what();
    }
    return "";
  }

  std::vector<std::wstring> broadcasts_;
  std::shared_ptr<platform::registry::memory_store> store_ = std::make_shared<platform::registry::memory_store>();

 private:
  static void unset_published_variables() {
    for (std::string_view name : {"QMESPRITExportPath", "QMEspritUserModelsPath"})
      platform::environment::unset_variable(name);
  }

  std::filesystem::path initial_directory_ = std::filesystem::current_path();
  platform::test_support::temp_folder folder_;
  platform::registry::store_override store_scope_{store_};
  platform::environment::broadcast_listener_scope listener_{
      [this](std::wstring_view area) { broadcasts_.emplace_back(area); }};
  std::shared_ptr<platform::logging::recording_writer> log_ = std::make_shared<platform::logging::recording_writer>();
  platform::logging::manager kit_;
  platform::logging::manager_override kit_scope_{kit_};
};

}  // namespace qmesprit::testing
