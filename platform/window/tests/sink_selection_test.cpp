// Which message box sink a process gets: headless when asked for or without a display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "platform/window/message_box.h"

namespace platform::window {
namespace {

using environment = std::map<std::string, std::string>;

// Adapts the map to the lookup function; a missing name gives nullopt, which differs from a
// present but empty value.
sink_kind kind_for(const environment& env) {
  return choose_sink_kind([&env](const char* name) -> std::optional<std::string> {
    const auto found = env.find(name);
    if (found == env.end()) return std::nullopt;
    return found->second;
  });
}

TEST(SinkSelection, HeadlessWhenAskedForOrWithoutADisplay) {
  struct test_case {
    environment env;
    sink_kind expected;
  };
  // A display is a non-empty DISPLAY or WAYLAND_DISPLAY; QM_HEADLESS forces headless unless empty
  // or "0"; QT_QPA_PLATFORM offscreen, minimal or vnc with options counts as a display, as does a
  // list holding offscreen, while xcb, wayland and near names such as "offscreenx" do not.
  const test_case cases[] = {
      {{}, sink_kind::headless},
      {{{"DISPLAY", ":0"}}, sink_kind::qt},
      {{{"WAYLAND_DISPLAY", "wayland-0"}}, sink_kind::qt},
      {{{"DISPLAY", ""}}, sink_kind::headless},
      {{{"DISPLAY", ":0"}, {"QM_HEADLESS", "1"}}, sink_kind::headless},
      {{{"DISPLAY", ":0"}, {"QM_HEADLESS", "yes"}}, sink_kind::headless},
      {{{"DISPLAY", ":0"}, {"QM_HEADLESS", "0"}}, sink_kind::qt},
      {{{"DISPLAY", ":0"}, {"QM_HEADLESS", ""}}, sink_kind::qt},
      // "0" does not force Qt: without a display the box still goes to standard error.
      {{{"QM_HEADLESS", "0"}}, sink_kind::headless},
      {{{"QT_QPA_PLATFORM", "offscreen"}}, sink_kind::qt},
      {{{"QT_QPA_PLATFORM", "minimal"}}, sink_kind::qt},
      {{{"QT_QPA_PLATFORM", "vnc:size=800x600"}}, sink_kind::qt},
      {{{"QT_QPA_PLATFORM", "xcb;offscreen"}}, sink_kind::qt},
      {{{"QT_QPA_PLATFORM", "xcb"}}, sink_kind::headless},
      {{{"QT_QPA_PLATFORM", "wayland;xcb"}}, sink_kind::headless},
      {{{"QT_QPA_PLATFORM", "offscreenx"}}, sink_kind::headless},
      {{{"QT_QPA_PLATFORM", "offscreen"}, {"QM_HEADLESS", "1"}}, sink_kind::headless},
  };
  for (const test_case& c : cases) {
    std::string described;
    // Names each case's environment in the failure message.
    for (const auto& [name, value] : c.env) described += name + "=" + value + " ";
    EXPECT_EQ(kind_for(c.env), c.expected) << described;
  }
}

// Sets or clears one variable of the process environment for its scope.
class scoped_variable {
 public:
  // A null value clears the variable; the old value is saved first, and the name pointer must
  // outlive the object.
  scoped_variable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
  }
  // Puts back the saved value, or clears the variable when it had none.
  ~scoped_variable() {
    if (old_) ::setenv(name_, old_->c_str(), 1);
    else ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// Both display variables are cleared, so only the offscreen platform provides a display; the inner
// QM_HEADLESS scope is restored before the second one is set.
TEST(SinkSelection, ReadsTheProcessEnvironment) {
  scoped_variable display("DISPLAY", nullptr);
  scoped_variable wayland("WAYLAND_DISPLAY", nullptr);
  scoped_variable platform("QT_QPA_PLATFORM", "offscreen");
  {
    scoped_variable headless("QM_HEADLESS", "1");
    EXPECT_EQ(choose_sink_kind(), sink_kind::headless);
  }
  scoped_variable headless("QM_HEADLESS", "0");
  EXPECT_EQ(choose_sink_kind(), sink_kind::qt);
}

}  // namespace
}  // namespace platform::window
