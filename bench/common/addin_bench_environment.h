#pragma once
// The add-in's test environment (the host, an installed add-in folder, the add-in's state over it
// and recorded message boxes) with its parts open to a bench.
#include "addin/tests/addin_test_support.h"

namespace bench {

struct addin_bench_environment : addin::testing::addin_environment {
  using addin_environment::boxes_;
  using addin_environment::host_;
  using addin_environment::state_;
};

}  // namespace bench
