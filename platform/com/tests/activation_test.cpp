// Creating objects through the registry: a server library registered by ProgID, and the ways it
// can fail. The server library keeps its own copy of the registry layer, so both sides meet in a
// registry folder on disk (QM_REGISTRY_DIR), as two processes would.
#include "platform/com/activation.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/com/class_registration.h"
#include "platform/com/shared_library.h"
#include "platform/com/tests/test_counter.h"
#include "platform/file/path_text.h"
#include "platform/process/process.h"
#include "platform/testing/temp_folder.h"

namespace platform::com {
namespace {

using testing::counter_clsid;
using testing::counter_prog_id;
using testing::ICounter;

class ActivationTest : public ::testing::Test {
 protected:
  // Points the registry layer at a new temporary folder for each test and restores the previous
  // setting afterwards, so tests never see each other's registrations.
  ActivationTest() {
    if (const char* old = std::getenv("QM_REGISTRY_DIR")) previous_ = old;
    setenv("QM_REGISTRY_DIR", folder_.path().c_str(), 1);
  }
  ~ActivationTest() override {
    if (previous_) setenv("QM_REGISTRY_DIR", previous_->c_str(), 1);
    else unsetenv("QM_REGISTRY_DIR");
  }

  // Returns S_OK when `call` returns normally. Only _com_error is caught, so any other exception
  // escapes and fails the test.
  static HRESULT error_of(auto&& call, std::wstring* description = nullptr) {
    try {
      call();
    } catch (const _com_error& e) {
      if (description) *description = e.Description().value_or(L"");
      return e.Error();
    }
    return S_OK;
  }

