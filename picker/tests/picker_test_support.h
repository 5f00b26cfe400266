#pragma once
// What the picker's tests share: the lines its two log channels receive, a registry of the test's
// own, and the demo database with settings that lead to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/quillmark/tests/quillmark_fixture.h"
#include "foundation/program/options.h"
#include "picker/core/log_channels.h"
#include "picker/core/msg_exception.h"
#include "picker/db/database.h"
#include "picker/settings/program_settings.h"
#include "platform/registry/store.h"

namespace qmte::testing {

// The lines the application and debug channels receive from the test's start on. The recorders are
// the process's; each object remembers where its test began.
class log_lines {
 public:
  log_lines() : app_start_(recorders().app->messages().size()), debug_start_(recorders().debug->messages().size()) {}

  std::vector<std::string> app() const { return since(*recorders().app, app_start_); }
  std::vector<std::string> debug() const { return since(*recorders().debug, debug_start_); }
  // Whether an application line contains the text.
  bool app_has(std::string_view text) const { return contains(app(), text); }
  bool debug_has(std::string_view text) const { return contains(debug(), text); }

 private:
  struct recorder_pair {
    std::shared_ptr<platform::logging::recording_writer> app, debug;
  };
  static const recorder_pair& recorders() {
    static const recorder_pair pair = [] {
      recorder_pair made{std::make_shared<platform::logging::recording_writer>(),
                         std::make_shared<platform::logging::recording_writer>()};
      auto& logs = platform::logging::default_manager();
      logs.add_writer(app_log_name, made.app);
      logs.add_writer(debug_log_name, made.debug);
      logs.mark_set_up();
      return made;
    }();
    return pair;
  }
  static std::vector<std::string> since(const platform::logging::recording_writer& recorder, std::size_t start) {
    const auto& all = recorder.messages();
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(start, all.size())), all.end()};
  }
  static bool contains(const std::vector<std::string>& lines, std::string_view text) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
  }

  std::size_t app_start_;
  std::size_t debug_start_;
};

// The wide message of the msg_exception that the call raises; a call that raises none fails the test.
template <class call_type>
std::wstring refusal(call_type&& call) {
  try {
    call();
  } catch (const msg_exception& error) {
    return error.wide_message();
  }
  ADD_FAILURE() << "no msg_exception";
  return {};
}

// The resource file that ships beside the program, chosen for the test's length.
class shipped_resources {
 public:
  shipped_resources() { ucl::program::use_resources(file()); }
  ~shipped_resources() { ucl::program::use_resources(""); }
  static std::filesystem::path file() {
    return std::filesystem::path(QM_SOURCE_DIR) / "data/resources/QM-ToolExport.res.xml";
  }
};

// An empty registry for the test.
class registry_scope {
 public:
  platform::registry::memory_store& store() { return *store_; }

  // Writes a text value (REG_SZ), creating the key.
  static void put_text(platform::registry::hive_id hive, std::wstring_view key_path, std::wstring_view name,
                       std::wstring_view text) {
    platform::registry::key_handle key;
    ASSERT_EQ(platform::registry::create_key(hive, key_path, platform::registry::KEY_ALL_ACCESS, key), 0u);
    ASSERT_EQ(
        platform::registry::set_value(key, name, platform::registry::REG_SZ, platform::registry::string_data(text)),
        0u);
  }

 private:
  std::shared_ptr<platform::registry::memory_store> store_ = std::make_shared<platform::registry::memory_store>();
  platform::registry::store_override scope_{store_};
};

// The demo database in a temporary folder, the settings that open it and the picker's database
// access over them.
class picker_database : public data::testing::demo_database {
 protected:
  picker_database() {
    settings_.QuillmarkAppPath = files_.front_end;
    settings_.QuillmarkSystemdb = files_.workgroup;
  }

  // Changes the database behind the picker's back (to make its queries fail or find nothing).
  void execute(const std::wstring& sql) { connect()->Execute(sql); }

  log_lines logs_;
  shipped_resources resources_;
  registry_scope registry_;
  ProgramSettings settings_;
  qmdb::database db_{settings_};
};

}  // namespace qmte::testing
