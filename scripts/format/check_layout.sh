#!/bin/sh
# Checks that every C++ file under ROOT follows the root's .clang-format: clang-format lays each
# file out again and names every line that would move. Tables laid out by hand are fenced with
# "// clang-format off" and "// clang-format on" and stay as written.
#   check_layout.sh ROOT         the tracked .h and .cpp files (all of them where ROOT is no clone)
#   check_layout.sh --self-test  shows that a file laid out otherwise fails the check
set -eu
if ! command -v clang-format >/dev/null; then
  echo "check_layout: clang-format is not installed (scripts/setup.sh installs it)" >&2
  exit 1
fi

if [ "$1" = "--self-test" ]; then
  folder=$(mktemp -d)
  trap 'rm -rf "$folder"' EXIT
  cp "$(dirname "$0")/../../.clang-format" "$folder/"
  printf 'int   twice(int x){return x*2;}\n' >"$folder/misformatted.cpp"
  if "$0" "$folder" >/dev/null 2>&1; then
    echo "check_layout: a misformatted file passed the check" >&2
    exit 1
  fi
  printf 'int twice(int x) { return x * 2; }\n' >"$folder/misformatted.cpp"
  "$0" "$folder"
  exit 0
fi

cd "$1"
if git rev-parse --show-toplevel >/dev/null 2>&1 && [ "$(git rev-parse --show-toplevel)" = "$(pwd -P)" ]; then
  git ls-files -z -- '*.h' '*.cpp' | xargs -0 -r clang-format --dry-run --Werror
else
  find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -r clang-format --dry-run --Werror
fi