  test_support::temp_folder folder_;
  std::optional<std::string> previous_;
};

TEST_F(ActivationTest, ARegisteredServerMakesObjectsByProgIdAndClassId) {
  register_server(QM_COM_TEST_SERVER);
  EXPECT_EQ(registered_clsid(counter_prog_id), counter_clsid);
  EXPECT_EQ(registered_server(counter_clsid), std::filesystem::canonical(QM_COM_TEST_SERVER));

  const auto by_prog_id = create_instance<ICounter>(counter_prog_id);
  const auto by_clsid = create_instance<ICounter>(counter_clsid);
  by_prog_id->increment();
  by_prog_id->increment();
  EXPECT_EQ(by_prog_id->Value(), 2);
  // The two objects were made by separate creations, so incrementing one leaves the other at 0.
  EXPECT_EQ(by_clsid->Value(), 0) << "each creation makes a new object";
  EXPECT_EQ(invoke(by_prog_id.get(), L"value"), _variant_t(2L)) << "late binding reaches the server's table";
}

// The class object comes from the loaded library, which stays loaded. It keeps making objects
// after the keys are removed, while a new lookup through the registry fails.
TEST_F(ActivationTest, AKeptClassObjectMakesObjectsAfterTheRegistrationIsGone) {
  register_server(QM_COM_TEST_SERVER);
  const auto factory = get_class_object(counter_clsid);
  ASSERT_TRUE(factory);
  unregister_server(QM_COM_TEST_SERVER);
  void* made = nullptr;
  ASSERT_EQ(factory->CreateInstance(nullptr, ICounter::iid, &made), S_OK);
  // adopt takes over the reference that QueryInterface added inside CreateInstance instead of
  // adding another.
  const auto counter = com_ptr<ICounter>::adopt(static_cast<ICounter*>(made));
  counter->increment();
  EXPECT_EQ(counter->Value(), 1);
  EXPECT_EQ(error_of([] { get_class_object(counter_clsid); }), REGDB_E_CLASSNOTREG);
}

TEST_F(ActivationTest, TheServerCanUnloadOnlyWithoutLiveObjects) {
  register_server(QM_COM_TEST_SERVER);
  std::string error;
  // A library is loaded once per process, so this DllCanUnloadNow reads the usage count of the
  // same library the created objects come from.
  const auto library = shared_library::load(QM_COM_TEST_SERVER, error);
  const auto can_unload = reinterpret_cast<HRESULT (*)()>(library.symbol("DllCanUnloadNow"));
  ASSERT_TRUE(can_unload);
  {
    const auto counter = create_instance<ICounter>(counter_prog_id);
    EXPECT_EQ(can_unload(), S_FALSE);
  }
  // S_OK here also needs every object and factory from earlier tests to be released, because the
  // library stays loaded between tests.
  EXPECT_EQ(can_unload(), S_OK);
}

TEST_F(ActivationTest, UnknownClassesFailWithClassNotRegistered) {
  std::wstring description;
  // The description has to name the missing ProgID, so the message tells which class was asked
  // for.
  EXPECT_EQ(error_of([] { create_instance<ICounter>(L"QMTest.Nothing"); }, &description), make_hresult(0x80040154u));
  EXPECT_NE(description.find(L"QMTest.Nothing"), std::wstring::npos);
  EXPECT_EQ(error_of([] { create_instance<ICounter>(testing::unregistered_clsid); }), REGDB_E_CLASSNOTREG);
}

TEST_F(ActivationTest, UnregisteringRemovesTheClass) {
  register_server(QM_COM_TEST_SERVER);
  unregister_server(QM_COM_TEST_SERVER);
  EXPECT_FALSE(registered_clsid(counter_prog_id));
  EXPECT_FALSE(registered_server(counter_clsid));
  EXPECT_EQ(error_of([] { create_instance<ICounter>(counter_prog_id); }), REGDB_E_CLASSNOTREG);
}

TEST_F(ActivationTest, ServerLibrariesThatCannotServe) {
  struct test_case {
    const char* what;
    std::filesystem::path library;
    HRESULT expected;
  };
  // Each case writes keys that point the counter class at an unusable file. Creating an object and
  // registering that file must both fail with the expected code, and the description must name the
  // file.
  const test_case cases[] = {
      {"missing file", folder_.path() / "libmissing.so", make_hresult(0x8007007Eu)},
      {"not a library", folder_.path() / "HKEY_CLASSES_ROOT.hive", make_hresult(0x8007007Eu)},
      {"library without entry points", QM_COM_TEST_PLAIN, CO_E_ERRORINDLL},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(write_class_keys({counter_prog_id, counter_clsid, L"Test counter", c.library}), 0u);
    std::wstring description;
    EXPECT_EQ(error_of([] { create_instance<ICounter>(counter_prog_id); }, &description), c.expected) << c.what;
    EXPECT_NE(description.find(platform::file::path_to_text(c.library)), std::wstring::npos) << c.what;
    EXPECT_EQ(error_of([&] { register_server(c.library); }), c.expected) << c.what;
  }
}

TEST_F(ActivationTest, AServerWithoutTheClassOrInterfaceSaysSo) {
  // The keys lead to the test server, but under a class identifier it does not offer, so its class
  // lookup fails. The later check reaches a class the server has but asks for an interface the
  // object lacks.
  ASSERT_EQ(write_class_keys({L"QMTest.Other", testing::unregistered_clsid, L"", QM_COM_TEST_SERVER}), 0u);
  EXPECT_EQ(error_of([] { create_instance<ICounter>(L"QMTest.Other"); }), CLASS_E_CLASSNOTAVAILABLE);
  register_server(QM_COM_TEST_SERVER);
  EXPECT_EQ(error_of([] { create_instance<testing::IUnrelated>(counter_prog_id); }), E_NOINTERFACE);
}

TEST_F(ActivationTest, TheRegistrationToolRegistersAndUnregisters) {
  process::start_options options;
  // The tool runs as its own process, so it must get the same registry folder for its changes to
  // be visible here.
  options.environment = {{"QM_REGISTRY_DIR", folder_.path().string()}};
  auto run = [&](process::argument_vector argv) {
    const auto result = process::run_and_wait(argv, options);
    EXPECT_TRUE(result.started);
    return result.exit_code.value_or(-1);
  };
  // Covers both switch forms, "/s" and "-u". The plain library has no entry points and exits with
  // 1; no argument at all is a usage error and exits with 2.
  EXPECT_EQ(run({QM_REGSVR, "/s", QM_COM_TEST_SERVER}), 0);
  EXPECT_TRUE(create_instance<ICounter>(counter_prog_id));
  EXPECT_EQ(run({QM_REGSVR, "-u", QM_COM_TEST_SERVER}), 0);
  EXPECT_FALSE(registered_clsid(counter_prog_id));
  EXPECT_EQ(run({QM_REGSVR, "/s", QM_COM_TEST_PLAIN}), 1);
  EXPECT_EQ(run({QM_REGSVR}), 2);
}

}  // namespace
}  // namespace platform::com
