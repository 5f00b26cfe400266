// Machine environment variables: published to the registry and the process and broadcast once,
// what counts as unchanged, and the registry's refusals.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/environment/environment.h"
#include "platform/registry/registry.h"
#include "platform/registry/store.h"

namespace platform::environment {
namespace {

using namespace platform::registry;

// A machine registry of its own, and a record of every broadcast.
class MachineVariables : public ::testing::Test {
 protected:
  // Each test gets an empty machine registry through store_override and a listener that records
  // broadcast areas. Members are built in declaration order, so the override is in force before
  // any test code runs.
  MachineVariables()
      : store_(std::make_shared<memory_store>()),
        scope_(store_),
        listener_([this](std::wstring_view area) { broadcasts_.emplace_back(area); }) {}
  // Removes the process variables that publishing set, so later tests start without them; the
  // registry goes with its store.
  ~MachineVariables() override {
    unsetenv("QMESPRITExportPath");
    unsetenv("QMEspritUserModelsPath");
  }

  // An ASSERT in a void helper ends only the helper on failure; the test goes on.
  void store(std::wstring_view name, data_type type, const std::vector<std::uint8_t>& data) {
    key_handle key;
    // 0u is success; the key is created when missing.
    ASSERT_EQ(create_key(hive_id::local_machine, machine_environment_key, KEY_ALL_ACCESS, key), 0u);
    ASSERT_EQ(set_value(key, name, type, data), 0u);
  }

  // The stored type and data, or type REG_NONE when there is no such value.
  std::pair<data_type, std::vector<std::uint8_t>> stored(std::wstring_view name) {
    key_handle key;
    std::pair<data_type, std::vector<std::uint8_t>> value{REG_NONE, {}};
    // A missing key leaves the initial pair, REG_NONE with no data.
    if (open_key(hive_id::local_machine, machine_environment_key, KEY_READ, key) == 0)
      get_value(key, name, value.first, value.second);
    return value;
  }

