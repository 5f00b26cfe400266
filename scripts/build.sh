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
cmake --build "$build" --parallel "$(nproc)"
