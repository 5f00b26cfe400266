// The application guard: the outermost one makes and ends the Qt application, a library uses its
// host's, and a host without a GUI cannot carry windows.
#include "platform/window/application_guard.h"

#include <QApplication>
#include <stdexcept>

#include "platform/window/tests/offscreen.h"

namespace platform::window {
namespace {

using ApplicationGuard = offscreen_test;

TEST_F(ApplicationGuard, TheOuterGuardCreatesAndEndsTheApplication) {
  // With no application at the start, the guard made below is the outermost one, which must create
  // the application.
  ASSERT_EQ(QCoreApplication::instance(), nullptr);
  {
    application_guard outer;
    EXPECT_TRUE(outer.owns_application());
    EXPECT_EQ(QCoreApplication::instance(), &outer.application());
    {
      // A guard made while another lives shares that guard's application instead of making a
      // second one.
      application_guard inner;
      EXPECT_FALSE(inner.owns_application());
      EXPECT_EQ(&inner.application(), &outer.application());
    }
    // Ending the inner guard leaves the outer application in place; only the end of the outer
    // guard destroys it.
    EXPECT_EQ(QCoreApplication::instance(), &outer.application());
  }
  EXPECT_EQ(QCoreApplication::instance(), nullptr);
}

TEST_F(ApplicationGuard, ProgramArgumentsReachTheApplication) {
  char program[] = "QMMakeList";
  char file[] = "/tmp/list.tls";
  char* argv[] = {program, file, nullptr};
  // argc counts the two real arguments, and argv still ends with a null pointer, as main's does.
  int argc = 2;
  application_guard guard(argc, argv);
  EXPECT_TRUE(guard.owns_application());
  EXPECT_EQ(QCoreApplication::arguments(), (QStringList{"QMMakeList", "/tmp/list.tls"}));
}

TEST_F(ApplicationGuard, ALibraryUsesItsHostsApplication) {
  host_application host;
  {
    application_guard guard;
    EXPECT_FALSE(guard.owns_application());
    EXPECT_EQ(&guard.application(), &host.application());
  }
  // The host's application outlives the guard, because the guard never owned it.
  EXPECT_EQ(QCoreApplication::instance(), &host.application());
}

TEST_F(ApplicationGuard, ANonGuiHostCannotCarryWindows) {
  char program[] = "service";
  char* argv[] = {program, nullptr};
  int argc = 1;
  QCoreApplication host(argc, argv);
  // A QCoreApplication cannot carry widgets, so the guard refuses it with std::logic_error and
  // leaves the host's application in place.
  EXPECT_THROW(application_guard{}, std::logic_error);
  EXPECT_EQ(QCoreApplication::instance(), &host);
}

}  // namespace
}  // namespace platform::window
