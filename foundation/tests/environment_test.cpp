// Environment variables: read only when set and not empty, and system variables written and
// broadcast only when they change, with the registry's refusals raised.
#include "foundation/utils/environment.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/errors/checked_retcode.h"
#include "platform/environment/environment.h"
#include "platform/registry/store.h"

namespace ucl::utils {
namespace {

using namespace platform::registry;

// Each test runs against an in-memory registry store and records the area of every environment
// broadcast. The destructor unsets both variables the tests touch, so no value carries over into
// later tests.
class EnvironmentTest : public ::testing::Test {
 protected:
  ~EnvironmentTest() override {
    for (const char* name : {"QMESPRITExportPath", "QMEspritUserModelsPath"})
      platform::environment::unset_variable(std::string_view(name));
  }

  // store_ is declared before scope_ because scope_ is initialized from it. scope_ keeps the store
  // installed as the registry for the fixture's lifetime, and tests use store_ directly to plant
  // values or deny access.
  std::shared_ptr<memory_store> store_ = std::make_shared<memory_store>();
  store_override scope_{store_};
  std::vector<std::wstring> broadcasts_;
  // Each broadcast adds the area it names, so a test can count how many environment changes were
  // announced.
  platform::environment::broadcast_listener_scope listener_{
      [this](std::wstring_view area) { broadcasts_.emplace_back(area); }};
};

TEST_F(EnvironmentTest, GetEnvVarGivesOnlyValuesThatAreSetAndNotEmpty) {
  struct test_case {
    const char* set_as;  // nullptr: not set
    const char* value;
    bool found;
    const char* text;
  };
  // In the second case the name is set in lower case and is still found by the mixed-case lookup.
  // An empty value counts the same as an unset one: false, and the text is not touched.
  const test_case cases[] = {
      {"QMESPRITExportPath", "/srv/export", true, "/srv/export"},
      {"qmespritexportpath", "/srv/lower", true, "/srv/lower"},
      {"QMESPRITExportPath", "", false, "untouched"},
      {nullptr, nullptr, false, "untouched"},
  };
  for (const test_case& c : cases) {
    // Each case starts from the variable unset, so a value from the previous case cannot be found.
    platform::environment::unset_variable(std::string_view("QMESPRITExportPath"));
    if (c.set_as) {
      ASSERT_EQ(platform::environment::set_variable(std::string_view(c.set_as), std::string_view(c.value)), 0u);
    }
    // text starts as a marker, so the failing cases show that get_env_var leaves its output alone.
    std::string text = "untouched";
    EXPECT_EQ(get_env_var("QMEspritExportPath", text), c.found) << (c.set_as ? c.set_as : "unset");
    EXPECT_EQ(text, c.text);
  }
}

TEST_F(EnvironmentTest, SetSystemEnvVarWritesAndBroadcastsOnlyAChange) {
  EXPECT_TRUE(set_system_env_var("QMESPRITExportPath", "/srv/export"));
  // The name differs only in case and the value is the same, so this counts as no change: false,
  // and the first call's broadcast stays the only one.
  EXPECT_FALSE(set_system_env_var("QMEspritExportPath", "/srv/export"));
  EXPECT_EQ(broadcasts_, (std::vector<std::wstring>{L"Environment"}));

  key_handle key;
  ASSERT_EQ(open_key(hive_id::local_machine, platform::environment::machine_environment_key, KEY_ALL_ACCESS, key), 0u);
  // The same text is planted as REG_EXPAND_SZ. The next call still reports a change and rewrites
  // the value as REG_SZ, so the stored type takes part in the comparison.
  ASSERT_EQ(set_value(key, L"QMEspritUserModelsPath", REG_EXPAND_SZ, string_data(L"/srv/models")), 0u);
  EXPECT_TRUE(set_system_env_var("QMEspritUserModelsPath", "/srv/models"));
  data_type type = REG_NONE;
  std::vector<std::uint8_t> data;
  ASSERT_EQ(get_value(key, L"QMEspritUserModelsPath", type, data), 0u);
  EXPECT_EQ(type, REG_SZ);
  EXPECT_EQ(broadcasts_.size(), 2u);

  // Programs this process starts inherit the published value.
  std::string inherited;
  EXPECT_TRUE(get_env_var("QMESPRITUSERMODELSPATH", inherited));
  EXPECT_EQ(inherited, "/srv/models");
}

TEST_F(EnvironmentTest, SetSystemEnvVarRaisesARegistryRefusal) {
  // Denying KEY_SET_VALUE on the machine environment key makes the write fail with 5, the Win32
  // access-denied code. No broadcast may follow the failed write.
  store_->deny(hive_id::local_machine, platform::environment::machine_environment_key, KEY_SET_VALUE);
  try {
    set_system_env_var("QMESPRITExportPath", "/srv/export");
    ADD_FAILURE() << "no failure raised";
  } catch (const win32_retcode& failure) {
    EXPECT_EQ(failure.code(), 5u);
  }
  EXPECT_TRUE(broadcasts_.empty());
}

}  // namespace
}  // namespace ucl::utils
