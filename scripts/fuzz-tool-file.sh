#!/bin/sh
# Fuzzes the add-in's tool-file row reader with libFuzzer for a bounded time (default 60 seconds)
# and fails on any finding; seeded with the files the export program writes for the demo machines.
# Installs clang and its libFuzzer runtime from Debian when they are missing; builds with clang,
# AddressSanitizer and UndefinedBehaviorSanitizer into build-fuzz/.
# Usage: scripts/fuzz-tool-file.sh [seconds]
set -eu
cd "$(dirname "$0")/.."
. scripts/fuzz-common.sh
fuzz_prepare fuzz-tool-file "$@"
cmake --build "$build" --target tool_file_fuzz
fuzz tool-file "$build/addin/import/tool_file_fuzz" "" addin/import/fuzz/seeds/*