  std::shared_ptr<memory_store> store_;
  store_override scope_;
  std::vector<std::wstring> broadcasts_;
  // Declared last, so it is destroyed first and restores the previous listener before broadcasts_
  // goes away.
  broadcast_listener_scope listener_;
};

TEST_F(MachineVariables, PublishingWritesTheRegistrySetsTheProcessAndBroadcastsOnce) {
  // The count is process-wide and earlier tests may have raised it, so only the difference is
  // checked.
  const std::uint64_t before = broadcast_count();
  bool written = false;
  // Narrow name and ANSI value; the value is stored as wide text with its NUL and is read back
  // from the process under another case.
  ASSERT_EQ(publish_machine_variable("QMESPRITExportPath", "C:\\Export\\M\xFCller", written), 0u);
  EXPECT_TRUE(written);
  EXPECT_EQ(stored(L"QMESPRITExportPath"), std::make_pair(REG_SZ, string_data(L"C:\\Export\\M\u00FCller", true)));
  EXPECT_EQ(get_variable(L"QMEspritExportPath"), L"C:\\Export\\M\u00FCller");
  EXPECT_EQ(broadcasts_, (std::vector<std::wstring>{L"Environment"}));
  EXPECT_EQ(broadcast_count(), before + 1);

  // The same text again, in any case of the name: nothing written, nothing broadcast.
  ASSERT_EQ(publish_machine_variable(L"QMEspritExportPath", L"C:\\Export\\M\u00FCller", written), 0u);
  // The same text under another spelling: the registry finds the value, so nothing is written.
  EXPECT_FALSE(written);
  EXPECT_EQ(broadcasts_.size(), 1u);
  EXPECT_EQ(broadcast_count(), before + 1);

  // Another text is written under the name as first stored.
  ASSERT_EQ(publish_machine_variable(L"QMEspritExportPath", L"D:\\Export", written), 0u);
  EXPECT_TRUE(written);
  // The new text is read under the spelling that was stored first.
  EXPECT_EQ(stored(L"QMESPRITExportPath").second, string_data(L"D:\\Export", true));
  key_handle key;
  std::wstring name;
  ASSERT_EQ(open_key(hive_id::local_machine, machine_environment_key, KEY_READ, key), 0u);
  // Enumeration shows the first spelling at index 0 and nothing at index 1, so no second value was
  // made.
  ASSERT_EQ(enum_value(key, 0, name), 0u);
  EXPECT_EQ(name, L"QMESPRITExportPath");
  EXPECT_EQ(enum_value(key, 1, name), win32::no_more_items);
  EXPECT_EQ(broadcasts_.size(), 2u);
}

TEST_F(MachineVariables, OnlyTheSameTextStoredAsRegSzCountsAsUnchanged) {
  struct test_case {
    const char* what;
    data_type type;
    std::vector<std::uint8_t> data;
    bool written;
  };
  // Unchanged: REG_SZ with the same text, whether or not it carries its NUL. Rewritten as REG_SZ
  // with a NUL: another type, another case of the text, or a longer text.
  const test_case cases[] = {
      {"REG_SZ with NUL", REG_SZ, string_data(L"C:\\Models", true), false},
      {"REG_SZ without NUL", REG_SZ, string_data(L"C:\\Models", false), false},
      {"REG_EXPAND_SZ", REG_EXPAND_SZ, string_data(L"C:\\Models", true), true},
      {"REG_BINARY", REG_BINARY, string_data(L"C:\\Models", true), true},
      {"other case", REG_SZ, string_data(L"c:\\models", true), true},
      {"longer", REG_SZ, string_data(L"C:\\Models\\", true), true},
  };
  for (const auto& c : cases) {
    // Each round overwrites the same value, so each case starts from its own stored data.
    store(L"QMEspritUserModelsPath", c.type, c.data);
    broadcasts_.clear();
    // Starts as the opposite of the expectation, so a call that leaves it untouched fails the
    // check.
    bool written = !c.written;
    ASSERT_EQ(publish_machine_variable(L"QMEspritUserModelsPath", L"C:\\Models", written), 0u) << c.what;
    EXPECT_EQ(written, c.written) << c.what;
    EXPECT_EQ(broadcasts_.size(), c.written ? 1u : 0u) << c.what;
    // An unchanged case keeps exactly the type and bytes stored, NUL or not.
    const auto expected =
        c.written ? std::make_pair(REG_SZ, string_data(L"C:\\Models", true)) : std::make_pair(c.type, c.data);
    EXPECT_EQ(stored(L"QMEspritUserModelsPath"), expected) << c.what;
  }
}

TEST_F(MachineVariables, RegistryRefusalsComeBackAsTheirCodeAndChangeNothing) {
  bool written = true;
  // Writing is refused for the whole machine hive: creating the key fails with access denied.
  store_->deny(hive_id::local_machine, L"", KEY_WRITE);
  EXPECT_EQ(publish_machine_variable("QMESPRITExportPath", "C:\\Export", written), win32::access_denied);
  EXPECT_FALSE(written);
  // The process is set only after a registry write, so a refused write leaves it unset.
  EXPECT_FALSE(get_variable(L"QMESPRITExportPath").has_value());
  EXPECT_TRUE(broadcasts_.empty());
  EXPECT_EQ(stored(L"QMESPRITExportPath").first, REG_NONE);

  // The stored text is still read when only writing is refused.
  store_->allow_all();
  store(L"QMESPRITExportPath", REG_SZ, string_data(L"C:\\Export"));
  store_->deny(hive_id::local_machine, L"", KEY_WRITE);
  // The read finds the same text, so no write is tried and the refusal never applies.
  EXPECT_EQ(publish_machine_variable("QMESPRITExportPath", "C:\\Export", written), 0u);
  EXPECT_FALSE(written);

  store_->allow_all();
  // Reading the environment key is refused: the check fails before any write, and its code comes
  // back.
  store_->deny(hive_id::local_machine, std::wstring(machine_environment_key), KEY_QUERY_VALUE);
  EXPECT_EQ(publish_machine_variable("QMESPRITExportPath", "C:\\Other", written), win32::access_denied);
  EXPECT_FALSE(written);
  EXPECT_TRUE(broadcasts_.empty());

  // Names are checked before the registry is touched.
  EXPECT_EQ(publish_machine_variable("", "C:\\Other", written), win32::invalid_parameter);
  EXPECT_EQ(publish_machine_variable("A=B", "C:\\Other", written), win32::invalid_parameter);
}

}  // namespace
}  // namespace platform::environment
