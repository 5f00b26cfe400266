// The one place a caught exception is taken apart: each kind reaches the wording's overload for
// it, or for its base class when the wording does not tell it apart, and a layer's own kinds come
// first.
#include "platform/com/caught_exception.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace platform::com {
namespace {

// A kind of a layer above the platform.
struct layer_failure : std::runtime_error {
  layer_failure() : std::runtime_error("layer") {}
};
struct layer_code {
  int code = 0;
};

// Names every kind it is handed.
struct naming_wording {
  std::string operator()(const layer_failure&) const { return "layer failure"; }
  std::string operator()(const layer_code& failure) const { return "layer code " + std::to_string(failure.code); }
  std::string operator()(const run_time_exception& error) const { return "run-time " + std::to_string(error.number()); }
  std::string operator()(const _com_error&) const { return "COM error"; }
  std::string operator()(const std::bad_alloc&) const { return "no memory"; }
  std::string operator()(const std::exception& error) const { return std::string("standard: ") + error.what(); }
  std::string operator()(unknown_exception) const { return "unknown"; }
};

// Tells only standard exceptions from the rest.
struct coarse_wording {
  std::string operator()(const std::exception& error) const { return std::string("standard: ") + error.what(); }
  std::string operator()(const _com_error&) const { return "COM error"; }
  std::string operator()(unknown_exception) const { return "unknown"; }
};

std::exception_ptr caught(const std::function<void()>& raise) {
  try {
    raise();
  } catch (...) {
    return std::current_exception();
  }
  return nullptr;
}

TEST(CaughtException, EachKindReachesItsOwnWordingOrItsBaseClasss) {
  struct test_case {
    std::function<void()> raise;
    std::string named, with_layer_kinds, coarse;
  };
  const test_case cases[] = {
      {[] { throw run_time_exception(run_time_error::file_not_found); }, "run-time 53", "run-time 53",
       "standard: File not found"},
      {[] { throw _com_error(E_FAIL); }, "COM error", "COM error", "COM error"},
      {[] { throw std::bad_alloc(); }, "no memory", "no memory", "standard: std::bad_alloc"},
      {[] { throw std::logic_error("wrong"); }, "standard: wrong", "standard: wrong", "standard: wrong"},
      {[] { throw layer_failure(); }, "standard: layer", "layer failure", "standard: layer"},
      {[] { throw layer_code{7}; }, "unknown", "layer code 7", "unknown"},
      {[] { throw 42; }, "unknown", "unknown", "unknown"},
  };
  for (const test_case& c : cases) {
    const std::exception_ptr failure = caught(c.raise);
    EXPECT_EQ(word_exception(failure, naming_wording{}), c.named);
    EXPECT_EQ((word_exception<layer_failure, layer_code>(failure, naming_wording{})), c.with_layer_kinds);
    EXPECT_EQ(word_exception(failure, coarse_wording{}), c.coarse);
  }
}

}  // namespace
}  // namespace platform::com
