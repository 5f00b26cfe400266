#!/bin/sh
# Installs what is missing and builds everything.
# Usage: scripts/build.sh [--sanitize]   (--sanitize builds into build-sanitize with ASan and UBSan)
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh
build=build
flags="-DCMAKE_BUILD_TYPE=Release"
if [ "${1:-}" = "--sanitize" ]; then
  build=build-sanitize
  flags="-DCMAKE_BUILD_TYPE=RelWithDebInfo -DQM_SANITIZE=ON"
fi
# shellcheck disable=SC2086
cmake -S . -B "$build" -G Ninja $flags >/dev/null
# As many jobs as the machine has cores, unless CMAKE_BUILD_PARALLEL_LEVEL names fewer (a shared or
# small machine) or more.
cmake --build "$build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
