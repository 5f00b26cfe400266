#!/bin/sh
# Fuzzes QMMakeList's tool-list file reader with libFuzzer for a bounded time (default 60 seconds)
# and fails on any finding; seeded with tool-list files as the add-in writes them, as written by
# hand and as cut copies leave them. Installs clang and its libFuzzer runtime from Debian when they
# are missing; builds with clang, AddressSanitizer and UndefinedBehaviorSanitizer into build-fuzz/.
# Usage: scripts/fuzz-tool-list.sh [seconds]
set -eu
cd "$(dirname "$0")/.."
. scripts/fuzz-common.sh
fuzz_prepare fuzz-tool-list "$@"
cmake --build "$build" --target tool_list_fuzz
fuzz tool-list "$build/makelist/tool_list_fuzz" makelist/fuzz/tool_list.dict makelist/fuzz/seeds/*
