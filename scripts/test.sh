#!/bin/sh
# Installs what is missing, builds everything and runs the whole test suite.
# Usage: scripts/test.sh [--sanitize] [ctest arguments...]
set -eu
cd "$(dirname "$0")/.."
build=build
if [ "${1:-}" = "--sanitize" ]; then
  build=build-sanitize
  scripts/build.sh --sanitize
  shift
  export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
else
  scripts/build.sh
fi
cd "$build"
# As many tests at once as the machine has cores, unless CTEST_PARALLEL_LEVEL, or else
# CMAKE_BUILD_PARALLEL_LEVEL, names another number.
ctest --output-on-failure --parallel "${CTEST_PARALLEL_LEVEL:-${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}}" "$@"
